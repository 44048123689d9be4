/*
 * Gives each test an encrypted data file, opened through `db`, and short ways to query and fill
 * it. SetUp makes the program folder, then puts the file there as a copy of a shared template or
 * as a new empty file, and opens it last with the key both were made with. TearDown goes the other
 * way: the database is closed before the base fixture puts the environment back. The query helpers
 * hand their SQL to DataFileQueries, and count() and insertRow() build theirs on top of them.
 */
#include "OpenDataFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "CoreTables.h"
#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "SchemaRegistry.h"

QString OpenDataFile::templateFile()
{
    static QTemporaryDir folder;
    static QString path;
    // The path is set only once the file is made. After a failure it stays empty, so the next call
    // tries again and the copy in SetUp fails instead of taking a half-made file.
    if (path.isEmpty()) {
        const QString candidate = folder.filePath(QStringLiteral("template.mdb"));
        QString why;
        if (DataFile::Create(candidate, key(), SchemaRegistry::instance(), &why))
            path = candidate;
        else
            ADD_FAILURE() << why.toStdString();
    }
    return path;
}

namespace {

QVariant emptyValue(const FieldDef& field)
{
    switch (field.Type) {
    case JetType::Text:
        // A text column that refuses zero length gets "x", the shortest text it can take.
        return field.AllowZeroLength ? QString() : QStringLiteral("x");
    case JetType::Date:
        return QStringLiteral("2015-01-01");
    default:
        return 0;
    }
}

} // namespace

void MakeEncryptedFile(const QString& path, const QByteArray& key)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    // The key has to be given before the first statement that touches the file, or its pages would
    // not be encrypted with it.
    ASSERT_EQ(sqlite3_key(raw, key.constData(), int(key.size())), SQLITE_OK);
    // Writing the header makes the file exist on disk, encrypted.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 2015", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
}

QByteArray OpenDataFile::key()
{
    return QByteArrayLiteral("test key: not the program's");
}

void OpenDataFile::SetUp()
{
    FreshProgramFolder::SetUp();
    path = inProgramFolder(QStringLiteral("w2015.mdb"));
    if (m_start == Start::EveryTable)
        ASSERT_TRUE(QFile::copy(templateFile(), path));
    else
        MakeEncryptedFile(path, key());
    db.SetKey(key());
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    // The schema's tables are missing from this file, so the error log is built by itself.
    if (m_start == Start::ErrorLogOnly) {
        ASSERT_TRUE(db.BuildTable(SQLErrorsTableDef()));
    }
}

void OpenDataFile::TearDown()
{
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void OpenDataFile::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QList<QVariantList> OpenDataFile::rows(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Rows(db, sql, params);
}

QVariant OpenDataFile::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}

qint64 OpenDataFile::count(const QString& table, const QString& condition, const QVariantList& params)
{
    // The table name is put in brackets as it stands and the condition is added as SQL; only the
    // values in `params` are bound.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [") + table + QLatin1Char(']');
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return scalar(sql, params).toLongLong();
}

void OpenDataFile::insertRow(const QString& tableName, const QVariantMap& values)
{
    const SchemaTable* table = SchemaRegistry::instance().table(tableName);
    ASSERT_NE(table, nullptr) << tableName.toStdString();
    QStringList columns;
    QStringList marks;
    QVariantList params;
    QStringList given;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns.append(QLatin1Char('[') + it.key() + QLatin1Char(']'));
        marks.append(QStringLiteral("?"));
        params.append(it.value());
        // Kept in upper case because SQLite takes column names without regard to case: a caller's
        // "name" must count as the registry's "Name", or the column would be listed twice.
        given.append(it.key().toUpper());
    }
    for (const FieldDef& field : table->Def.Fields) {
        // A column is filled in only if it is required, has no default and was not given; the
        // others are left to the database.
        if (!field.Required || !field.DefaultValue.isEmpty() || given.contains(field.Name.toUpper()))
            continue;
        columns.append(QLatin1Char('[') + field.Name + QLatin1Char(']'));
        marks.append(QStringLiteral("?"));
        // Columns, marks and params grow together, one entry each per column, so that every ?
        // meets its own value.
        params.append(emptyValue(field));
    }
    exec(QStringLiteral("INSERT INTO [") + table->name() + QStringLiteral("] (") + columns.join(QStringLiteral(", "))
             + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
         params);
}

QStringList OpenDataFile::shown() const
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.title + QLatin1Char('|') + message.text);
    return texts;
}

QStringList shownTexts(const FakePrompter& prompter)
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.text);
    return texts;
}
