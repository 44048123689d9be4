#include "KeyedConnection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "DataFilePlacement.h"

namespace {

// The payer and recipient tables: every data file of the program holds them.
const QByteArray kProgramTables[] = {QByteArrayLiteral("COMPANY"), QByteArrayLiteral("PERSON")};

// The page cache of a connection that reads a whole file (the integrity check, the
// exports): 64 MiB, so that each page is decrypted once rather than at every visit.
constexpr int kWholeFileCacheKiB = 64 * 1024;

bool holdsProgramTables(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND upper(name) = ?", -1, &stmt,
                           nullptr)
        != SQLITE_OK)
        return false;
    bool all = true;
    for (const QByteArray& table : kProgramTables) {
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, table.constData(), int(table.size()), SQLITE_STATIC);
        all = all && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
    }
    sqlite3_finalize(stmt);
    return all;
}

// The integrity check, or with `quick` the quick check; true when it reads exactly "ok".
bool checkOk(sqlite3* db, bool quick)
{
    const QByteArray cache = "PRAGMA cache_size = -" + QByteArray::number(kWholeFileCacheKiB);
    sqlite3_exec(db, cache.constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, quick ? "PRAGMA quick_check" : "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    QList<QByteArray> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rows.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE && rows == QList<QByteArray>{QByteArrayLiteral("ok")};
}

} // namespace

KeyedConnection::~KeyedConnection()
{
    close();
}

void KeyedConnection::close()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_path.clear();
}

bool KeyedConnection::open(const QString& path, const QByteArray& key, int flags)
{
    close();
    m_path = path;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
        return false;
    // Before the first statement: the read that proves the key waits for a writer's lock
    // as long as any other statement does.
    sqlite3_busy_timeout(m_db, DataFileBusyTimeoutMs);
    if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
        return false;
    return exec("SELECT count(*) FROM sqlite_master");
}

bool KeyedConnection::openExisting(const QString& path, const QByteArray& key, int flags)
{
    if (key.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return open(path, key, flags);
}

DataFileState KeyedConnection::openDataFile(const QString& path, const QByteArray& key, int flags,
                                            DataFileCheck check)
{
    close();
    const QFileInfo file(path);
    if (!file.exists())
        return DataFileState::Missing;
    if (!file.isFile())
        return DataFileState::NotAFile;
    if (!openExisting(path, key, flags)) {
        close();
        return DataFileState::NotOpened;
    }
    const DataFileState state = CheckDataFileConnection(m_db, check);
    if (state != DataFileState::Usable)
        close();
    return state;
}

bool KeyedConnection::exec(const char* sql, const QList<QByteArray>& blobs)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < blobs.size(); ++i)
        sqlite3_bind_blob(stmt, i + 1, blobs.at(i).constData(), int(blobs.at(i).size()), SQLITE_TRANSIENT);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool KeyedConnection::column(const QByteArray& sql, QList<QByteArray>& values)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        values.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool KeyedConnection::integrityOk()
{
    return m_db && checkOk(m_db, false);
}

bool KeyedConnection::snapshotTo(const QString& target, const QByteArray& key)
{
    return writeCopy(target, &key);
}

bool KeyedConnection::copyTo(const QString& target)
{
    return writeCopy(target, nullptr);
}

bool KeyedConnection::writeCopy(const QString& target, const QByteArray* key)
{
    // A copy of the file goes over no other name of the file itself, and over nothing
    // that is no regular file.
    if (!m_db || target.isEmpty() || CheckWriteTarget(target, m_path) != WriteTarget::Allowed)
        return false;
    const QString placed = ResolvedFilePath(target);
    const QString temporary = placed + QStringLiteral(".part");
    if (!RemoveScratchFile(temporary))
        return false;

    // The read that follows BEGIN takes the shared lock; it is held until COMMIT, and no
    // writer can change the file while it is held. A file kept with a write-ahead log
    // holds commits outside itself and lets writers go on: its bytes are no snapshot.
    QList<QByteArray> journalMode;
    if (!column("PRAGMA journal_mode", journalMode) || journalMode.value(0).toLower() == "wal")
        return false;
    bool copied = exec("BEGIN");
    if (copied) {
        copied = exec("SELECT count(*) FROM sqlite_master") && CopyFileBytes(m_path, temporary);
        exec("COMMIT");
    }
    bool sound = copied;
    if (sound && key) {
        KeyedConnection copy;
        sound = copy.openDataFile(temporary, *key, SQLITE_OPEN_READONLY, DataFileCheck::Integrity)
            == DataFileState::Usable;
    }
    if (!sound || !PutDataFileInPlace(temporary, placed, QStringLiteral(".old")).placed) {
        RemoveScratchFile(temporary);
        return false;
    }
    return true;
}

DataFileState CheckDataFileConnection(sqlite3* db, DataFileCheck check)
{
    if (!db)
        return DataFileState::NotOpened;
    if (!holdsProgramTables(db))
        return DataFileState::NoTables;
    if (check != DataFileCheck::Tables && !checkOk(db, check == DataFileCheck::Pages))
        return DataFileState::Damaged;
    return DataFileState::Usable;
}

DataFileState InspectDataFile(const QString& path, const QByteArray& key, DataFileCheck check)
{
    KeyedConnection connection;
    return connection.openDataFile(path, key, SQLITE_OPEN_READONLY, check);
}

bool SnapshotDataFile(const QString& source, const QString& target, const QByteArray& key)
{
    KeyedConnection connection;
    return connection.openDataFile(source, key, SQLITE_OPEN_READWRITE, DataFileCheck::Tables) == DataFileState::Usable
        && connection.snapshotTo(target, key);
}

bool CopyDataFile(const QString& source, const QString& target, const QByteArray& key)
{
    KeyedConnection connection;
    return connection.openDataFile(source, key, SQLITE_OPEN_READWRITE, DataFileCheck::Tables) == DataFileState::Usable
        && connection.copyTo(target);
}
