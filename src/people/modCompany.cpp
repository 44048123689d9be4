/*
 * Moves a payer between the payer screen's values (PayerRecord) and the Company table, and decides
 * whether it may be stored. Loading fills the record from a row and marks it as stored; starting a
 * new one clears it and marks it as new, and those two marks select the duplicate tests. A stored
 * payer is updated straight from the record, alone or together with its copies in the forms, while
 * a new one first becomes a CompanyRec that is validated and inserted. Texts pass through
 * QuoteForSql on the way to the table and through UnquoteFromSql on the way back, so look-ups must
 * quote their values too.
 */
#include "modCompany.h"

#include <QVariantList>

#include <cmath>
#include <optional>

#include "CompanyPropagation.h"
#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SqlFunctions.h"
#include "TextHelpers.h"
#include "SaveOutcome.h"

QString gQuote = QStringLiteral("'");
QString gEmptyText;

namespace {

const QString kTitle = QStringLiteral("Payer Data");
constexpr int kInformation = 64;
// Stands in the TIN box in place of a number. The writes put it in E_SSN whichever of the two
// number options is chosen, and leave Comp_ID empty.
const QString kAppliedFor = QStringLiteral("APPLIED FOR");

const QString kDupNameMessage = QStringLiteral("Please enter correct Payer TIN and Name.");
const QString kDupLocationMessage = QStringLiteral("This location code is associated with another payer. ")
                                    + QStringLiteral("\r\n") + QStringLiteral("Please choose a different location code.");
const QString kAddressMessage = QStringLiteral("Please enter full address for the payer.");
const QString kTelephoneMessage = QStringLiteral("Please enter telephone for the payer.");
const QString kTinMessage = QStringLiteral("Please enter either Federal ID or SSN for the payer.");
const QString kContactMessage = QStringLiteral("Contact Name is required.");
const QString kUpdateFailedMessage = QStringLiteral("The payer could not be updated; nothing was saved.");
const QString kInsertFailedMessage = QStringLiteral("The new payer could not be added; nothing was saved.");

// A formatted telephone number, "(555) 123-4567", is this long.
constexpr qsizetype kTelephoneLength = 14;

void inform(Prompter& prompter, const QString& text)
{
    prompter.msgBox(text, kInformation, kTitle);
}

// A write of the payer that was not kept: what was not done, and why on its own line.
void notDone(Prompter& prompter, const QString& text, const QString& reason)
{
    TellNotDone(prompter, text, reason, kTitle, MsgIcon::Information);
}

// A payer number written as a whole number (blanks around it allowed).
std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    // " 12 " gives 12, while an empty text, "12.5" or a number beyond 64 bits gives no value,
    // which callers take as a refusal rather than as payer 0.
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (ok)
        return number;
    return std::nullopt;
}

// Which of the two duplicate queries a test runs: none (neither mode), the new-payer
// one or the stored-payer one.
enum class DupQuery { None, NewPayer, StoredPayer };

DupQuery dupQueryFor(const PayerRecord& payer)
{
    // The new-payer mark is tested first and so wins if both are set. With chkNewRec 1 and
    // chkChgMade 0 the result is NewPayer, with 0 and 1 StoredPayer, and with 0 and 0 None, for
    // which the duplicate tests mostly have nothing to compare.
    if (payer.chkNewRec == 1)
        return DupQuery::NewPayer;
    if (payer.chkChgMade != 1)
        return DupQuery::None;
    return DupQuery::StoredPayer;
}

// True when the query finds no row; false when it finds one or cannot be opened.
bool findsNothing(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    try {
        // A query that cannot be answered counts as a collision, so the save is refused instead of
        // risking a duplicate.
        if (!db.OpenSnap(snap, sql, params))
            return false;
        // Read before CloseSnap, while the record set is still open.
        const bool none = snap.IsEOF();
        db.CloseSnap(snap);
        return none;
    } catch (const DbError&) {
        return false;
    }
}

// Undoes the quoting done when the value was written, so the screen shows the text as the user
// entered it.
QString loadedText(const RecordSet& row, const QString& column)
{
    return UnquoteFromSql(row.Value(column).toString() + gEmptyText);
}

} // namespace

