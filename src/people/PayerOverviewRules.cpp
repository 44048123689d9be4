/*
 * Reads the payer list, a single payer and that payer's recipients from the database, and composes
 * the lines shown for them. Each read opens a RecordSet, copies its values out and closes it
 * before returning; a read that cannot be opened gives an empty result. The deleting functions
 * turn Execute's 0 into true. A loaded PayerDetails then feeds the TIN, street and city lines,
 * which need no database.
 */
#include "PayerOverviewRules.h"

#include "DBObj.h"
#include "DbError.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// A database Null becomes an empty text, so the line functions need only isEmpty().
QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

}

QList<PayerListEntry> LoadPayerList(DBObj& db)
{
    QList<PayerListEntry> entries;
    RecordSet snap;
    // The key settles the order of payers with the same names. The caller can't tell a failed read
    // from a table without payers.
    if (!db.OpenSnap(snap, QStringLiteral("SELECT CompanyID, NAME, NAME2 FROM COMPANY ORDER BY NAME, NAME2, COMPANYID")))
        return entries;
    while (!snap.IsEOF()) {
        PayerListEntry entry;
        entry.companyId = snap.Value(0).toLongLong();
        // The blank is added even without a second name, so "ACME" is listed as "ACME ".
        entry.text = UnquoteFromSql(textOf(snap.Value(1))) + QStringLiteral(" ") + UnquoteFromSql(textOf(snap.Value(2)));
        entries.append(entry);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return entries;
}

std::optional<PayerDetails> LoadPayerDetails(DBObj& db, qint64 companyId)
{
    RecordSet snap;
    // Columns are read by position below, so this list and the Value() indices must change
    // together.
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PROVINCE, POSTALCODE, "
                                    "COUNTRYNAME, TELEPHONE, COMP_ID, E_SSN FROM COMPANY WHERE COMPANYID = ?"),
                     {companyId}))
        return std::nullopt;
    // Stays without a value when no row has the key; the snapshot is closed either way.
    std::optional<PayerDetails> details;
    if (!snap.IsEOF()) {
        PayerDetails d;
        d.name = UnquoteFromSql(textOf(snap.Value(0)));
        d.name2 = UnquoteFromSql(textOf(snap.Value(1)));
        d.address1 = UnquoteFromSql(textOf(snap.Value(2)));
        d.address2 = UnquoteFromSql(textOf(snap.Value(3)));
        d.city = UnquoteFromSql(textOf(snap.Value(4)));
        d.state = textOf(snap.Value(5));
        d.zip = textOf(snap.Value(6));
        d.province = textOf(snap.Value(7));
        d.postalCode = textOf(snap.Value(8));
        d.countryName = UnquoteFromSql(textOf(snap.Value(9)));
        d.telephone = textOf(snap.Value(10));
        d.ein = textOf(snap.Value(11));
        d.ssn = textOf(snap.Value(12));
        details = d;
    }
    db.CloseSnap(snap);
    return details;
}

QString PayerTinLine(const PayerDetails& payer)
{
    return payer.ein.isEmpty() ? payer.ssn : payer.ein;
}

// Without a second address line the text still ends in the two blanks.
QString PayerStreetLine(const PayerDetails& payer)
{
    return payer.address1 + QStringLiteral("  ") + payer.address2;
}

// The filled columns choose the form, not the country, and a state wins over the rest. A province
// without a postal code matches neither foreign form and gives the city alone.
QString PayerCityLine(const PayerDetails& p)
{
    if (!p.state.isEmpty())
        return p.city + QStringLiteral(", ") + p.state + QStringLiteral(" ") + p.zip;
    if (!p.province.isEmpty() && !p.postalCode.isEmpty()) {
        return p.city + QStringLiteral(", ") + p.province + QStringLiteral(", ") + p.postalCode + QStringLiteral(",  ")
            + p.countryName;
    }
    if (!p.postalCode.isEmpty())
        return p.city + QStringLiteral(", ") + p.postalCode + QStringLiteral(",  ") + p.countryName;
    return p.city;
}

