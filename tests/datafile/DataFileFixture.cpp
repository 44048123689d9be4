/*
 * Gives the data file tests their file-system probes and their raw SQLCipher access. Each SQL
 * helper opens its own connection, does one job and closes it again, so no lock outlasts a call
 * and the next check reads what is on disk.
 */
#include "DataFileFixture.h"

#include <QFile>

#include <sqlite3.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Without SQLITE_OPEN_CREATE a missing file is an error and is not made. A wrong key still gives a
// connection here, because SQLCipher finds it out at the first read; callers see it when their
// statement fails.
sqlite3* openKeyed(const QString& path, const QByteArray& fileKey)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_key(db, fileKey.constData(), int(fileKey.size())) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed too;
        // closing null does nothing.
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
    // Drops the file type: a regular file's mode 0100600 becomes 0600.
    return int(facts.st_mode & 07777);
}

bool MakePipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    // The name must be shorter than sun_path, so that the zeroed address keeps a terminating null
    // after it.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

char FileKind(const QString& path)
{
    struct stat facts {};
    if (::lstat(QFile::encodeName(path).constData(), &facts) != 0)
        return '-';
    if (S_ISREG(facts.st_mode))
        return 'f';
    if (S_ISDIR(facts.st_mode))
        return 'd';
    if (S_ISFIFO(facts.st_mode))
        return 'p';
    if (S_ISSOCK(facts.st_mode))
        return 's';
    if (S_ISLNK(facts.st_mode))
        return 'l';
    return S_ISCHR(facts.st_mode) ? 'c' : 'b';
}

QString DataFileTest::dataPath() const
{
    return inProgramFolder(QStringLiteral("w2015.mdb"));
}

void DataFileTest::installDataFile(const QString& path) const
{
    const QString target = path.isEmpty() ? dataPath() : path;
    // QFile::copy does not overwrite, so an existing target has to go first.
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
    // Only the first statement in the text is compiled and run. A NULL column gives a valid
    // QVariant holding a null string, which keeps it apart from a failure.
    if (db && sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER)
            result = qint64(sqlite3_column_int64(stmt, 0));
        else if (sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        else
            result = QString();
    }
    // The statement goes before the connection, since sqlite3_close refuses while a statement is
    // still open.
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