// Puts the record into its blank state. Some boxes get a prompt word instead of nothing;
// InsertCoRec knows "City" and "ZIP" as such and refuses them as an address, so a changed prompt
// must be changed there too.
void ClearCompanyFields(PayerRecord& payer, bool payerEditFromForm)
{
    gEmptyText = QString();
    payer.txtAddress1 = gEmptyText;
    payer.txtAddress2 = gEmptyText;
    payer.txtCity = QStringLiteral("City");
    payer.txtCoName = gEmptyText;
    payer.txtName2 = gEmptyText;
    payer.txtTIN = gEmptyText;
    payer.txtSSN = gEmptyText;
    payer.txtContactName = gEmptyText;
    payer.txtEmail = gEmptyText;
    payer.txtPhone = gEmptyText;
    payer.cboType = QStringLiteral("Type (For W2 Only)");
    payer.cboKind = QStringLiteral("Kind (For W3 Only)");
    payer.txtZip = QStringLiteral("ZIP");
    payer.cboState = QStringLiteral("ST");
    payer.cboCountry = QStringLiteral("UNITED STATES");
    payer.cboProvince = gEmptyText;
    payer.txtCanadaPostal = gEmptyText;
    payer.txtLocale = gEmptyText;
    payer.txtPostal = gEmptyText;
    payer.txtOfficeCode = gEmptyText;
    payer.lblCountryCode = QStringLiteral("US");
    payer.lblCountryName = QStringLiteral("UNITED STATES");
    payer.lblPayerName = gEmptyText;
    payer.chkSelComp = false;
    // The payer number survives the clearing when the payer screen was opened from a form.
    if (!payerEditFromForm)
        payer.lblCo = gEmptyText;
}

// The marks are set after the clearing and are the exact reverse of those in MarkCompanyLoaded;
// the duplicate tests and SaveNewCompany rely on the pair being switched together.
void StartNewCompany(PayerRecord& payer, bool payerEditFromForm)
{
    ClearCompanyFields(payer, payerEditFromForm);
    payer.chkNewRec = 1;
    payer.chkChgMade = 0;
}

void MarkCompanyLoaded(PayerRecord& payer)
{
    payer.chkChgMade = 1;
    payer.chkNewRec = 0;
}

// The overview's payer is used unless the edit came from a form; then the navigator's payer is
// used, unless the master flag is set as well, which gives "0".
QString PayerNumberToLoad(bool payerEditFromForm, bool payerEditFromMaster, const QString& overviewPayerID,
                          const QString& navigatorCompID)
{
    if (!payerEditFromForm)
        return overviewPayerID;
    if (!payerEditFromMaster)
        return navigatorCompID;
    return QStringLiteral("0");
}

// Returns true only when a row was found and copied. A payer number that is no whole number, or a
// failed read, ends the call before the new-or-stored marks are touched.
bool LoadCurrentCompany(DBObj& db, PayerRecord& payer, const QString& payerNumber)
{
    // The number goes into the query as an integer parameter, so text that is not a whole number
    // never reaches the database.
    const std::optional<qint64> number = wholeNumber(payerNumber);
    if (!number)
        return false;
    bool loaded = false;
    RecordSet snap;
    try {
        if (!db.OpenSnap(snap, QStringLiteral("SELECT * FROM Company WHERE COMPANYID = ? ORDER BY Name"), {*number}))
            return false;
        if (!snap.IsEOF()) {
            // Loaded into a copy first, so a failure part-way leaves the screen's values.
            PayerRecord loadedPayer = payer;
            LoadCompanyFields(snap, loadedPayer);
            payer = loadedPayer;
            loaded = true;
        }
        db.CloseSnap(snap);
    } catch (const DbError&) {
        return false;
    }
    MarkCompanyLoaded(payer);
    return loaded;
}

