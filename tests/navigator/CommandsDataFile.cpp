#include "CommandsDataFile.h"

#include <QFile>
#include <QTemporaryDir>

#include "DataFileMaker.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"

namespace {

const QByteArray kKey = QByteArrayLiteral("navigator command tests: not the program's key");

QString templateFile()
{
    static QTemporaryDir folder;
    static QString path;
    if (path.isEmpty()) {
        const QString candidate = folder.filePath(QStringLiteral("template.mdb"));
        QString why;
        if (DataFile::Create(candidate, kKey, SchemaRegistry::instance(), &why))
            path = candidate;
        else
            ADD_FAILURE() << why.toStdString();
    }
    return path;
}

QVariant emptyValue(const FieldDef& field)
{
    switch (field.Type) {
    case JetType::Text:
        return field.AllowZeroLength ? QString() : QStringLiteral("x");
    case JetType::Date:
        return QStringLiteral("2015-01-01");
    default:
        return 0;
    }
}

} // namespace

void CommandsDataFile::SetUp()
{
    FreshProgramFolder::SetUp();
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    ASSERT_TRUE(QFile::copy(templateFile(), path));
    db.SetKey(kKey);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
}

void CommandsDataFile::TearDown()
{
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void CommandsDataFile::exec(const QString& sql, const QVariantList& params)
{
    ASSERT_EQ(db.Exec(sql, params), 0) << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
}

QVariant CommandsDataFile::scalar(const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    EXPECT_TRUE(db.OpenSnap(snap, sql, params)) << sql.toStdString();
    QVariant value;
    if (snap.IsSet() && !snap.IsEOF() && snap.FieldCount() > 0)
        value = snap.Value(0);
    db.CloseSnap(snap);
    return value;
}

qint64 CommandsDataFile::count(const QString& table, const QString& condition, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [") + table + QLatin1Char(']');
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return scalar(sql, params).toLongLong();
}

void CommandsDataFile::insertRow(const QString& tableName, const QVariantMap& values)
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
        given.append(it.key().toUpper());
    }
    for (const FieldDef& field : table->Def.Fields) {
        if (!field.Required || !field.DefaultValue.isEmpty() || given.contains(field.Name.toUpper()))
            continue;
        columns.append(QLatin1Char('[') + field.Name + QLatin1Char(']'));
        marks.append(QStringLiteral("?"));
        params.append(emptyValue(field));
    }
    exec(QStringLiteral("INSERT INTO [") + table->name() + QStringLiteral("] (") + columns.join(QStringLiteral(", "))
             + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
         params);
}

void CommandsDataFile::addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn)
{
    insertRow(QStringLiteral("COMPANY"),
              {{QStringLiteral("COMPANYID"), id},
               {QStringLiteral("COMP_ID"), ein},
               {QStringLiteral("E_SSN"), ssn},
               {QStringLiteral("NAME"), name},
               {QStringLiteral("OFFICECODE"), QStringLiteral("0001")},
               {QStringLiteral("ADDRESS1"), QStringLiteral("1 Main St")},
               {QStringLiteral("CITY"), QStringLiteral("Springfield")},
               {QStringLiteral("STATE"), QStringLiteral("IL")},
               {QStringLiteral("ZIP"), QStringLiteral("62701")},
               {QStringLiteral("TELEPHONE"), QStringLiteral("(555) 123-4567")}});
}

void CommandsDataFile::addRecipient(qint64 payerId, qint64 persId, const QString& ssn)
{
    insertRow(QStringLiteral("PERSON"),
              {{QStringLiteral("COMPANYID"), payerId},
               {QStringLiteral("PersID"), persId},
               {QStringLiteral("SSN"), ssn},
               {QStringLiteral("FNAME"), QStringLiteral("Ann")},
               {QStringLiteral("LNAME"), QStringLiteral("Lee")}});
}

QStringList CommandsDataFile::shown() const
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.title + QLatin1Char('|') + message.text);
    return texts;
}
