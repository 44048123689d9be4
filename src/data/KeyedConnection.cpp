#include "KeyedConnection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

KeyedConnection::~KeyedConnection()
{
    sqlite3_close_v2(m_db);
}

bool KeyedConnection::open(const QString& path, const QByteArray& key, int flags)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK)
        return false;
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
    QList<QByteArray> rows;
    return column("PRAGMA integrity_check", rows) && rows == QList<QByteArray>{QByteArrayLiteral("ok")};
}