// Takes the row the record set stands on, so the caller must have checked that there is one.
void LoadCompanyFields(const RecordSet& row, PayerRecord& payer)
{
    payer.txtCoName = loadedText(row, QStringLiteral("Name"));
    payer.txtName2 = loadedText(row, QStringLiteral("Name2"));
    payer.txtTIN = loadedText(row, QStringLiteral("Comp_ID"));
    payer.txtSSN = loadedText(row, QStringLiteral("E_SSN"));
    payer.txtAddress1 = loadedText(row, QStringLiteral("Address1"));
    payer.txtAddress2 = loadedText(row, QStringLiteral("Address2"));
    payer.txtCity = loadedText(row, QStringLiteral("City"));
    payer.cboState = loadedText(row, QStringLiteral("State"));
    payer.txtZip = loadedText(row, QStringLiteral("Zip"));
    payer.txtForeignProvince = loadedText(row, QStringLiteral("Province"));
    payer.txtPostal = loadedText(row, QStringLiteral("POSTALCODE"));
    payer.lblCountryCode = loadedText(row, QStringLiteral("COUNTRYCODE"));
    payer.lblCountryName = loadedText(row, QStringLiteral("COUNTRYNAME"));
    payer.txtOfficeCode = loadedText(row, QStringLiteral("OFFICECODE"));
    payer.txtContactName = loadedText(row, QStringLiteral("CONTACTNAME"));
    payer.txtEmail = loadedText(row, QStringLiteral("EMAIL"));
    payer.txtPhone = loadedText(row, QStringLiteral("Telephone"));
    payer.cboType = loadedText(row, QStringLiteral("Type"));
    payer.cboKind = loadedText(row, QStringLiteral("Kind"));
    // The writes store true as -1, so the test is for any value other than 0, not for 1.
    payer.chkSelComp = row.Value(QStringLiteral("SelComp")).toLongLong() != 0;
    payer.lblCo = row.Value(QStringLiteral("CompanyID")).toString() + gEmptyText;

    // Set for a United States address first, and replaced below for any other country.
    payer.Label8 = QStringLiteral("City, State, Zip code:");
    // One Province column serves two boxes: code "CA" sends it to the province combo, and another
    // code, such as "DE", to the free-text locale box. An empty country code also takes this
    // foreign branch.
    if (payer.lblCountryCode != QLatin1String("US")) {
        if (payer.lblCountryCode == QLatin1String("CA"))
            payer.cboProvince = payer.txtForeignProvince;
        else
            payer.txtLocale = payer.txtForeignProvince;
        payer.Label8 = QStringLiteral("City, postal code:");
    } else {
        payer.cboCountry = QStringLiteral("UNITED STATES");
        payer.lblCountryCode = QStringLiteral("US");
        payer.lblCountryName = QStringLiteral("UNITED STATES");
    }
    // Remembers the name as stored. CheckDupCompanyName compares a stored payer by this name, not
    // by the one now in the name box.
    if (!payer.txtCoName.isEmpty())
        payer.lblPayerName = payer.txtCoName;
}

// Builds the record for an insert, with each text trimmed and already quoted. InsertCoRec
// therefore passes these texts on as they are; quoting them again there would alter them.
CompanyRec ReadCompanyFields(const PayerRecord& payer)
{
    // Trimming comes before quoting, so a box holding only blanks counts as empty in the
    // required-field checks.
    const auto text = [](const QString& value) { return QuoteForSql(value.trimmed()); };
    CompanyRec rec;
    const std::optional<double> number = VbVal(payer.lblCo);
    // The bound lies below the 64-bit limit of about 9.22e18, which keeps the cast defined; a
    // number outside it, or no number, leaves CompanyID as CompanyRec starts it. With the default
    // rounding mode nearbyint takes halves to the even neighbour, so 2.5 becomes 2 and 3.5 becomes
    // 4.
    if (number && std::isfinite(*number) && std::fabs(*number) < 9.0e18)
        rec.CompanyID = static_cast<qint64>(std::nearbyint(*number));
    // Fills just one of the two number fields. "APPLIED FOR" goes to E_SSN even when the EIN
    // option is chosen.
    if (payer.optEIN && payer.txtTIN != kAppliedFor)
        rec.Comp_ID = text(payer.txtTIN);
    else
        rec.E_SSN = text(payer.txtTIN);
    rec.Name = text(payer.txtCoName);
    rec.Name2 = text(payer.txtName2);
    rec.Address1 = text(payer.txtAddress1);
    rec.Address2 = text(payer.txtAddress2);
    rec.Telephone = text(payer.txtPhone);
    rec.City = text(payer.txtCity);
    rec.State = text(payer.cboState);
    rec.Zip = text(payer.txtZip);
    rec.Province = text(payer.cboProvince);
    rec.Locale = text(payer.txtLocale);
    rec.PostalCode = text(payer.txtPostal);
    rec.CountryCode = text(payer.lblCountryCode);
    rec.CountryName = text(payer.lblCountryName);
    rec.OfficeCode = text(payer.txtOfficeCode);
    rec.ContactName = text(payer.txtContactName);
    rec.Email = text(payer.txtEmail);
    rec.Type = text(payer.cboType);
    rec.Kind = text(payer.cboKind);
    rec.SelComp = payer.chkSelComp;
    return rec;
}

