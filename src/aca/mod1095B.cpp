#include "mod1095B.h"

#include "DBObj.h"
#include "HealthRecords.h"
#include "KeyedReturnRows.h"
#include "RecordNumbers.h"
#include "ReturnValues.h"
#include "TextHelpers.h"

bool InsertEmp1095B(DBObj& db, const ReturnValues& values)
{
    QString tin = values.text(QStringLiteral("txt_SSN"));
    if (tin.isEmpty())
        tin = QStringLiteral("APPLIED FOR");
    return InsertHealthRecipient(db, values, tin, QStringLiteral("Person.InsertEmp1095b"));
}

bool Create1095B(DBObj& db, ReturnValues& values)
{
    const std::optional<ReturnKeys> found = KeysOf(values);
    if (!found)
        return false;
    const std::optional<QString> next = NextIdClient1095B(db, found->PersId, found->CompanyId);
    if (!next)
        return false;
    values.IdClient = *next;
    ReturnKeys keys = *found;
    keys.IdClient = *next;
    QString tin = values.text(QStringLiteral("txt_SSN"));
    if (tin.trimmed().isEmpty())
        tin = QStringLiteral("APPLIED FOR");
    auto box = [&values](const char* name) { return QVariant(QuoteForSql(values.text(QString::fromLatin1(name)))); };
    const QList<QPair<QString, QVariant>> columns = {
        {QStringLiteral("FederalID"), box("txtIssuerEIN")},
        {QStringLiteral("P_NAME"), box("txtIssuerName")},
        {QStringLiteral("P_NAME2"), QString()},
        {QStringLiteral("P_ADDRLN1"), box("txtIssuerAddress")},
        {QStringLiteral("P_AddrLn2"), QString()},
        {QStringLiteral("P_CITY"), box("txtIssuerCity")},
        {QStringLiteral("P_STATE"), box("txtIssuerState")},
        {QStringLiteral("P_POSTALCODE"), box("txtIssuerPostal")},
        {QStringLiteral("P_Phone"), box("txtIssuerContact")},
        {QStringLiteral("EMPLOYERNAME"), box("txtCompName")},
        {QStringLiteral("EMPLOYER_EIN"), box("txtCompEIN")},
        {QStringLiteral("EMPLOYER_ADDRESS"), box("txtCompAddress")},
        {QStringLiteral("EMPLOYER_CITY"), box("txtCompCity")},
        {QStringLiteral("EMPLOYER_STATE"), box("txtCompState")},
        {QStringLiteral("EMPLOYER_POSTAL"), box("txtCompPostal")},
        {QStringLiteral("R_FNAME"), box("txt_FName")},
        {QStringLiteral("R_LNAME"), box("txt_LName")},
        {QStringLiteral("R_MNAME"), box("txtMI")},
        {QStringLiteral("R_SUFFIX"), box("txtSuffix")},
        {QStringLiteral("R_ADDR"), box("txt_Address")},
        {QStringLiteral("R_CITY"), box("txt_City")},
        {QStringLiteral("R_STATE"), box("txt_State")},
        {QStringLiteral("R_POSTALCODE"), box("txt_Postal")},
        {QStringLiteral("R_SSN"), QuoteForSql(tin)},
        {QStringLiteral("R_DOB"), box("txt_DOB")},
    };
    return RunStatement(db, KeyedInsertStatement(QStringLiteral("1095B"), keys, columns, QStringLiteral("Create 1095B")))
           && RunStatement(db, KeyRowInsertStatement(QStringLiteral("1095B2"), keys, QStringLiteral("Create 1095B2")));
}
