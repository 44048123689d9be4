#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

// How long a statement waits for another connection's lock before it fails (also the
// first statement of an open, the reading of the schema that proves the key).
inline constexpr int DataFileBusyTimeoutMs = 2000;

// What opening a data file through its key found.
enum class DataFileState {
    Usable,      // opens with the key, holds the program's tables and passed the check asked for
    Missing,     // nothing is at the path
    NotAFile,    // a folder, or something else that is no plain file
    NotOpened,   // no database, or not one this key opens
    NoTables,    // opens, but holds none of the program's tables (a zero-byte file opens as an empty database)
    Damaged,     // the integrity check found damage
};

// How far a data file is checked when it is opened.
enum class DataFileCheck {
    Tables,      // the key reads the schema, and the schema holds the payer and recipient tables
    Pages,       // that, and every page reads and every tree is well formed (the quick check)
    Integrity,   // that, and every index agrees with its table (the integrity check)
};

// The one way the work done on a data file as a whole (start-up's check, backup,
// restore, compaction, repair) opens it: a raw connection through the key that waits
// for other connections' locks from its first statement, checks what it opened, and
// writes consistent copies of it. It is closed when it goes.
class KeyedConnection {
public:
    KeyedConnection() = default;
    KeyedConnection(const KeyedConnection&) = delete;
    KeyedConnection& operator=(const KeyedConnection&) = delete;
    ~KeyedConnection();

    // Opens `path` (the flags decide whether a missing file may be made), sets the busy
    // time-out and the key and reads the schema. False when a step fails.
    bool open(const QString& path, const QByteArray& key, int flags);
    // The same for a file that must already be there: an empty key, or a path that is not
    // a file, is refused before anything is opened.
    bool openExisting(const QString& path, const QByteArray& key, int flags);
    // Opens an existing data file and checks it as far as asked. Anything but Usable
    // leaves the connection closed; nothing is written to the file either way (a hot
    // journal beside it is rolled back when the flags allow writing, as any open does).
    DataFileState openDataFile(const QString& path, const QByteArray& key, int flags, DataFileCheck check);

    // Runs one statement to its end; bound values are blobs. False when it fails.
    bool exec(const char* sql, const QList<QByteArray>& blobs = {});
    // The first column of every row; false when the statement fails.
    bool column(const QByteArray& sql, QList<QByteArray>& values);
    // True when the integrity check reads exactly "ok".
    bool integrityOk();

    // Writes a copy of the open file to `target` that no other connection's commit can
    // tear: a read transaction is held on the file for the whole copy, so writers wait
    // (or fail with their own busy error) until it is written. The copy is written
    // beside `target` under a temporary name, flushed to the disk, checked (it opens
    // with `key`, holds the program's tables and passes the integrity check) and only
    // then put in place with PutDataFileInPlace. False on any failure, with no temporary
    // file left and `target` as it was; false too for a file kept with a write-ahead log
    // (the program never makes one), whose bytes alone hold no consistent state, and for
    // a target CheckWriteTarget refuses (the open file itself, by any of its names, or no
    // regular file).
    bool snapshotTo(const QString& target, const QByteArray& key);
    // The same copy, under the same read transaction and with the same refusals, put in
    // place once it is written and flushed, without being opened again: a copy that holds
    // the file's bytes as they stand, as a backup is.
    bool copyTo(const QString& target);

    sqlite3* handle() const { return m_db; }
    QString path() const { return m_path; }
    void close();

private:
    // Writes the copy beside `target` and, when `key` is given, checks it as snapshotTo
    // says before it is put in place.
    bool writeCopy(const QString& target, const QByteArray* key);

    sqlite3* m_db = nullptr;
    QString m_path;
};

// Checks a connection that is already open (the database object's, or a keyed one) as
// far as asked: Usable, NotOpened, NoTables or Damaged.
DataFileState CheckDataFileConnection(sqlite3* db, DataFileCheck check);

// The shared check of a file: opens it read-only with `key` and checks it as asked.
DataFileState InspectDataFile(const QString& path, const QByteArray& key, DataFileCheck check);

// Opens `source` with `key`, as a data file, and writes a checked consistent copy of it to
// `target` (KeyedConnection::snapshotTo). `source` is opened read-write so that a
// journal left by a writer that died is rolled back into it first.
bool SnapshotDataFile(const QString& source, const QString& target, const QByteArray& key);

// Opens `source` with `key`, as SnapshotDataFile does, and writes a consistent copy of its
// bytes to `target` (KeyedConnection::copyTo), which is not opened again.
bool CopyDataFile(const QString& source, const QString& target, const QByteArray& key);