// True means that no collision was found. An empty name is refused outright, and a record with
// neither mark set passes without a query.
bool CheckDupCompanyName(DBObj& db, const PayerRecord& payer)
{
    if (payer.txtCoName.isEmpty())
        return false;
    const DupQuery query = dupQueryFor(payer);
    if (query == DupQuery::None)
        return true;
    // A stored payer collides with a payer of another name than the one it was loaded
    // with; a new payer with one of the same name.
    const bool stored = query == DupQuery::StoredPayer;
    const QString nameCondition = stored ? QStringLiteral("NAME <> ?") : QStringLiteral("NAME = ?");
    // Both the name and the other values are quoted as they were when stored; an unquoted value
    // could miss a row whose text the quoting had changed.
    const QString nameValue = QuoteForSql(stored ? payer.lblPayerName : payer.txtCoName);
    const QString name2 = QuoteForSql(payer.txtName2);
    const QString tin = QuoteForSql(payer.txtTIN);
    if (payer.optEIN)
        return findsNothing(db,
                            QStringLiteral("SELECT Name, Name2, COMP_ID FROM COMPANY WHERE ") + nameCondition
                                + QStringLiteral(" AND NAME2 = ? AND COMP_ID = ?"),
                            {nameValue, name2, tin});
    // With neither number option chosen there is no column to search, so the test passes.
    if (!payer.optSSN)
        return true;
    if (payer.txtTIN != kAppliedFor)
        return findsNothing(db,
                            QStringLiteral("SELECT Name, Name2, E_SSN FROM COMPANY WHERE ") + nameCondition
                                + QStringLiteral(" AND NAME2 = ? AND E_SSN = ?"),
                            {nameValue, name2, tin});
    return findsNothing(db,
                        QStringLiteral("SELECT Name, Name2 FROM COMPANY WHERE ") + nameCondition
                            + QStringLiteral(" AND NAME2 = ? AND E_SSN = ?"),
                        {nameValue, name2, kAppliedFor});
}

// True means the location code is free for this payer. The search combines the code with the
// payer's TIN, so the same code under another TIN is no collision.
bool CheckDupLocationCode(DBObj& db, const PayerRecord& payer)
{
    if (payer.txtCoName.isEmpty())
        return false;
    const DupQuery query = dupQueryFor(payer);
    if (query == DupQuery::None)
        return true;
    if (!payer.optEIN && !payer.optSSN)
        return true;
    // Needed for a new payer too, because the query leaves out the payer's own row by its number;
    // without a whole number in lblCo the answer is a refusal.
    const std::optional<qint64> number = wholeNumber(payer.lblCo);
    if (!number)
        return false;
    // The column name is chosen from two fixed texts and joined into the statement; values the
    // user typed go in as parameters only.
    const QString tinColumn = payer.optEIN ? QStringLiteral("COMP_ID") : QStringLiteral("E_SSN");
    QString sql = QStringLiteral("SELECT Name, OFFICECODE, ") + tinColumn + QStringLiteral(" FROM COMPANY WHERE ");
    QVariantList params;
    // A new payer collides only with one of the same name; a stored one with any.
    if (query == DupQuery::NewPayer) {
        sql += QStringLiteral("NAME = ? AND ");
        params.append(QuoteForSql(payer.txtCoName));
    }
    // The last condition keeps a stored payer from colliding with itself: payer 7 saved with its
    // code unchanged still matches its own row, which is left out. The parameters must follow the
    // order of the question marks, with the name first when it is present.
    sql += QStringLiteral("OFFICECODE = ? AND ") + tinColumn + QStringLiteral(" = ? AND COMPANYID <> ?");
    params << QuoteForSql(payer.txtOfficeCode) << QuoteForSql(payer.txtTIN) << *number;
    return findsNothing(db, sql, params);
}

