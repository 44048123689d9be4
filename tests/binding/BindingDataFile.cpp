/*
 * Prepares an encrypted data file for each test and passes the test's SQL on to it. SetUp makes
 * the file through raw sqlite3 calls, then opens it again through db with the same key. The exec,
 * rows and scalar helpers work on that open db, and TearDown closes it before the base class
 * cleans up.
 */
#include "BindingDataFile.h"

#include "DataFileQueries.h"

#include <sqlite3.h>

#include "CoreTables.h"

namespace {

const QByteArray kKey = QByteArrayLiteral("binding tests: not the program's key");

}

QStringList shownTexts(const FakePrompter& prompter)
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.text);
    return texts;
}

void BindingDataFile::SetUp()
{
    FreshProgramFolder::SetUp();
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_key(raw, kKey.constData(), int(kKey.size())), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 2015", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    db.SetKey(kKey);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    ASSERT_TRUE(db.BuildTable(SQLErrorsTableDef()));
}

void BindingDataFile::TearDown()
{
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void BindingDataFile::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QList<QVariantList> BindingDataFile::rows(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Rows(db, sql, params);
}

QVariant BindingDataFile::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}
