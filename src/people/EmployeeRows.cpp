#include "EmployeeRows.h"

#include <QVariantList>

#include <optional>

#include "DBObj.h"
#include "EmployeeKeys.h"
#include "PersonAndLogFile.h"
#include "Prompter.h"
#include "RecipientAccountNumbers.h"
#include "RecipientFieldRules.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

namespace {

const QString kCanada = QStringLiteral("CANADA");
const QString kAddressMessage = QStringLiteral("Please complete recipient/payee's address.");
// A formatted telephone number, "(555) 123-4567", is this long.
constexpr qsizetype kTelephoneLength = 14;

// The first check of a new recipient that fails: its message and the box to focus
// (empty: the focus stays).
struct InsertCheck {
    bool failed;
    QString message;
    QString focus;
};

InsertCheck firstFailedCheck(const RecipientRecord& r)
{
    const bool unitedStates = IsUnitedStates(r.txtCountryName);
    const QString state = r.cboState.trimmed();
    const QList<InsertCheck> checks = {
        {!r.txtPhone.isEmpty() && r.txtPhone.size() != kTelephoneLength,
         QStringLiteral("Please complete recipient/payee's telephone number."), QStringLiteral("txtPhone")},
        {r.txtAddress1.isEmpty(), kAddressMessage, QStringLiteral("txtAddress1")},
        {r.txtCity.isEmpty() || r.txtCity.toUpper() == QLatin1String("CITY"),
         QStringLiteral("Please complete recipient/payee's city."), QStringLiteral("txtCity")},
        {unitedStates && (state.isEmpty() || state == QLatin1String("ST")),
         QStringLiteral("Please complete recipient/payee's state."), QString()},
        {unitedStates && (r.txtZip == QLatin1String("ZIP") || r.txtZip.size() < 5),
         QStringLiteral("Please complete recipient/payee's ZIP code."), QString()},
        {r.cboCountry.left(6) == kCanada && r.cboProvince.isEmpty(),
         QStringLiteral("Please select proper recipient/payee's province."), QString()},
        {r.txtCountryCode != QLatin1String("HK") && !IsUnitedStatesCode(r.txtCountryCode, r.txtCountryName)
             && r.txtPostal.isEmpty(),
         kAddressMessage, QStringLiteral("txtPostal")},
    };
    for (const InsertCheck& check : checks) {
        if (check.failed)
            return check;
    }
    return {false, QString(), QString()};
}

// The general account number goes with the PERSON row only while no tax form is chosen.
bool generalAccountNumber(const RecipientRecord& r)
{
    return r.cboTaxForm.isEmpty();
}

// The general account number as the rows keep it: the form every account box of the
// returns stores, which the new returns' hand-over and the copies into the returns take.
QString storedGeneralNumber(const RecipientRecord& r)
{
    return StoredAccountNumber(r.cboControlID);
}

// Empties what does not belong to the country `countryName` (a recipient without one
// has been given the United States by then); `province` and `postal` are the values
// the row receives. A state wins over a province and postal code; a postal code over
// state and ZIP.
void fitAddressToCountry(RecipientRecord& r, const QString& countryName, QString& province, QString& postal)
{
    if (countryName == kCanada) {
        r.cboState.clear();
        r.txtZip.clear();
        r.txtLocale.clear();
    } else if (countryName != UnitedStatesName()) {
        r.cboState.clear();
        r.txtZip.clear();
        r.cboProvince.clear();
    }
    if (!r.cboState.isEmpty()) {
        r.txtLocale.clear();
        r.cboProvince.clear();
        r.txtPostal.clear();
        province.clear();
        postal.clear();
    }
    if (!postal.isEmpty()) {
        r.cboState.clear();
        r.txtZip.clear();
    }
}

// The address values a new row receives, read before the country is fitted.
struct NewAddress {
    QString countryCode;   // no country at all is stored as the United States
    QString countryName;
    QString province;      // the province combo's for Canada, the region box's for another country
    QString postal;
    QString locale;        // the region box as it was: the province when no other is left
};

bool insertPerson(DBObj& db, const RecipientRecord& r, qint64 persId, qint64 companyId, const NewAddress& address)
{
    const QVariantList values = {
        persId,
        companyId,
        QuoteForSql(r.txtComp_ID),
        generalAccountNumber(r) ? storedGeneralNumber(r) : QString(),
        QuoteForSql(r.txtSSN),
        QuoteForSql(r.txtLName.trimmed()),
        QuoteForSql(r.txtMI.trimmed()),
        QuoteForSql(r.txtFName.trimmed()),
        QuoteForSql(r.txtSuffix.trimmed()),
        QuoteForSql(r.txtName2.trimmed()),
        QuoteForSql(r.txtNameList.trimmed()),
        QuoteForSql(r.txtAddress1.trimmed()),
        QuoteForSql(r.txtAddress2.trimmed()),
        QuoteForSql(r.txtCity.trimmed()),
        QuoteForSql(r.cboState),
        QuoteForSql(r.txtZip),
        QuoteForSql(r.txtPhone),
        QuoteForSql(address.province.isEmpty() ? address.locale : address.province),
        QuoteForSql(address.postal),
        QuoteForSql(address.countryCode),
        QuoteForSql(address.countryName),
    };
    return db.Execute(QStringLiteral("INSERT INTO PERSON (PersID, CompanyID, Comp_ID, ControlID, SSN, LName, MName, "
                                     "FName, SUFFIX, Name2, Namelist, Address1, Address2, City, State, Zip, Phone, "
                                     "Province, PostalCode, CountryCode, CountryName) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      values, QStringLiteral("Person.InsertLine"))
           == 0;
}

// Both update statements' values for the columns they share with the pool, in the
// pool's order: TIN, last name, initial, first name, suffix, name line 2, street
// lines, city, state, ZIP.
QVariantList sharedValues(const RecipientRecord& r)
{
    return {QuoteForSql(r.txtSSN),      QuoteForSql(r.txtLName),    QuoteForSql(r.txtMI),
            QuoteForSql(r.txtFName),    QuoteForSql(r.txtSuffix),   QuoteForSql(r.txtName2),
            QuoteForSql(r.txtAddress1), QuoteForSql(r.txtAddress2), QuoteForSql(r.txtCity),
            QuoteForSql(r.cboState),    QuoteForSql(r.txtZip)};
}

// The update of the stored recipient's rows: false where a statement failed, or where
// the data file holds no row of the recipient to update (`noRow`).
bool updateRows(DBObj& db, RecipientRecord& r, qint64 persId, qint64 companyId, const QString& province,
                const QString& postal, bool& noRow)
{
    const QString from = QStringLiteral("SavePayeeData");
    const bool general = generalAccountNumber(r);
    const QString account = storedGeneralNumber(r);
    const QString oldTin = QuoteForSql(r.txtOldSSN);

    QString pool = QStringLiteral("UPDATE Recipient SET SSN = ?, LastName = ?, Initial = ?, FirstName = ?, "
                                  "SUFFIX = ?, NameLine2 = ?, ADDRESS1 = ?, ADDRESS2 = ?, City = ?, State = ?, "
                                  "Zip = ?");
    QVariantList poolValues = sharedValues(r);
    if (general) {
        pool += QStringLiteral(", ControlID = ?");
        poolValues.append(account);
    }
    pool += QStringLiteral(" WHERE SSN = ?");
    poolValues.append(oldTin);
    if (db.Execute(pool, poolValues, from) != 0)
        return false;

    const QVariantList shared = sharedValues(r);
    QString person = QStringLiteral("UPDATE PERSON SET SSN = ?, LNAME = ?, MName = ?, FNAME = ?, SUFFIX = ?, "
                                    "NAME2 = ?, NAMELIST = ?, ADDRESS1 = ?, ADDRESS2 = ?, City = ?, State = ?, "
                                    "Zip = ?, PROVINCE = ?, POSTALCODE = ?, COUNTRYCODE = ?, COUNTRYNAME = ?, "
                                    "PHONE = ?");
    QVariantList personValues = shared.mid(0, 6);
    personValues.append(QuoteForSql(r.txtNameList));
    personValues += shared.mid(6);
    personValues += {QuoteForSql(province), QuoteForSql(postal), QuoteForSql(r.txtCountryCode),
                     QuoteForSql(r.txtCountryName), QuoteForSql(r.txtPhone)};
    if (general) {
        person += QStringLiteral(", ControlID = ?");
        personValues.append(account);
    }
    person += QStringLiteral(" WHERE SSN = ? AND PERSID = ? AND COMPANYID = ?");
    personValues += {r.insertedSSN.isEmpty() ? oldTin : QuoteForSql(r.insertedSSN), persId, companyId};
    if (db.Execute(person, personValues, from) != 0)
        return false;
    // A recipient removed or changed since it was loaded is not updated: the edit is not
    // saved anywhere.
    if (db.GetNumberOfRowsAffected() == 0) {
        noRow = true;
        return false;
    }

    ControlIdChoice choice;
    choice.companyId = companyId;
    choice.persId = persId;
    choice.selectorKey = r.cboTaxForm;
    choice.clientId = r.txtClientID;
    choice.accountNumber = r.cboControlID;
    if (!RecordControlID(db, choice))
        return false;
    r.txtClientID = choice.clientId;
    return true;
}

} // namespace

bool InsertLine(DBObj& db, Prompter& prompter, RecipientRecord& recipient)
{
    RecipientRecord& r = recipient;
    r.focusTo.clear();
    r.txtNameList = RecipientNameList(r.txtSSN, r.txtLName, r.txtFName, r.txtMI, r.txtName2, r.txtNameList);
    const InsertCheck failed = firstFailedCheck(r);
    if (failed.failed) {
        prompter.msgBox(failed.message, static_cast<int>(MsgIcon::Critical), recipientTitle());
        r.focusTo = failed.focus;
        return false;
    }

    NewAddress address;
    address.locale = r.txtLocale.trimmed();
    address.countryCode = r.txtCountryCode.trimmed();
    address.countryName = r.txtCountryName.trimmed();
    FillUnitedStatesCountry(address.countryCode, address.countryName);
    const bool otherCountry = address.countryName != kCanada && address.countryName != UnitedStatesName();
    address.province = otherCountry ? address.locale : r.cboProvince.trimmed();
    address.postal = r.txtPostal.trimmed();
    fitAddressToCountry(r, address.countryName, address.province, address.postal);

    const std::optional<qint64> persId = recipientKey(r.txtNewPersID);
    const std::optional<qint64> companyId = recipientKey(r.txtCompanyID);
    WorkOutcome inserted;
    if (persId && companyId) {
        inserted = RunUnitOfWork(db, [&] {
            return insertPerson(db, r, *persId, *companyId, address)
                   && (!r.optEIN
                       || db.Execute(QStringLiteral("UPDATE PERSON SET CHKSSN = 0 WHERE SSN = ?"),
                                     {QuoteForSql(r.txtSSN)}, QStringLiteral("Person.CheckSSN"))
                              == 0);
        });
    }
    if (!inserted) {
        reportRecipientFailure(prompter, QStringLiteral("The new recipient/payee could not be added; nothing was saved."),
                               inserted.reason);
        return false;
    }
    r.bRecipientChanged = false;
    return true;
}

UpdateLineResult UpdateLine(DBObj& db, Prompter& prompter, RecipientRecord& recipient)
{
    RecipientRecord& r = recipient;
    if (r.txtPersID.isEmpty())
        return UpdateLineResult::NothingDone;

    // A recipient without a country is stored in the United States, as the start-up
    // would store it.
    FillUnitedStatesCountry(r.txtCountryCode, r.txtCountryName);
    QString province;
    if (r.txtCountryName == kCanada)
        province = r.cboProvince;
    else if (r.txtCountryName != UnitedStatesName())
        province = r.txtLocale;
    QString postal = r.txtPostal;
    fitAddressToCountry(r, r.txtCountryName, province, postal);

    const std::optional<qint64> persId = recipientKey(r.txtPersID);
    const std::optional<qint64> companyId = recipientKey(r.txtCompanyID);
    WorkOutcome updated;
    if (persId && companyId) {
        const QString clientIdBefore = r.txtClientID;
        bool noRow = false;
        updated = RunUnitOfWork(db, [&] { return updateRows(db, r, *persId, *companyId, province, postal, noRow); });
        if (!updated)
            r.txtClientID = clientIdBefore;
        if (noRow && updated.reason.isEmpty())
            updated.reason = QStringLiteral("The data file no longer holds this recipient/payee as it was loaded.");
    }
    if (!updated) {
        reportRecipientFailure(prompter, recipientNotUpdated(), updated.reason);
        return UpdateLineResult::Failed;
    }
    r.pnlCount = QStringLiteral("recipient/payee updated.");
    r.Timer1 = true;
    r.bRecipientChanged = false;
    return UpdateLineResult::Updated;
}

QString NextPersID(DBObj& db, const RecipientRecord& recipient)
{
    if (recipient.txtCompanyID.isEmpty())
        return QString();
    const std::optional<qint64> companyId = recipientKey(recipient.txtCompanyID);
    const qint64 next = companyId ? NextRecipientPersID(db, *companyId) : -1;
    return next > 0 ? QString::number(next) : QStringLiteral("1");
}
