#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class DBObj;

// Another data file read beside the open one: attached to the data file's own
// connection under a schema name of the caller's, so every statement sees both files
// and the open file's own writes. The other file's key never reaches a log or a
// message.

// Attaches the file at `path` with `key` (outside any transaction) and proves the key
// by reading the file's table list: the file's tables, by lower-case name, as the file
// spells them. None when the file does not open with that key or is no data file;
// nothing stays attached then. Nothing is attached either
// (and no file made) for a path AttachableDataFile refuses.
std::optional<QHash<QString, QString>> AttachDataFile(DBObj& db, const QString& schema, const QString& path,
                                                      const QByteArray& key);
// Whether `path` names a data file AttachDataFile may attach: an existing regular file,
// not the open data file itself.
bool AttachableDataFile(const DBObj& db, const QString& path);
// Whether a file is attached under that schema name.
bool DataFileAttached(DBObj& db, const QString& schema);
// Detaches it; nothing happens when none is attached.
void DetachDataFile(DBObj& db, const QString& schema);

// The temporary link view `view` over table `table` of the attached file; false when
// it cannot be made.
bool CreateLinkView(DBObj& db, const QString& view, const QString& schema, const QString& table);
// Whether the link view exists now.
bool LinkViewExists(DBObj& db, const QString& view);
// Drops the link view when it exists.
void DropLinkView(DBObj& db, const QString& view);
