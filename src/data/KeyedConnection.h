#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct sqlite3;

// A raw connection to a data file through its key, for the work done beside the database
// object: compaction, repair and the soundness checks of copies. It opens with the
// SQLite open flags it is given, sets the key and proves it by reading the schema; it
// is closed when it goes.
class KeyedConnection {
public:
    KeyedConnection() = default;
    KeyedConnection(const KeyedConnection&) = delete;
    KeyedConnection& operator=(const KeyedConnection&) = delete;
    ~KeyedConnection();

    // Opens `path` (the flags decide whether a missing file may be made), sets the key and
    // reads the schema. False when a step fails.
    bool open(const QString& path, const QByteArray& key, int flags);
    // The same for a file that must already be there: an empty key, or a path that is not
    // a file, is refused before anything is opened.
    bool openExisting(const QString& path, const QByteArray& key, int flags);

    // Runs one statement to its end; bound values are blobs. False when it fails.
    bool exec(const char* sql, const QList<QByteArray>& blobs = {});
    // The first column of every row; false when the statement fails.
    bool column(const QByteArray& sql, QList<QByteArray>& values);
    // True when the integrity check reads exactly "ok".
    bool integrityOk();

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};
