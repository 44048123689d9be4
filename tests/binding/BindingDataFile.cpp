#include "BindingDataFile.h"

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
    ASSERT_EQ(db.Exec(sql, params), 0) << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
}

QList<QVariantList> BindingDataFile::rows(const QString& sql, const QVariantList& params)
{
    QList<QVariantList> result;
    RecordSet snap;
    EXPECT_TRUE(db.OpenSnap(snap, sql, params)) << sql.toStdString();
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

QVariant BindingDataFile::scalar(const QString& sql, const QVariantList& params)
{
    const QList<QVariantList> all = rows(sql, params);
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}