namespace {

// A save that comes while a backup, a restore or another action holds the data file
// closed (a queued call, a timer) does nothing and says nothing: none of its look-ups
// can be answered, so none may be read as a payer that is there.
bool dataFileClosed(const DBObj& db)
{
    return !db.IsOpen();
}

// SaveCompData's duplicate tests, each refusal with its message.
bool compDataChecksPass(DBObj& db, Prompter& prompter, const PayerRecord& payer)
{
    // Comes before the tests because they report a failed look-up as a collision, which would show
    // the user a wrong message.
    if (dataFileClosed(db))
        return false;
    if (!CheckDupCompanyName(db, payer)) {
        inform(prompter, kDupNameMessage);
        return false;
    }
    if (!CheckDupLocationCode(db, payer)) {
        inform(prompter, kDupLocationMessage);
        return false;
    }
    return true;
}

// SaveCompData's update of the payer's row, without a message: false when the payer
// number is no whole number, the statement failed or it found no row (a payer deleted
// meanwhile). Throws DbError only when no data file is open.
bool writeCompData(DBObj& db, const PayerRecord& payer)
{
    const std::optional<qint64> number = wholeNumber(payer.lblCo);
    if (!number)
        return false;
    QStringList assignments;
    QVariantList params;
    // Adds a column and its value together, so the nth question mark always belongs to the nth
    // parameter. An assignment added outside this helper has to extend both lists.
    const auto set = [&](const QString& column, const QString& value) {
        assignments.append(column + QStringLiteral(" = ?"));
        params.append(QuoteForSql(value));
    };
    set(QStringLiteral("Name"), payer.txtCoName);
    set(QStringLiteral("Name2"), payer.txtName2);
    // Writes both number columns, so that changing from one kind to the other leaves no old number
    // behind. With neither option chosen and a text other than "APPLIED FOR", the statement leaves
    // both columns alone.
    if (payer.optEIN && payer.txtTIN != kAppliedFor) {
        set(QStringLiteral("Comp_ID"), payer.txtTIN);
        set(QStringLiteral("E_SSN"), QString());
    } else if (payer.txtTIN == kAppliedFor || payer.optSSN) {
        set(QStringLiteral("Comp_ID"), QString());
        set(QStringLiteral("E_SSN"), payer.txtTIN);
    }
    set(QStringLiteral("Address1"), payer.txtAddress1);
    set(QStringLiteral("Address2"), payer.txtAddress2);
    set(QStringLiteral("City"), payer.txtCity);
    set(QStringLiteral("State"), payer.cboState);
    set(QStringLiteral("Zip"), payer.txtZip);
    // The update goes by the country's name, where the load and the insert go by its code. The
    // comparison is exact: "CANADA" takes the province combo, while "FRANCE", like any other
    // foreign name, takes the locale box.
    const QString countryName = payer.lblCountryName.trimmed();
    if (countryName.isEmpty()) {
        set(QStringLiteral("Province"), QString());
        set(QStringLiteral("PostalCode"), QString());
    } else if (countryName == QLatin1String("CANADA")) {
        set(QStringLiteral("Province"), payer.cboProvince);
        set(QStringLiteral("PostalCode"), payer.txtPostal);
    } else if (countryName == QLatin1String("UNITED STATES")) {
        set(QStringLiteral("Province"), QString());
        set(QStringLiteral("PostalCode"), payer.txtPostal);
    } else {
        set(QStringLiteral("Province"), payer.txtLocale);
        set(QStringLiteral("PostalCode"), payer.txtPostal);
    }
    set(QStringLiteral("CountryCode"), payer.lblCountryCode);
    set(QStringLiteral("CountryName"), countryName);
    set(QStringLiteral("OfficeCode"), payer.txtOfficeCode);
    set(QStringLiteral("CONTACTNAME"), payer.txtContactName);
    set(QStringLiteral("Telephone"), payer.txtPhone);
    set(QStringLiteral("Fax"), QString());
    set(QStringLiteral("EMAIL"), payer.txtEmail);
    set(QStringLiteral("TYPE"), payer.cboType);
    set(QStringLiteral("Kind"), payer.cboKind);
    // SelComp is a number, so it bypasses the helper, which quotes text; true is stored as -1.
    assignments.append(QStringLiteral("SelComp = ?"));
    params.append(payer.chkSelComp ? -1 : 0);
    // Has to be the last parameter, since it answers the question mark of the WHERE clause behind
    // all the assignments.
    params.append(*number);

    const QString sql = QStringLiteral("UPDATE Company SET ") + assignments.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE CompanyID = ?");
    // A payer deleted meanwhile has no row to update: that is no save either.
    return db.Execute(sql, params, QStringLiteral("SaveCompData")) == 0 && db.GetNumberOfRowsAffected() > 0;
}

} // namespace

