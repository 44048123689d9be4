#include "PayerDataFile.h"

#include "DataFileQueries.h"

#include <QFile>
#include <QTemporaryDir>

#include "DataFileMaker.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"

namespace {

const QByteArray kKey = QByteArrayLiteral("payer tests: not the program's key");

// The data file every test starts from, made on first use.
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

void PayerDataFile::SetUp()
{
    FreshProgramFolder::SetUp();
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    ASSERT_TRUE(QFile::copy(templateFile(), path));
    db.SetKey(kKey);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
}

void PayerDataFile::TearDown()
{
    db.CloseDB();
    FreshProgramFolder::TearDown();
}

void PayerDataFile::exec(const QString& sql, const QVariantList& params)
{
    DataFileQueries::Exec(db, sql, params);
}

QList<QVariantList> PayerDataFile::rows(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Rows(db, sql, params);
}

QVariant PayerDataFile::scalar(const QString& sql, const QVariantList& params)
{
    return DataFileQueries::Scalar(db, sql, params);
}

qint64 PayerDataFile::count(const QString& table, const QString& condition, const QVariantList& params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [") + table + QLatin1Char(']');
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    return scalar(sql, params).toLongLong();
}

void PayerDataFile::insertRow(const QString& tableName, const QVariantMap& values)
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

void PayerDataFile::addPayer(qint64 id, const QString& name, const QString& ein, const QString& ssn,
                             const QString& officeCode, const QString& name2)
{
    insertRow(QStringLiteral("COMPANY"),
              {{QStringLiteral("COMPANYID"), id},
               {QStringLiteral("COMP_ID"), ein},
               {QStringLiteral("E_SSN"), ssn},
               {QStringLiteral("NAME"), name},
               {QStringLiteral("NAME2"), name2},
               {QStringLiteral("OFFICECODE"), officeCode},
               {QStringLiteral("ADDRESS1"), QStringLiteral("1 Main St")},
               {QStringLiteral("CITY"), QStringLiteral("Springfield")},
               {QStringLiteral("STATE"), QStringLiteral("IL")},
               {QStringLiteral("ZIP"), QStringLiteral("62701")},
               {QStringLiteral("COUNTRYCODE"), QStringLiteral("US")},
               {QStringLiteral("COUNTRYNAME"), QStringLiteral("UNITED STATES")},
               {QStringLiteral("CONTACTNAME"), QStringLiteral("Pat Doe")},
               {QStringLiteral("TELEPHONE"), QStringLiteral("(555) 123-4567")}});
}

QStringList PayerDataFile::shown() const
{
    QStringList texts;
    for (const Message& message : prompter.shown)
        texts.append(message.title + QLatin1Char('|') + message.text);
    return texts;
}

PayerRecord PayerDataFile::newUsPayer()
{
    PayerRecord payer;
    payer.lblCo = QStringLiteral("5");
    payer.chkNewRec = 1;
    payer.optEIN = true;
    payer.txtTIN = QStringLiteral("12-3456789");
    payer.txtCoName = QStringLiteral("Acme Holdings");
    payer.txtName2 = QStringLiteral("West");
    payer.txtAddress1 = QStringLiteral("1 Main St");
    payer.txtAddress2 = QStringLiteral("Suite 5");
    payer.txtCity = QStringLiteral("Springfield");
    payer.cboState = QStringLiteral("IL");
    payer.txtZip = QStringLiteral("62701");
    payer.cboCountry = QStringLiteral("UNITED STATES");
    payer.lblCountryCode = QStringLiteral("US");
    payer.lblCountryName = QStringLiteral("UNITED STATES");
    payer.txtOfficeCode = QStringLiteral("0001");
    payer.txtContactName = QStringLiteral("Pat Doe");
    payer.txtPhone = QStringLiteral("(555) 123-4567");
    payer.txtEmail = QStringLiteral("pat@example.com");
    payer.cboType = QStringLiteral("941 (Regular)");
    payer.cboKind = QStringLiteral("None Apply");
    payer.txtCSZ = QStringLiteral("Springfield, IL 62701");
    return payer;
}
