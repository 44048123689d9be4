/*
 * Runs the payer screen's small look-ups and its one clean-up update as SQL with bound values. The
 * free look-up functions share firstValue, which keeps a failed query, an empty result and a found
 * value apart, and each caller decides what a failure means for it. They pass their texts through
 * QuoteForSql so that these compare equal to the stored spelling. EinPrefixTable opens its own
 * snapshot and throws on failure instead.
 */
#include "PayerScreenQueries.h"

#include "DBObj.h"
#include "DbError.h"
#include "TextHelpers.h"

namespace {

// The first value of a query's first row; no value when the query cannot be opened.
std::optional<QVariant> firstValue(DBObj& db, const QString& sql, const QVariantList& params, bool& hasRow)
{
    // Cleared before the open, so it is false after a failure too; later it separates a query
    // without rows from a row holding Null.
    hasRow = false;
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return std::nullopt;
    QVariant value;
    if (!snap.IsEOF()) {
        hasRow = true;
        value = snap.Value(0);
    }
    db.CloseSnap(snap);
    return value;
}

}

QString NextOfficeCode(DBObj& db, const QString& tin, TinKind kind)
{
    const QString first = QStringLiteral("0001");
    QString sql;
    if (kind == TinKind::EIN)
        sql = QStringLiteral("SELECT MAX(OfficeCode) FROM COMPANY WHERE COMP_ID = ?");
    else if (kind == TinKind::SSN)
        sql = QStringLiteral("SELECT MAX(OfficeCode) FROM COMPANY WHERE E_SSN = ?");
    else
        return first;
    bool hasRow = false;
    const std::optional<QVariant> highest = firstValue(db, sql, {QuoteForSql(tin)}, hasRow);
    // MAX without GROUP BY yields one row even when no payer has this TIN, and its value is then
    // Null, so the Null test is what catches a first office.
    if (!highest || !hasRow || highest->isNull())
        return first;
    return IncrementNumString(highest->toString());
}

bool LocationCodeUsedElsewhere(DBObj& db, const LocationCodeCheck& check)
{
    QString sql = QStringLiteral("SELECT OFFICECODE FROM COMPANY WHERE OFFICECODE = ? AND NAME = ? AND NAME2 = ? ");
    QVariantList params{QuoteForSql(check.officeCode), QuoteForSql(check.name), QuoteForSql(check.name2)};
    if (!check.tin.isEmpty()) {
        sql += QStringLiteral("AND COMP_ID = ? ");
        params.append(QuoteForSql(check.tin));
    } else if (!check.ssn.isEmpty()) {
        sql += QStringLiteral("AND E_SSN = ? ");
        params.append(QuoteForSql(check.ssn));
    }
    // The placeholders are positional: conditions and parameters must be added in the same order,
    // with or without the TIN part.
    sql += QStringLiteral("AND ADDRESS1 <> ?");
    params.append(QuoteForSql(check.address1));
    bool hasRow = false;
    return firstValue(db, sql, params, hasRow).has_value() && hasRow;
}

std::optional<bool> IsKnownState(DBObj& db, const QString& code)
{
    bool hasRow = false;
    if (!firstValue(db, QStringLiteral("SELECT State FROM States WHERE State = ?"), {QuoteForSql(code)}, hasRow))
        return std::nullopt;
    return hasRow;
}

bool ClearAddresslessRecipientCities(DBObj& db, qint64 companyId)
{
    return db.Execute(QStringLiteral("UPDATE PERSON SET CITY = '', STATE = '', ZIP = '' "
                                     "WHERE ADDRESS1 = '' AND COMPANYID = ?"),
                      {companyId}, QStringLiteral("W2.Delete Emp"))
        == 0;
}

bool EinPrefixTable::hasPrefix(const QString& prefix)
{
    RecordSet snap;
    if (!m_db.OpenSnap(snap, QStringLiteral("SELECT Prefixes FROM EIN_Validation WHERE Prefixes = ?"), {prefix}))
        throw DbError(m_db.LastErrorNumber(), m_db.LastErrorDescription());
    const bool found = !snap.IsEOF();
    m_db.CloseSnap(snap);
    return found;
}