// Updates the payer's own row only; SaveCompDataAndForms is the variant that also carries the
// change into the forms.
bool SaveCompData(DBObj& db, Prompter& prompter, const PayerRecord& payer)
{
    if (!compDataChecksPass(db, prompter, payer))
        return false;
    // A false result from the lambda makes the outcome a failure, just as an error in the
    // statement does.
    const WorkOutcome written = RunUnitOfWork(db, [&] { return writeCompData(db, payer); });
    if (!written) {
        notDone(prompter, kUpdateFailedMessage, written.reason);
        return false;
    }
    return true;
}

// Runs the row update and the copy into the forms as one unit, so that the payer and its forms
// cannot end up with different data.
bool SaveCompDataAndForms(DBObj& db, Prompter& prompter, PayerRecord& payer)
{
    if (!compDataChecksPass(db, prompter, payer))
        return false;
    // Collects the copy's result outside the record, so the screen's value changes only once the
    // whole unit has succeeded.
    bool tinBoxFreed = false;
    // The && skips the copy when the payer's row could not be updated.
    const WorkOutcome written =
        RunUnitOfWork(db, [&] { return writeCompData(db, payer) && CopyCompanyIntoForms(db, payer, tinBoxFreed); });
    // Said only now: no message waits on the user while the transaction is open.
    if (!written) {
        notDone(prompter, kUpdateFailedMessage, written.reason);
        return false;
    }
    if (tinBoxFreed)
        payer.txtTINEnabled = true;
    return true;
}

