#pragma once

#include <QString>
#include <QStringList>

// Putting a new file in the place of a data file, and the files around it.

// The files SQLite keeps beside a data file while it is written that are there now: its
// rollback journal, its write-ahead log and that log's index ("-journal", "-wal", "-shm").
QStringList DataFileCompanions(const QString& dataFile);

// The path of the file itself when `path` is a link to it (or lies in a linked folder);
// `path` as it stands when nothing is there yet.
QString ResolvedFilePath(const QString& path);

// True when both paths name one existing file: the same device and inode, whatever the
// names (links, hard links, other spellings).
bool SameFile(const QString& first, const QString& second);

// `path` + `suffix` when no file (nor journal or log file of one) has that name yet;
// otherwise that name followed by the date and time and, when needed, a number.
QString FreeNameBeside(const QString& path, const QString& suffix);

// Data files and their copies hold taxpayer data: every one the program makes is readable
// and writable by its owner only (0600), as the settings file is.

// Makes an empty file at `path` that only its owner may read and write, for the engine to
// write a new data file into. False when the name is taken or the file cannot be made.
bool MakeOwnerOnlyFile(const QString& path);

// Copies the bytes of `source` to `target` (made or emptied, owner-only either way) and
// flushes them to the disk. False when anything failed; `target` may then hold part of the
// copy.
bool CopyFileBytes(const QString& source, const QString& target);

// What putting a new file in place of a data file did.
struct Placement {
    bool placed = false;
    QString keptAs;   // where the old file (with its journal and log files) was kept, if anywhere
};

// Renames `copy` over `dataFile` in one step (an existing `dataFile` is replaced; a link is
// followed to the file it names). The old file's journal and log files never stay beside
// the new file, where the next open would roll them into it: when there are any, the old
// file is kept together with them under FreeNameBeside(`dataFile`, `keepSuffix`), the
// journal as that name + "-journal" and so on. With `alwaysKeep` the old file is kept so
// in any case. The old file is kept through a second link to it, so the data file's path
// holds the old or the new file at every moment; what is kept is made owner-only. On
// failure nothing is moved and `copy` is left where it was.
Placement PutDataFileInPlace(const QString& copy, const QString& dataFile, const QString& keepSuffix,
                             bool alwaysKeep = false);
