#include "modEmployee.h"

#include <QVariantList>

#include <optional>

#include "DBObj.h"
#include "DbError.h"
#include "EmployeeKeys.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

namespace {

// The first value of a count; none when the query cannot be run.
std::optional<qint64> countOf(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    try {
        if (!db.OpenSnap(snap, sql, params))
            return std::nullopt;
        const qint64 count = snap.IsEOF() ? 0 : snap.Value(0).toLongLong();
        db.CloseSnap(snap);
        return count;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// The duplicate count over the screen's names; `otherThan` leaves out that recipient.
bool countDuplicates(DBObj& db, const RecipientRecord& recipient, const QString& tin,
                     std::optional<qint64> otherThan)
{
    const std::optional<qint64> payer = recipientKey(recipient.txtCompanyID);
    if (!payer)
        return false;
    QString sql = QStringLiteral("SELECT COUNT(*) AS TotRecs FROM Person WHERE SSN = ? AND FNAME = ? "
                                 "AND MNAME = ? AND LNAME = ? AND NAME2 = ? AND COMPANYID = ?");
    QVariantList params = {QuoteForSql(tin),
                           QuoteForSql(recipient.txtFName),
                           QuoteForSql(recipient.txtMI),
                           QuoteForSql(recipient.txtLName),
                           QuoteForSql(recipient.txtName2),
                           *payer};
    if (otherThan) {
        sql += QStringLiteral(" AND PERSID <> ?");
        params.append(*otherThan);
    }
    const std::optional<qint64> count = countOf(db, sql, params);
    return count && *count > 0;
}

QString textOf(const RecordSet& row, const QString& column)
{
    const QVariant value = row.Value(column);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

bool CheckTINformat(DBObj& db, Prompter& prompter, const RecipientRecord& recipient)
{
    const std::optional<qint64> payer = recipientKey(recipient.txtCompanyID);
    if (!payer)
        return false;
    const QString from = QStringLiteral("CheckTINformat");
    const WorkOutcome done = RunUnitOfWork(db, [&] {
        return db.Execute(QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE SSN = 'APPLIED FOR' AND COMPANYID = ?"),
                          {*payer}, from)
                   == 0
               && db.Execute(QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE substr(SSN, 3, 1) = '-' "
                                            "AND COMPANYID = ?"),
                             {*payer}, from)
                      == 0
               && db.Execute(QStringLiteral("UPDATE PERSON SET CHKSSN = -1 WHERE substr(SSN, 4, 1) = '-' "
                                            "AND COMPANYID = ?"),
                             {*payer}, from)
                      == 0;
    });
    if (!done)
        reportRecipientFailure(prompter, QStringLiteral("The recipients' TIN types could not be updated; "
                                                        "nothing was changed."),
                               done.reason);
    return done.kept;
}

bool CountDupPerson(DBObj& db, const RecipientRecord& recipient, const QString& tin)
{
    return countDuplicates(db, recipient, tin, std::nullopt);
}

bool CountDupPersonOther(DBObj& db, const RecipientRecord& recipient, const QString& tin)
{
    if (recipient.txtPersID.trimmed().isEmpty())
        return countDuplicates(db, recipient, tin, std::nullopt);
    const std::optional<qint64> self = recipientKey(recipient.txtPersID);
    if (!self)
        return false;
    return countDuplicates(db, recipient, tin, self);
}

bool LookupTIN(DBObj& db, RecipientRecord& recipient, const QString& tin)
{
    const QVariantList params = {QuoteForSql(tin)};
    const std::optional<qint64> persons =
        countOf(db, QStringLiteral("SELECT COUNT(*) AS TotRecs FROM Person WHERE SSN = ?"), params);
    if (!persons)
        return false;
    try {
        if (*persons > 0) {
            LoadPersonFields(db, recipient);
            return true;
        }
        const std::optional<qint64> pooled =
            countOf(db, QStringLiteral("SELECT COUNT(*) AS TotalRecs FROM Recipient WHERE SSN = ?"), params);
        if (!pooled || *pooled == 0)
            return false;
        LoadRecipientTempFields(db, recipient);
    } catch (const DbError&) {
        // The TIN was found; what the loader could not read stays as it was.
    }
    return true;
}

bool LoadPersonFields(DBObj& db, RecipientRecord& recipient)
{
    // Recipients of several payers may share the TIN: the payer's own comes first.
    const std::optional<qint64> payer = recipientKey(recipient.txtCompanyID);
    RecordSet row;
    if (!db.OpenSnap(row,
                     QStringLiteral("SELECT * FROM PERSON WHERE SSN = ? "
                                    "ORDER BY (COMPANYID = ?) DESC, COMPANYID, PersID LIMIT 1"),
                     {QuoteForSql(recipient.txtSSN), payer ? QVariant(*payer) : QVariant()}))
        return false;
    if (row.IsEOF()) {
        db.CloseSnap(row);
        return false;
    }
    RecipientRecord& r = recipient;
    r.txtLName = UnquoteFromSql(textOf(row, QStringLiteral("LNAME")));
    r.txtFName = UnquoteFromSql(textOf(row, QStringLiteral("FNAME")));
    r.txtMI = textOf(row, QStringLiteral("MNAME"));
    r.txtSuffix = textOf(row, QStringLiteral("SUFFIX"));
    r.txtName2 = UnquoteFromSql(textOf(row, QStringLiteral("NAME2")));
    r.txtAddress1 = UnquoteFromSql(textOf(row, QStringLiteral("ADDRESS1")));
    r.txtAddress2 = UnquoteFromSql(textOf(row, QStringLiteral("ADDRESS2")));
    r.txtCity = UnquoteFromSql(textOf(row, QStringLiteral("CITY")));
    r.cboState = textOf(row, QStringLiteral("STATE"));
    r.txtZip = textOf(row, QStringLiteral("ZIP"));
    r.txtForeignProvince = textOf(row, QStringLiteral("PROVINCE"));
    r.txtForeignPostal = textOf(row, QStringLiteral("POSTALCODE"));
    r.txtCountryCode = textOf(row, QStringLiteral("COUNTRYCODE"));
    r.txtCountryName = textOf(row, QStringLiteral("COUNTRYNAME"));
    db.CloseSnap(row);
    // A recipient stored without a country is shown in the United States.
    FillUnitedStatesCountry(r.txtCountryCode, r.txtCountryName);

    if (r.txtCountryCode == QLatin1String("CA")) {
        r.cboProvinceEnabled = true;
        r.cboProvince = r.txtForeignProvince;
        r.cboCountry = r.txtCountryName;
        r.txtPostal = r.txtForeignPostal;
    } else if (!r.txtCountryCode.isEmpty()) {
        r.txtLocale = r.txtForeignProvince;
        r.cboCountry = r.txtCountryName;
        r.txtPostal = r.txtForeignPostal;
        r.cboProvinceEnabled = false;
    }
    if (r.txtCountryCode.toUpper() == QLatin1String("US")) {
        r.cboStateEnabled = true;
        r.txtPostalInZipRow = false;
    } else {
        r.cboState.clear();
        r.cboStateEnabled = false;
        r.txtPostalInZipRow = true;
    }
    return true;
}

bool LoadRecipientTempFields(DBObj& db, RecipientRecord& recipient)
{
    RecordSet row;
    if (!db.OpenSnap(row, QStringLiteral("SELECT * FROM RecipientTemp WHERE SSN = ?"), {QuoteForSql(recipient.txtSSN)}))
        return false;
    if (row.IsEOF()) {
        db.CloseSnap(row);
        return false;
    }
    RecipientRecord& r = recipient;
    r.txtLName = UnquoteFromSql(textOf(row, QStringLiteral("LastName")));
    r.txtFName = UnquoteFromSql(textOf(row, QStringLiteral("FirstName")));
    r.txtMI = textOf(row, QStringLiteral("Initial"));
    r.txtSuffix = textOf(row, QStringLiteral("SUFFIX"));
    r.txtName2 = UnquoteFromSql(textOf(row, QStringLiteral("NameLine2")));
    r.txtAddress1 = UnquoteFromSql(textOf(row, QStringLiteral("ADDRESS1")));
    r.txtAddress2 = UnquoteFromSql(textOf(row, QStringLiteral("ADDRESS2")));
    r.txtCity = UnquoteFromSql(textOf(row, QStringLiteral("CITY")));
    r.cboState = textOf(row, QStringLiteral("STATE"));
    r.txtZip = textOf(row, QStringLiteral("ZIP"));
    db.CloseSnap(row);
    return true;
}