// Validates and inserts a new payer. The record's lblCo must already hold its number: the location
// test needs it, and ReadCompanyFields takes CompanyID from it. The checks stop at the first
// failure, so the user sees one message at a time, and rec is altered once they have passed.
bool InsertCoRec(DBObj& db, Prompter& prompter, PayerRecord& payer, CompanyRec& rec)
{
    if (dataFileClosed(db))
        return false;
    if (!CheckDupLocationCode(db, payer)) {
        inform(prompter, kDupLocationMessage);
        return false;
    }
    // Used for missing or incomplete entries: besides the message it sets Timer1, which the
    // location-code refusal above does not.
    const auto refuse = [&](const QString& message) {
        inform(prompter, message);
        payer.Timer1 = true;
        return false;
    };
    // A reference into rec; the clearing below leaves CountryCode alone, so it stays valid for the
    // later branches.
    const QString& code = rec.CountryCode;
    // "City" is the prompt that ClearCompanyFields puts in the box, so it counts as not filled in;
    // "ZIP" is treated the same way for a United States address.
    if (rec.City.isEmpty() || rec.City == QLatin1String("City") || rec.Address1.isEmpty())
        return refuse(kAddressMessage);
    if (code == QLatin1String("US") && (rec.Zip.isEmpty() || rec.State.isEmpty() || rec.Zip == QLatin1String("ZIP")))
        return refuse(kAddressMessage);
    // This check asks for the province; the general one after it would ask a Canadian payer for
    // the postal code alone.
    if (code == QLatin1String("CA") && (rec.PostalCode.isEmpty() || rec.Province.isEmpty()))
        return refuse(kAddressMessage);
    // A postal code is required outside the United States, except for Hong Kong.
    if (code != QLatin1String("HK") && code != QLatin1String("US") && rec.PostalCode.isEmpty())
        return refuse(kAddressMessage);
    // Only the length is tested: "(555) 123-4567" has 14 characters and passes, "555-123-4567" has
    // 12 and is refused. The rule holds for every country.
    if (rec.Telephone.isEmpty() || rec.Telephone.size() != kTelephoneLength)
        return refuse(kTelephoneMessage);
    // "APPLIED FOR" satisfies this, because it was placed in E_SSN.
    if (rec.Comp_ID.isEmpty() && rec.E_SSN.isEmpty())
        return refuse(kTinMessage);
    if (rec.ContactName.isEmpty())
        return refuse(kContactMessage);

    // The table has one Province column for two fields of rec, so the value to store is chosen
    // here by country; for the United States it stays empty.
    QString province;
    if (code == QLatin1String("US")) {
        rec.Province.clear();
        rec.Locale.clear();
        rec.PostalCode.clear();
    } else if (code == QLatin1String("CA")) {
        // Empties the fields that do not belong to this kind of address, so that text left from an
        // earlier country choice is not stored.
        rec.State.clear();
        rec.Zip.clear();
        rec.Locale.clear();
        province = rec.Province;
    } else {
        rec.Province.clear();
        rec.State.clear();
        rec.Zip.clear();
        province = rec.Locale;
    }

    const QString sql = QStringLiteral(
        "INSERT INTO Company (COMPANYID, Comp_ID, E_SSN, Name, Name2, OfficeCode, Address1, Address2, Telephone, "
        "Fax, City, State, Zip, Province, PostalCode, CountryCode, CountryName, CONTACTNAME, Email, Type, Kind, "
        "SelComp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Matched to the column list by position alone, so a new column needs its name, its question
    // mark and its value at the same place in all three. The empty text between Telephone and City
    // is the Fax column.
    const QVariantList params = {rec.CompanyID, rec.Comp_ID,     rec.E_SSN,       rec.Name,        rec.Name2,
                                 rec.OfficeCode, rec.Address1,   rec.Address2,    rec.Telephone,   QString(),
                                 rec.City,       rec.State,      rec.Zip,         province,        rec.PostalCode,
                                 rec.CountryCode, rec.CountryName, rec.ContactName, rec.Email,     rec.Type,
                                 rec.Kind,       rec.SelComp ? -1 : 0};
    // Zero from Execute means success. The message about a failure is shown after the unit has
    // ended, so the data file is not held while the user reads it.
    const WorkOutcome inserted =
        RunUnitOfWork(db, [&] { return db.Execute(sql, params, QStringLiteral("InsertCoRec")) == 0; });
    if (!inserted) {
        notDone(prompter, kInsertFailedMessage, inserted.reason);
        return false;
    }
    return true;
}

// Takes a payer from the screen to its first stored row. On a refusal the marks stay as they were,
// so the next attempt is still treated as a new payer.
bool SaveNewCompany(DBObj& db, Prompter& prompter, PayerRecord& payer)
{
    // A working copy: what InsertCoRec empties in it does not disappear from the boxes of the
    // screen.
    CompanyRec rec = ReadCompanyFields(payer);
    if (!InsertCoRec(db, prompter, payer, rec))
        return false;
    // From here the payer counts as stored, so the next duplicate tests use the stored-payer
    // queries.
    payer.chkChgMade = 1;
    payer.chkNewRec = 0;
    return true;
}