// LoadPayerRecipients compares against these exact texts; one changed here alone would leave its
// list unordered.
QStringList RecipientSortChoices()
{
    return {QStringLiteral("TIN"), QStringLiteral("First Name"), QStringLiteral("Last Name"),
            QStringLiteral("Company Name")};
}

QList<RecipientListEntry> LoadPayerRecipients(DBObj& db, qint64 companyId, const QString& sort)
{
    // The updates cover all of PERSON, not just this payer's rows. The && stops at the first that
    // fails, and only three successes are committed; a DbError does not keep the list from being
    // read.
    try {
        Transaction tx(db);
        const bool reset =
            db.Execute(QStringLiteral("UPDATE PERSON SET ControlID = '' WHERE ControlID IS NULL"), QStringLiteral("Reset Control")) == 0
            && db.Execute(QStringLiteral("UPDATE PERSON SET FNAME = '' WHERE FNAME IS NULL"), QStringLiteral("Reset FNAME")) == 0
            && db.Execute(QStringLiteral("UPDATE PERSON SET LNAME = '' WHERE LNAME IS NULL"), QStringLiteral("Reset LNAME")) == 0;
        if (reset)
            tx.commit();
    } catch (const DbError&) {
        // The list is read as it stands.
    }

    // `sort` only selects a fixed ORDER BY clause and is never put into the statement itself.
    // PERSID settles equal TINs; the name orders have no such last key.
    QString sql = QStringLiteral("SELECT NameList, PersID, SSN, FNAME, LNAME, NAME2 FROM PERSON WHERE COMPANYID = ?");
    if (sort == QLatin1String("TIN"))
        sql += QStringLiteral(" ORDER BY SSN, PERSID");
    else if (sort == QLatin1String("Last Name"))
        sql += QStringLiteral(" ORDER BY LNAME, FNAME");
    else if (sort == QLatin1String("First Name"))
        sql += QStringLiteral(" ORDER BY FNAME, LNAME");
    else if (sort == QLatin1String("Company Name"))
        sql += QStringLiteral(" ORDER BY NAME2");

    QList<RecipientListEntry> entries;
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, {companyId}))
        return entries;
    while (!snap.IsEOF()) {
        RecipientListEntry entry;
        entry.text = UnquoteFromSql(textOf(snap.Value(0)));
        entry.persId = snap.Value(1).toLongLong();
        entry.tin = textOf(snap.Value(2)).trimmed();
        entries.append(entry);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return entries;
}

QString RecipientCountLine(qsizetype count)
{
    return QString::number(count) + QStringLiteral(" recipients");
}

bool ResetPayerEfileLog(DBObj& db, qint64 companyId)
{
    return db.Execute(QStringLiteral("DELETE FROM EFileLog WHERE CompanyID = ?"), {companyId},
                      QStringLiteral("Reset EFileLog"))
        == 0;
}

bool ClearImportErrorTables(DBObj& db)
{
    // Two independent work tables: one that cannot be emptied does not keep the other.
    const bool counts =
        db.Execute(QStringLiteral("DELETE FROM PayeeCntErr"), QStringLiteral("Clear off PayeeCntErr table")) == 0;
    const bool errors =
        db.Execute(QStringLiteral("DELETE FROM TempPayeeErr"), QStringLiteral("Reset TempPayeeErr table")) == 0;
    // Joined only here, since && between the two calls would skip the second after a failed first.
    return counts && errors;
}

bool DeletePayerRow(DBObj& db, qint64 companyId)
{
    return db.Execute(QStringLiteral("DELETE FROM Company WHERE CompanyID = ?"), {companyId},
                      QStringLiteral("DeleteCoRec"))
        == 0;
}

// An empty text is contained in every line, so it gives 0 unless the list is empty.
qsizetype FirstLineContaining(const QStringList& lines, const QString& text)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
