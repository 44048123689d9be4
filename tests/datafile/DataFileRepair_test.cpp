#include "DataFileRepair.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

const QByteArray kKey = QByteArrayLiteral("repair test key");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An encrypted data file with one table of `rows` numbered rows; false on failure.
bool makeFile(const QString& path, int rows)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr)
            == SQLITE_OK
        && sqlite3_key(db, kKey.constData(), int(kKey.size())) == SQLITE_OK
        && sqlite3_exec(db,
                        "CREATE TABLE Payees (ID INTEGER PRIMARY KEY, NAME TEXT);"
                        "CREATE INDEX ixName ON Payees (NAME);"
                        "BEGIN;",
                        nullptr, nullptr, nullptr)
            == SQLITE_OK;
    for (int i = 1; ok && i <= rows; ++i) {
        const QByteArray sql = "INSERT INTO Payees (ID, NAME) VALUES (" + QByteArray::number(i) + ", '"
            + QByteArray(150, char('a' + i % 26)) + "')";
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The rows the file holds when opened with the key; -1 when it will not open.
int rowsIn(const QString& path)
{
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_key(db, kKey.constData(), int(kKey.size())) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Payees", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            rows = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace

TEST(DataFileRepair, ASoundFileIsLeftAsItIs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
    ASSERT_TRUE(makeFile(path, 50));
    const QByteArray before = bytesOf(path);
    EXPECT_EQ(RepairDataFile(path, kKey).outcome, RepairOutcome::Sound);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("w2015.mdb")});
}

TEST(DataFileRepair, AFileThatWillNotOpenIsNeitherChangedNorMade)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
    EXPECT_EQ(RepairDataFile(path, kKey).outcome, RepairOutcome::NotOpened);
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(makeFile(path, 50));
    const QByteArray before = bytesOf(path);
    EXPECT_EQ(RepairDataFile(path, "wrong key").outcome, RepairOutcome::NotOpened);
    EXPECT_EQ(RepairDataFile(path, QByteArray()).outcome, RepairOutcome::NotOpened);
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek(100);
    damaged.write(QByteArray(64, '\xff'));   // the first page, which holds the schema
    damaged.close();
    const QByteArray broken = bytesOf(path);
    EXPECT_NE(broken, before);
    EXPECT_EQ(RepairDataFile(path, kKey).outcome, RepairOutcome::NotOpened);
    EXPECT_EQ(bytesOf(path), broken);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("w2015.mdb")});
}

TEST(DataFileRepair, ADamagedFileIsReplacedByACheckedCopyAndKeptBesideIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
    const int rows = 2000;
    ASSERT_TRUE(makeFile(path, rows));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() - 300);   // inside the last page
        file.write(QByteArray(32, '\0'));
    }
    const QByteArray damaged = bytesOf(path);

    const RepairResult result = RepairDataFile(path, kKey);
    ASSERT_EQ(result.outcome, RepairOutcome::Rebuilt);
    EXPECT_EQ(result.damagedCopy, path + QStringLiteral(".damaged"));
    EXPECT_EQ(bytesOf(result.damagedCopy), damaged);
    const int kept = rowsIn(path);
    EXPECT_GT(kept, rows / 2);
    EXPECT_LE(kept, rows);
    EXPECT_EQ(RepairDataFile(path, kKey).outcome, RepairOutcome::Sound);

    // A second repair keeps the first damaged copy too.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() - 300);
        file.write(QByteArray(32, '\0'));
    }
    const RepairResult again = RepairDataFile(path, kKey);
    ASSERT_EQ(again.outcome, RepairOutcome::Rebuilt);
    EXPECT_NE(again.damagedCopy, result.damagedCopy);
    EXPECT_EQ(bytesOf(result.damagedCopy), damaged);
    EXPECT_GT(rowsIn(path), 0);
}
