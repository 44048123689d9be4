/*
 * Opens a second connection to an encrypted data file and keeps a transaction open on it, so that
 * its lock stands in the way of the program's own connection. If the file cannot be opened, the
 * object stays without a handle and holding() is false.
 */
#include "OtherConnection.h"

#include <sqlite3.h>

namespace {

sqlite3* openKeyed(const QString& path, const QByteArray& key, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK
        || sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

OtherConnection::OtherConnection(const QString& path, const QByteArray& key, Holding holding)
    : m_db(openKeyed(path, key, holding == Holding::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE))
{
    if (!m_db)
        return;
    // A plain BEGIN takes no lock until the first read, so the SELECT is what takes it.
    const char* begin = holding == Holding::Read ? "BEGIN; SELECT COUNT(*) FROM sqlite_master;"
                                                 : "BEGIN IMMEDIATE; SELECT COUNT(*) FROM sqlite_master;";
    m_holding = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
}

OtherConnection::~OtherConnection()
{
    release();
    sqlite3_close(m_db);
}

void OtherConnection::release()
{
    // Autocommit is off only while a transaction is open.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_holding = false;
}

bool OtherConnection::CanBeginWrite(const QString& path, const QByteArray& key)
{
    sqlite3* db = openKeyed(path, key, SQLITE_OPEN_READWRITE);
    if (!db)
        return false;
    sqlite3_busy_timeout(db, 0);
    const bool begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return begun;
}
