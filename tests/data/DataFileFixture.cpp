/*
 * Gives each test a fresh encrypted data file, opened with its key and holding an empty error log,
 * and passes the query helpers on to DataFileQueries.
 */
#include "DataFileFixture.h"

#include "DataFileQueries.h"

#include <sqlite3.h>

void MakeEncryptedFile(const QString& path, const QByteArray& key)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    // The key must be set before anything is read or written on the connection, or the header
    // would not be encrypted.
    ASSERT_EQ(sqlite3_key(db, key.constData(), int(key.size())), SQLITE_OK);
    // Writing the header makes the file exist on disk, encrypted.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2015", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void DataFileTest::SetUp()
{
    // Must run first, since the path below lies in the folder it prepares.
    FreshProgramFolder::SetUp();
    path = inProgramFolder(QStringLiteral("w2015.mdb"));
    MakeEncryptedFile(path, key);
    db.SetKey(key);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    ASSERT_TRUE(DBObjTestAccess::CreateSQLErrors(db));
}

void DataFileTest::TearDown()
{
    // Closed before the base class cleans up, so no connection is still using the file.
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void DataFileTest::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QList<QVariantList> DataFileTest::rows(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Rows(db, sql, params);
}

QVariant DataFileTest::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}
