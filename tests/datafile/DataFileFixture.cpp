#include "DataFileFixture.h"

#include <QFile>

#include <sqlite3.h>

#include <sys/stat.h>

namespace {

sqlite3* openKeyed(const QString& path, const QByteArray& fileKey)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_key(db, fileKey.constData(), int(fileKey.size())) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace

int FileModeBits(const QString& path)
{
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return -1;
    return int(facts.st_mode & 07777);
}

QString DataFileTest::dataPath() const
{
    return inProgramFolder(QStringLiteral("w2015.mdb"));
}

void DataFileTest::installDataFile(const QString& path) const
{
    const QString target = path.isEmpty() ? dataPath() : path;
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(OpenDataFile::templateFile(), target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

bool DataFileTest::run(const QString& path, const QByteArray& fileKey, const QByteArray& sql)
{
    sqlite3* db = openKeyed(path, fileKey);
    const bool ok = db && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QVariant DataFileTest::value(const QString& path, const QByteArray& fileKey, const QByteArray& sql)
{
    sqlite3* db = openKeyed(path, fileKey);
    QVariant result;
    sqlite3_stmt* stmt = nullptr;
    if (db && sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER)
            result = qint64(sqlite3_column_int64(stmt, 0));
        else if (sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        else
            result = QString();
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

QByteArray DataFileTest::bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DataFileTest::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
