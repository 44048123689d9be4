/*
 * Refills the table TempInfo from one COMPANY row and answers whether a TIN is on file in Person.
 * The two payer functions differ in their column lists and share one helper for the transaction.
 * Entry screens load their payer from TempInfo, so the rebuild has to come first. A DbError raised
 * by the statements does not reach the caller, who sees false or no value instead.
 */
#include "PayerHandOver.h"

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// Empties TempInfo and writes the payer's row with `insert`, in one transaction.
bool rebuildTempInfo(DBObj& db, qint64 payerKey, const QString& insert)
{
    try {
        Transaction tx(db);
        // A non-zero result means failure. Leaving before the commit rolls the delete back, so
        // TempInfo keeps its earlier row.
        if (db.Execute(QStringLiteral("DELETE FROM TempInfo"), {}, QStringLiteral("Clear TempInfo")) != 0)
            return false;
        if (db.Execute(insert, {payerKey}, QStringLiteral("Create TempInfo")) != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

bool CreateTempInfoPayerW2(DBObj& db, std::optional<qint64> payerKey)
{
    if (!payerKey)
        return false;
    // Columns pair by position, not by name: TYPE lands in LNAME because both stand twelfth.
    // Change both lists together.
    return rebuildTempInfo(
        db, *payerKey,
        QStringLiteral("INSERT INTO TempInfo (Name, E_Name2, Address1, Address2, City, State, Zip, "
                       "Province, PostalCode, CountryCode, CountryName, LNAME, Comp_ID, CompanyID) "
                       "SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, "
                       "PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME, TYPE, COMP_ID, CompanyID FROM COMPANY "
                       "WHERE COMPANYID = ?"));
}

bool CreateTempInfoPayerPhone(DBObj& db, std::optional<qint64> payerKey)
{
    if (!payerKey)
        return false;
    return rebuildTempInfo(
        db, *payerKey,
        QStringLiteral("INSERT INTO TempInfo (Name, E_Name2, Address1, Address2, City, State, Zip, Phone, "
                       "Province, PostalCode, CountryCode, CountryName, CompanyID, Comp_ID, E_SSN) "
                       "SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, TELEPHONE, "
                       "Province, PostalCode, CountryCode, CountryName, COMPANYID, COMP_ID, E_SSN FROM COMPANY "
                       "WHERE COMPANYID = ?"));
}

std::optional<bool> CountPersonSSN(DBObj& db, const QString& tin, const QString& formKey,
                                   std::optional<qint64> screenPayerKey)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS TotRecs FROM Person WHERE SSN = ?");
    QVariantList params{QuoteForSql(tin)};
    const FormType* type = FormTypes::byKey(formKey);
    // A summary key, or one FormTypes does not know, adds no payer condition.
    if (type && !type->Summary) {
        // A return form counts within the payer on its screen; without one there is
        // nothing to count within.
        if (!screenPayerKey)
            return std::nullopt;
        sql += QStringLiteral(" AND COMPANYID = ?");
        // Bound second, matching the order of the question marks.
        params.append(*screenPayerKey);
    }
    try {
        SqlStatement statement = SqlStatement::Prepare(db.GetDBHandle(), sql);
        statement.Bind(params);
        // COUNT(*) yields a row even when nothing matches, so a missing row is a failed read, not
        // zero.
        if (!statement.Step())
            return std::nullopt;
        return statement.Column(0).toLongLong() > 0;
    } catch (const DbError&) {
        return std::nullopt;
    }
}
