/*
 * Reads the Person, RecipientTemp and COMPANY rows behind the recipient screen and hands them on
 * as plain text. The two Person lookups check their keys first, then share one column table, one
 * SELECT builder and one reader, so they differ only in the last condition and its bound value. A
 * DbError thrown during a read is caught here and becomes an empty result. For a Person lookup,
 * the opened flag tells a read that failed from one that found no row.
 */
#include "RecipientScreenQueries.h"

#include <QVariantList>

#include "DBObj.h"
#include "DbError.h"
#include "EmployeeKeys.h"
#include "RecordSet.h"
#include "TextHelpers.h"

namespace {

constexpr int kSnapshot = 4;

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The selected columns, the binding each goes to, and how a stored value is shown.
enum class Shown { AsStored, Unquoted, BlankWhenNull };
struct PersonColumn {
    const char* column;
    const char* binding;
    Shown shown;
};
// The order here sets both the SELECT list and the order of the BoundText entries in the result,
// so moving an entry changes what callers receive. Values are fetched by column name, not by
// position, so the names must match the table's columns.
constexpr PersonColumn kPersonColumns[] = {
    {"SSN", "SSN", Shown::AsStored},          {"PersID", "PERSID", Shown::AsStored},
    {"LName", "LNAME", Shown::Unquoted},      {"MName", "MNAME", Shown::AsStored},
    {"FName", "FNAME", Shown::Unquoted},      {"Suffix", "SUFFIX", Shown::Unquoted},
    {"Name2", "NAME2", Shown::Unquoted},      {"NameList", "NAMELIST", Shown::Unquoted},
    {"Address1", "ADDRESS1", Shown::Unquoted}, {"Address2", "ADDRESS2", Shown::Unquoted},
    {"City", "CITY", Shown::Unquoted},        {"State", "STATE", Shown::BlankWhenNull},
    {"Zip", "ZIP", Shown::AsStored},          {"Phone", "PHONE", Shown::AsStored},
    {"Province", "PROVINCE", Shown::AsStored}, {"PostalCode", "POSTALCODE", Shown::AsStored},
    {"CountryCode", "COUNTRYCODE", Shown::AsStored}, {"CountryName", "COUNTRYNAME", Shown::AsStored},
    {"ControlID", "ControlID", Shown::AsStored},
};

// The payer test comes first in the WHERE clause, so the bound values must be the payer key and
// then the value for the condition's own question mark.
QString personSelect(const QString& condition)
{
    QString columns;
    for (const PersonColumn& c : kPersonColumns) {
        if (!columns.isEmpty())
            columns += QStringLiteral(", ");
        columns += QLatin1String(c.column);
    }
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Person WHERE CompanyID = ? AND ") + condition;
}

PersonSelection selectPerson(DBObj& db, const QString& sql, const QVariantList& params)
{
    PersonSelection selection;
    RecordSet rows;
    try {
        if (!db.OpenRecordSet(rows, sql, params, kSnapshot))
            return selection;
        // Set before looking for a row: no match then gives opened true with no row, while a
        // refused open leaves it false.
        selection.opened = true;
        if (!rows.IsEOF()) {
            QList<BoundText> line;
            for (const PersonColumn& c : kPersonColumns) {
                const QVariant value = rows.Value(QLatin1String(c.column));
                QString text = textOf(value);
                // Only a Null State becomes a blank; a stored empty State stays empty, because the
                // test is on the value and not on its text.
                if (c.shown == Shown::Unquoted)
                    text = UnquoteFromSql(text);
                else if (c.shown == Shown::BlankWhenNull && value.isNull())
                    text = QStringLiteral(" ");
                line.append({QLatin1String(c.binding), text});
            }
            selection.row = line;
        }
        db.CloseRecordSet(rows);
    } catch (const DbError&) {
        // An error halfway through drops what was gathered, opened included, so a partly read
        // recipient is not returned.
        selection = PersonSelection{};
    }
    return selection;
}

} // namespace

PersonSelection SelectPersonByTin(DBObj& db, const QString& payerKey, const QString& tin)
{
    const std::optional<qint64> payer = recipientKey(payerKey);
    if (!payer)
        return {};
    return selectPerson(db, personSelect(QStringLiteral("SSN = ?")), {*payer, QuoteForSql(tin)});
}

PersonSelection SelectPersonById(DBObj& db, const QString& payerKey, const QString& recipientNumber)
{
    const std::optional<qint64> payer = recipientKey(payerKey);
    const std::optional<qint64> recipient = recipientKey(recipientNumber);
    // A key that does not parse ends here with opened false and no query run.
    if (!payer || !recipient)
        return {};
    return selectPerson(db, personSelect(QStringLiteral("PersID = ?")), {*payer, *recipient});
}

std::optional<RecipientTempRow> SelectRecipientTemp(DBObj& db, const QString& tin)
{
    RecordSet rows;
    std::optional<RecipientTempRow> found;
    try {
        if (!db.OpenRecordSet(rows,
                              QStringLiteral("SELECT PERSID, SSN, LastName, Initial, FirstName, Suffix, NameLine2, "
                                             "Address1, Address2, City, State, Zip, ControlID "
                                             "FROM RecipientTemp WHERE SSN = ?"),
                              {QuoteForSql(tin)}, kSnapshot))
            return found;
        if (!rows.IsEOF()) {
            RecipientTempRow row;
            row.ssn = textOf(rows.Value(QStringLiteral("SSN")));
            row.lastName = textOf(rows.Value(QStringLiteral("LastName")));
            row.initial = textOf(rows.Value(QStringLiteral("Initial")));
            row.firstName = textOf(rows.Value(QStringLiteral("FirstName")));
            row.suffix = textOf(rows.Value(QStringLiteral("Suffix")));
            row.nameLine2 = textOf(rows.Value(QStringLiteral("NameLine2")));
            row.address1 = textOf(rows.Value(QStringLiteral("Address1")));
            row.address2 = textOf(rows.Value(QStringLiteral("Address2")));
            row.city = textOf(rows.Value(QStringLiteral("City")));
            row.state = textOf(rows.Value(QStringLiteral("State")));
            row.zip = textOf(rows.Value(QStringLiteral("Zip")));
            row.controlId = textOf(rows.Value(QStringLiteral("ControlID")));
            found = row;
        }
        db.CloseRecordSet(rows);
    } catch (const DbError&) {
        found.reset();
    }
    return found;
}

std::optional<QString> PayerTinOf(DBObj& db, qint64 companyId)
{
    RecordSet rows;
    std::optional<QString> tin;
    try {
        if (!db.OpenRecordSet(rows, QStringLiteral("SELECT COMP_ID, E_SSN FROM COMPANY WHERE CompanyID = ?"),
                              {companyId}, kSnapshot))
            return tin;
        if (!rows.IsEOF()) {
            const QString ein = textOf(rows.Value(0));
            // A Null COMP_ID reads as empty text, so it falls through to E_SSN just as an empty
            // one does. With COMP_ID Null and E_SSN "123456789" the result is "123456789"; with
            // both Null it is an optional holding empty text, which differs from the none given
            // for a missing payer row.
            tin = ein.isEmpty() ? textOf(rows.Value(1)) : ein;
        }
        db.CloseRecordSet(rows);
    } catch (const DbError&) {
        tin.reset();
    }
    return tin;
}
