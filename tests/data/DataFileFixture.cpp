#include "DataFileFixture.h"

#include <sqlite3.h>

void MakeEncryptedFile(const QString& path, const QByteArray& key)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_key(db, key.constData(), int(key.size())), SQLITE_OK);
    // Writing the header makes the file exist on disk, encrypted.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2015", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void DataFileTest::SetUp()
{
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
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void DataFileTest::exec(const QString& sql, const QVariantList& params)
{
    ASSERT_EQ(db.Exec(sql, params), 0) << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
}

QList<QVariantList> DataFileTest::rows(const QString& sql, const QVariantList& params)
{
    QList<QVariantList> result;
    RecordSet snap;
    EXPECT_TRUE(db.OpenSnap(snap, sql, params)) << sql.toStdString() << ": "
                                                << db.LastErrorDescription().toStdString();
    if (!snap.IsSet())
        return result;
    while (!snap.IsEOF()) {
        QVariantList row;
        for (int i = 0; i < snap.FieldCount(); ++i)
            row.append(snap.Value(i));
        result.append(row);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return result;
}

QVariant DataFileTest::scalar(const QString& sql, const QVariantList& params)
{
    const QList<QVariantList> all = rows(sql, params);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}
