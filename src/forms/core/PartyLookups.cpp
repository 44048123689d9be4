/*
 * Reads single facts about a payer or recipient, each through readFirstRow, which runs one
 * parameterised query and hands the first row to a lambda. Each look-up sets its default answer
 * before the query, so a query that runs but finds nothing returns that default. Only a query that
 * did not run gives an empty outer optional, and callers have to keep the two cases apart.
 */
#include "PartyLookups.h"

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"

namespace {

QString textOf(const RecordSet& set, const QString& column)
{
    return set.Value(column).toString().trimmed();
}

// Runs a one-row query; `read` takes the row when there is one.
template <typename Read>
bool readFirstRow(DBObj& db, const QString& sql, const QVariantList& params, Read read)
{
    // A false from OpenSnap and a thrown DbError both end as false, so a DbError from the query
    // does not reach the callers of the look-ups.
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap, sql, params))
            return false;
        // No row still counts as success: `read` is not called and the caller's default stands.
        if (!snap.IsEOF())
            read(snap);
        db.CloseSnap(snap);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

std::optional<QString> HandOverPayerTinColumn(DBObj& db, std::optional<qint64> payerKey)
{
    QString column = QStringLiteral("E_SSN");
    // Without a payer key the parameter is a Null, which equals nothing in SQL, so no row comes
    // back and the answer stays "E_SSN".
    const bool ran = readFirstRow(db, QStringLiteral("SELECT DISTINCT Comp_ID FROM TempInfo WHERE COMPANYID = ?"),
                                  {payerKey ? QVariant(*payerKey) : QVariant()}, [&](const RecordSet& snap) {
                                      if (!snap.Value(0).toString().isEmpty())
                                          column = QStringLiteral("Comp_ID");
                                  });
    if (!ran)
        return std::nullopt;
    return column;
}

std::optional<ForeignAddress> PayerForeignAddress(DBObj& db, qint64 payerKey)
{
    // This default outlives an empty result only; a row that is found replaces all three pieces,
    // even with empty texts.
    ForeignAddress foreign{QString(), QString(), UnitedStatesName()};
    if (!readFirstRow(db, QStringLiteral("SELECT Province, PostalCode, CountryName FROM Company WHERE CompanyID = ?"),
                      {payerKey}, [&](const RecordSet& snap) {
                          foreign = {textOf(snap, QStringLiteral("Province")), textOf(snap, QStringLiteral("PostalCode")),
                                     textOf(snap, QStringLiteral("CountryName"))};
                      }))
        return std::nullopt;
    return foreign;
}

std::optional<ForeignAddress> RecipientForeignAddress(DBObj& db, qint64 payerKey, const QString& tin)
{
    ForeignAddress foreign{QString(), QString(), UnitedStatesName()};
    if (!readFirstRow(db, QStringLiteral("SELECT Province, PostalCode, CountryName FROM Person WHERE CompanyID = ? AND SSN = ?"),
                      {payerKey, QuoteForSql(tin)}, [&](const RecordSet& snap) {
                          foreign = {textOf(snap, QStringLiteral("Province")), textOf(snap, QStringLiteral("PostalCode")),
                                     textOf(snap, QStringLiteral("CountryName"))};
                      }))
        return std::nullopt;
    return foreign;
}

std::optional<std::optional<QString>> RecipientAccountNumber(DBObj& db, qint64 persId, qint64 payerKey,
                                                             const QString& payerTin)
{
    std::optional<QString> account;
    if (!readFirstRow(db, QStringLiteral("SELECT ControlID FROM PERSON WHERE PersID = ? AND COMPANYID = ? AND COMP_ID = ?"),
                      {persId, payerKey, QuoteForSql(payerTin)},
                      [&](const RecordSet& snap) { account = snap.Value(0).toString(); }))
        return std::nullopt;
    // Returning the inner optional fills the outer one even when `account` is empty, which is how
    // "no such recipient" differs from the failed read above.
    return account;
}
