/*
 * Runs the payer save, load and check functions against a real COMPANY table and compares returned
 * values, stored columns and the prompts a user would see. Table-driven cases start from a known
 * payer record, apply one change, call the function and then restore the rows so that the next
 * case starts alike. The PayerRecord stands in for the screen: its chkNewRec and chkChgMade flags
 * tell a new payer (1 and 0) from a stored one (0 and 1), and the functions switch them. Most
 * tests share the database and prompter of the fixture; the PayerRecordFields tests need neither,
 * as they work on the record alone.
 */
#include <QString>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "modCompany.h"

namespace {

const QString kTitle = QStringLiteral("Payer Data");
// Expected prompts are written as title, bar, text, the form shown() returns. Comparing whole
// lists therefore checks the title, the wording and the number of prompts together.
const QString kAddress = QStringLiteral("Payer Data|Please enter full address for the payer.");
const QString kTelephone = QStringLiteral("Payer Data|Please enter telephone for the payer.");
const QString kTin = QStringLiteral("Payer Data|Please enter either Federal ID or SSN for the payer.");
const QString kContact = QStringLiteral("Payer Data|Contact Name is required.");
// The comparison is exact, so the space before the line break belongs to the expected text.
const QString kLocation = QStringLiteral("Payer Data|This location code is associated with another payer. \r\n"
                                         "Please choose a different location code.");
const QString kDupName = QStringLiteral("Payer Data|Please enter correct Payer TIN and Name.");

using Change = std::function<void(PayerRecord&)>;

// Turns a US payer into a Canadian one by changing only country, province and postal code. State
// and ZIP keep their US values, which lets the insert test show that they are dropped from the
// stored row.
void canadian(PayerRecord& payer)
{
    payer.lblCountryCode = QStringLiteral("CA");
    payer.lblCountryName = QStringLiteral("CANADA");
    payer.cboProvince = QStringLiteral("ON");
    payer.txtPostal = QStringLiteral("K1A 0B1");
}

// Other countries carry their region in txtLocale, not in cboProvince. An empty postal argument
// gives the case without a postal code.
void foreign(PayerRecord& payer, const QString& code, const QString& name, const QString& postal)
{
    payer.lblCountryCode = code;
    payer.lblCountryName = name;
    payer.txtLocale = QStringLiteral("Region");
    payer.txtPostal = postal;
}

// Adds to the data file fixture a ready-made edited payer and a reader for single COMPANY rows.
class PayerRecords : public PayerDataFile {
protected:
    // The screen values of payer 1, stored as newUsPayer, with its street line changed.
    static PayerRecord storedPayerEdited()
    {
        PayerRecord payer = newUsPayer();
        // These two flags put the record in the stored mode; newUsPayer() delivers it in the new
        // mode, with 1 and 0.
        payer.chkNewRec = 0;
        payer.chkChgMade = 1;
        payer.lblCo = QStringLiteral("1");
        // The label holds the name as last loaded. Equal to the name box, it makes this edit a
        // change of address and not a rename.
        payer.lblPayerName = payer.txtCoName;
        payer.txtAddress1 = QStringLiteral("2 New Road");
        return payer;
    }

    // The column list is pasted into the statement as it stands, so it must be a literal list of
    // column names; the id is bound. The values come back in the order of that list.
    QVariantList storedRow(qint64 id, const QString& columns)
    {
        const QList<QVariantList> found =
            rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM COMPANY WHERE COMPANYID = ?"), {id});
        // A missing row gives an empty list, which fails a comparison with expected values,
        // whereas first() on an empty list is not allowed.
        return found.isEmpty() ? QVariantList() : found.first();
    }
};

// The checks a new payer passes before it is inserted, and what the row then holds.
TEST_F(PayerRecords, InsertCoRecChecksTheNewPayer)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"), {}, QStringLiteral("0001"),
             QStringLiteral("West"));
    // One change to a valid new payer and its expected outcome. An empty message means the insert
    // succeeds, and only then is the stored list compared.
    struct Case {
        const char* what;
        Change change;
        QString message;          // empty: inserted
        bool blink;
        QVariantList stored;      // State, Zip, Province, PostalCode of the inserted row
    };
    const QList<Case> cases = {
        {"US payer, same name and TIN as another but its own location code", [](PayerRecord&) {}, {}, false,
         {"IL", "62701", "", ""}},
        {"US payer keeps no foreign fields",
         [](PayerRecord& p) {
             // Foreign values left in the boxes of a US payer must not reach the row: Province and
             // PostalCode are expected empty although all three boxes are filled.
             p.cboProvince = QStringLiteral("ON");
             p.txtLocale = QStringLiteral("Region");
             p.txtPostal = QStringLiteral("99999");
         },
         {}, false, {"IL", "62701", "", ""}},
        {"city placeholder", [](PayerRecord& p) { p.txtCity = QStringLiteral("City"); }, kAddress, true, {}},
        {"city blank", [](PayerRecord& p) { p.txtCity = QStringLiteral("  "); }, kAddress, true, {}},
        {"no first address line", [](PayerRecord& p) { p.txtAddress1.clear(); }, kAddress, true, {}},
        {"US ZIP placeholder", [](PayerRecord& p) { p.txtZip = QStringLiteral("ZIP"); }, kAddress, true, {}},
        {"US state missing", [](PayerRecord& p) { p.cboState.clear(); }, kAddress, true, {}},
        {"Canadian payer", canadian, {}, false, {"", "", "ON", "K1A 0B1"}},
        {"Canadian payer without province",
         [](PayerRecord& p) {
             // The Canadian values go in first and one is then cleared; the other way round,
             // canadian() would fill the cleared box again.
             canadian(p);
             p.cboProvince.clear();
         },
         kAddress, true, {}},
        {"Canadian payer without postal code",
         [](PayerRecord& p) {
             canadian(p);
             p.txtPostal.clear();
         },
         kAddress, true, {}},
        {"Hong Kong payer without postal code",
         [](PayerRecord& p) { foreign(p, QStringLiteral("HK"), QStringLiteral("HONG KONG"), {}); }, {}, false,
         {"", "", "Region", ""}},
        {"other foreign payer",
         [](PayerRecord& p) { foreign(p, QStringLiteral("FR"), QStringLiteral("FRANCE"), QStringLiteral("75001")); },
         {}, false, {"", "", "Region", "75001"}},
        {"other foreign payer without postal code",
         [](PayerRecord& p) { foreign(p, QStringLiteral("FR"), QStringLiteral("FRANCE"), {}); }, kAddress, true, {}},
        {"telephone of 13 characters", [](PayerRecord& p) { p.txtPhone = QStringLiteral("(555) 123-456"); },
         kTelephone, true, {}},
        {"telephone of 15 characters", [](PayerRecord& p) { p.txtPhone = QStringLiteral("(555) 123-45678"); },
         kTelephone, true, {}},
        {"no telephone", [](PayerRecord& p) { p.txtPhone.clear(); }, kTelephone, true, {}},
        {"no TIN", [](PayerRecord& p) { p.txtTIN.clear(); }, kTin, true, {}},
        {"no contact", [](PayerRecord& p) { p.txtContactName = QStringLiteral(" "); }, kContact, true, {}},
        {"same name, location code and TIN as another payer",
         [](PayerRecord& p) { p.txtOfficeCode = QStringLiteral("0001"); }, kLocation, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Prompts pile up in the prompter, so a message from the previous case would otherwise be
        // counted here.
        prompter.shown.clear();
        PayerRecord payer = newUsPayer();
        // Payer 1 has the same name and TIN with location code 0001, so the default here must
        // differ for the insert to pass. It is set before the change so that the last case can put
        // 0001 back and provoke the clash.
        payer.txtOfficeCode = QStringLiteral("0002");
        c.change(payer);

        const bool inserted = SaveNewCompany(db, prompter, payer);

        EXPECT_EQ(inserted, c.message.isEmpty());
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Timer1 is set when a box is missing or malformed, but not when the location code
        // clashes: that refusal expects a message with no blinking.
        EXPECT_EQ(payer.Timer1, c.blink);
        // The inserted row is expected under id 5, although only payer 1 is stored beforehand. A
        // refused payer must leave no such row.
        EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("COMPANYID = 5")), inserted ? 1 : 0);
        if (inserted) {
            EXPECT_EQ(storedRow(5, QStringLiteral("State, Zip, Province, PostalCode")), c.stored);
            // A successful insert turns the record into a stored payer, so a following save is an
            // update. After a refusal the flags stay at 1 and 0 and the user can correct the entry
            // and try again.
            EXPECT_EQ(payer.chkChgMade, 1);
            EXPECT_EQ(payer.chkNewRec, 0);
        } else {
            EXPECT_EQ(payer.chkNewRec, 1);
            EXPECT_EQ(payer.chkChgMade, 0);
        }
        if (!prompter.shown.isEmpty()) {
            EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Information);
        }
        // Frees id 5 for the next case and removes a payer that would otherwise take part in its
        // duplicate look-up. After a refusal it deletes nothing.
        exec(QStringLiteral("DELETE FROM COMPANY WHERE COMPANYID = 5"));
    }
}

// Comp_ID receives the trimmed TIN only if EIN is chosen and the text is not "APPLIED FOR". In the
// other cases it stays empty and the text goes to E_SSN, even an EIN-shaped one when neither kind
// is chosen.
TEST(PayerRecordFields, ReadCompanyFieldsSortsTheTinAndTrimsAndQuotes)
{
    struct Case {
        bool ein;
        bool ssn;
        QString tin;
        QString compId;
        QString eSsn;
    };
    const QList<Case> cases = {
        {true, false, QStringLiteral(" 12-3456789 "), QStringLiteral("12-3456789"), {}},
        {true, false, QStringLiteral("APPLIED FOR"), {}, QStringLiteral("APPLIED FOR")},
        {false, true, QStringLiteral("123-45-6789"), {}, QStringLiteral("123-45-6789")},
        {false, true, QStringLiteral("APPLIED FOR"), {}, QStringLiteral("APPLIED FOR")},
        {false, false, QStringLiteral("12-3456789"), {}, QStringLiteral("12-3456789")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tin.toStdString());
        PayerRecord payer;
        payer.optEIN = c.ein;
        payer.optSSN = c.ssn;
        payer.txtTIN = c.tin;
        const CompanyRec rec = ReadCompanyFields(payer);
        EXPECT_EQ(rec.Comp_ID, c.compId);
        EXPECT_EQ(rec.E_SSN, c.eSsn);
    }

    PayerRecord payer;
    // Outer blanks are trimmed, inner text is kept and both apostrophes become double quotes, not
    // just the first one.
    payer.txtCoName = QStringLiteral("  O'Brien's  ");
    payer.txtEmail = QStringLiteral("o'b@example.com");
    // The id is read from the leading digits, so "12abc" gives 12, and an empty label gives 0
    // instead of failing.
    payer.lblCo = QStringLiteral("12abc");
    const CompanyRec rec = ReadCompanyFields(payer);
    EXPECT_EQ(rec.Name, QStringLiteral("O\"Brien\"s"));
    EXPECT_EQ(rec.Email, QStringLiteral("o\"b@example.com"));
    EXPECT_EQ(rec.CompanyID, 12);
    payer.lblCo.clear();
    EXPECT_EQ(ReadCompanyFields(payer).CompanyID, 0);
    // 40000 is above 32767, so the id must not pass through a 16-bit integer on its way.
    payer.lblCo = QStringLiteral("40000");
    EXPECT_EQ(ReadCompanyFields(payer).CompanyID, 40000);
}

// A new payer collides with a stored payer of the same name, second name line and TIN.
TEST_F(PayerRecords, CheckDupCompanyNameForANewPayer)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"), {}, QStringLiteral("0001"),
             QStringLiteral("West"));
    addPayer(2, QStringLiteral("Beta"), {}, QStringLiteral("123-45-6789"));
    addPayer(3, QStringLiteral("Gamma"), {}, QStringLiteral("APPLIED FOR"));
    const auto ssnPayer = [](const QString& name, const QString& tin) {
        // Captures by value because the returned function runs in the loop below, after the
        // temporary strings passed as name and tin are gone. Capturing by reference would leave it
        // with dangling references.
        return [=](PayerRecord& p) {
            p.optEIN = false;
            p.optSSN = true;
            p.txtCoName = name;
            p.txtName2.clear();
            p.txtTIN = tin;
        };
    };
    // The flag passes is the return value itself: true means no collision was found, false means
    // the name is refused.
    struct Case {
        const char* what;
        Change change;
        bool passes;
    };
    // The unchanged payer is refused here, yet SaveNewCompany inserts the same name and TIN under
    // a different location code. This check by itself is thus stricter than the insert.
    const QList<Case> cases = {
        {"same name, second line and EIN", [](PayerRecord&) {}, false},
        {"same name in other letter case", [](PayerRecord& p) { p.txtCoName = QStringLiteral("ACME HOLDINGS"); },
         false},
        {"another second line", [](PayerRecord& p) { p.txtName2 = QStringLiteral("East"); }, true},
        {"another EIN", [](PayerRecord& p) { p.txtTIN = QStringLiteral("98-7654321"); }, true},
        {"same name and SSN", ssnPayer(QStringLiteral("Beta"), QStringLiteral("123-45-6789")), false},
        {"same name, TIN applied for", ssnPayer(QStringLiteral("Gamma"), QStringLiteral("APPLIED FOR")), false},
        {"other name, TIN applied for", ssnPayer(QStringLiteral("Delta"), QStringLiteral("APPLIED FOR")), true},
        {"empty name", [](PayerRecord& p) { p.txtCoName.clear(); }, false},
        {"neither mode",
         [](PayerRecord& p) {
             // With both flags at 0 the record is neither new nor stored, and the check passes
             // even though name, second line and EIN all match payer 1.
             p.chkNewRec = 0;
             p.chkChgMade = 0;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayerRecord payer = newUsPayer();
        c.change(payer);
        EXPECT_EQ(CheckDupCompanyName(db, payer), c.passes);
    }
}

// Editing a payer: the save is refused for another payer of the same location code and
// TIN, or of another name with the same second line and TIN; nothing is written then.
TEST_F(PayerRecords, SaveCompDataRunsBothDuplicateTests)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"), {}, QStringLiteral("0001"),
             QStringLiteral("West"));
    PayerRecord loaded;
    ASSERT_TRUE(LoadCurrentCompany(db, loaded, QStringLiteral("1")));
    // Fixes the TIN kind for the edits below, so that the typed TIN counts as an EIN whatever the
    // load left chosen.
    loaded.optEIN = true;
    loaded.txtAddress1 = QStringLiteral("2 New Road");

    // The other* fields describe payer 2, stored with the TIN of payer 1; change alters the edited
    // payer 1 itself.
    struct Case {
        const char* what;
        QString otherName;
        QString otherName2;
        QString otherCode;
        Change change;
        QString message;    // empty: saved
    };
    // The location test looks at code and TIN alone, so "Zeta" with 0001 is refused despite its
    // different name and second line. The name test needs an equal second line and TIN: "Other
    // Name" with West is refused, with East it is saved.
    const QList<Case> cases = {
        {"another location of the same payer", QStringLiteral("Acme Holdings"), QStringLiteral("West"),
         QStringLiteral("0002"), [](PayerRecord&) {}, {}},
        {"another payer name on the same TIN", QStringLiteral("Other Name"), QStringLiteral("West"),
         QStringLiteral("0002"), [](PayerRecord&) {}, kDupName},
        {"another name with another second line", QStringLiteral("Other Name"), QStringLiteral("East"),
         QStringLiteral("0002"), [](PayerRecord&) {}, {}},
        {"the same location code and TIN, whatever the name", QStringLiteral("Zeta"), QStringLiteral("East"),
         QStringLiteral("0001"), [](PayerRecord&) {}, kLocation},
        {"an empty name box", QStringLiteral("Acme Holdings"), QStringLiteral("West"), QStringLiteral("0002"),
         [](PayerRecord& p) { p.txtCoName.clear(); }, kDupName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.shown.clear();
        // An earlier case that saved has left "2 New Road" in the row. Without this reset, a
        // refused case would find that address and look as if it had written it.
        exec(QStringLiteral("UPDATE COMPANY SET ADDRESS1 = '1 Main St' WHERE COMPANYID = 1"));
        addPayer(2, c.otherName, QStringLiteral("12-3456789"), {}, c.otherCode, c.otherName2);
        // Works on a copy, as the save and the change may alter the record and loaded has to serve
        // the next case as it was.
        PayerRecord payer = loaded;
        c.change(payer);

        EXPECT_EQ(SaveCompData(db, prompter, payer), c.message.isEmpty());
        EXPECT_EQ(shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(scalar(QStringLiteral("SELECT ADDRESS1 FROM COMPANY WHERE COMPANYID = 1")).toString(),
                  c.message.isEmpty() ? QStringLiteral("2 New Road") : QStringLiteral("1 Main St"));
        exec(QStringLiteral("DELETE FROM COMPANY WHERE COMPANYID = 2"));
    }
}

// An apostrophe typed in any box is stored as a double quote and shown again as an
// apostrophe, through an insert, a load, an update and a load.
TEST_F(PayerRecords, ApostrophesRoundTrip)
{
    PayerRecord typed = newUsPayer();
    typed.txtCoName = QStringLiteral("O'Brien's");
    typed.txtName2 = QStringLiteral("D'Arcy");
    typed.txtAddress1 = QStringLiteral("1 King's Road");
    typed.txtCity = QStringLiteral("Coeur d'Alene");
    typed.txtContactName = QStringLiteral("Pat O'Hara");
    typed.txtEmail = QStringLiteral("o'hara@example.com");
    // The insert gets a copy because it changes the record; typed stays as entered and is the
    // yardstick for the values loaded later.
    PayerRecord payer = typed;
    ASSERT_TRUE(SaveNewCompany(db, prompter, payer));
    EXPECT_EQ(storedRow(5, QStringLiteral("NAME, NAME2, ADDRESS1, CITY, CONTACTNAME, EMAIL")),
              (QVariantList{"O\"Brien\"s", "D\"Arcy", "1 King\"s Road", "Coeur d\"Alene", "Pat O\"Hara",
                            "o\"hara@example.com"}));

    PayerRecord loaded;
    ASSERT_TRUE(LoadCurrentCompany(db, loaded, QStringLiteral("5")));
    EXPECT_EQ(loaded.txtCoName, typed.txtCoName);
    EXPECT_EQ(loaded.txtName2, typed.txtName2);
    EXPECT_EQ(loaded.txtAddress1, typed.txtAddress1);
    EXPECT_EQ(loaded.txtCity, typed.txtCity);
    EXPECT_EQ(loaded.txtContactName, typed.txtContactName);
    EXPECT_EQ(loaded.txtEmail, typed.txtEmail);
    EXPECT_EQ(loaded.lblPayerName, typed.txtCoName);
    EXPECT_EQ(loaded.txtTIN, QStringLiteral("12-3456789"));
    EXPECT_EQ(loaded.lblCo, QStringLiteral("5"));
    EXPECT_EQ(loaded.chkChgMade, 1);

    loaded.optEIN = true;
    // lblPayerName still holds "O'Brien's" from the load, so this update is a rename as well as a
    // second pass through the quote conversion.
    loaded.txtCoName = QStringLiteral("Fitz'Gerald's");
    ASSERT_TRUE(SaveCompData(db, prompter, loaded));
    EXPECT_EQ(storedRow(5, QStringLiteral("NAME")), QVariantList{"Fitz\"Gerald\"s"});
    PayerRecord again;
    ASSERT_TRUE(LoadCurrentCompany(db, again, QStringLiteral("5")));
    EXPECT_EQ(again.txtCoName, QStringLiteral("Fitz'Gerald's"));
    EXPECT_EQ(again.txtCity, typed.txtCity);
    // Covers the insert and the update together: neither may have shown anything.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The address captions and region boxes after a load, by the stored country code.
TEST_F(PayerRecords, LoadCurrentCompanySetsTheAddressCaptions)
{
    // The code and name are variants so that a case can store NULL in both columns; the strings
    // are what the record must show after the load.
    struct Case {
        const char* what;
        QVariant code;
        QVariant name;
        QString label8;
        QString province;
        QString locale;
        QString countryName;
    };
    // The stored province ON ends up in cboProvince for CA, in txtLocale for HK or no country, and
    // in neither for US. With code US the name becomes UNITED STATES whatever was stored, here
    // USA.
    const QList<Case> cases = {
        {"Canada", "CA", "CANADA", "City, postal code:", "ON", "", "CANADA"},
        {"Hong Kong", "HK", "HONG KONG", "City, postal code:", "", "ON", "HONG KONG"},
        {"United States under another name", "US", "USA", "City, State, Zip code:", "", "", "UNITED STATES"},
        {"no country", QVariant(), QVariant(), "City, postal code:", "", "ON", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, PROVINCE, COUNTRYCODE, COUNTRYNAME, SELCOMP) "
                            "VALUES (7, 'ON', ?, ?, -1)"),
             {c.code, c.name});
        PayerRecord payer;
        // Starts in the new mode, so the flag checks below prove that the load switches it.
        payer.chkNewRec = 1;
        // Blanks around the id are accepted: " 7 " finds payer 7, and the label then holds "7".
        ASSERT_TRUE(LoadCurrentCompany(db, payer, QStringLiteral(" 7 ")));
        EXPECT_EQ(payer.Label8, c.label8);
        EXPECT_EQ(payer.txtForeignProvince, QStringLiteral("ON"));
        EXPECT_EQ(payer.cboProvince, c.province);
        EXPECT_EQ(payer.txtLocale, c.locale);
        EXPECT_EQ(payer.lblCountryName, c.countryName);
        // NAME was not given in the insert and is NULL; it must load as empty text. QString
        // compares null and empty strings as equal.
        EXPECT_EQ(payer.txtCoName, QString());
        EXPECT_EQ(payer.lblCo, QStringLiteral("7"));
        EXPECT_TRUE(payer.chkSelComp);
        EXPECT_EQ(payer.chkChgMade, 1);
        EXPECT_EQ(payer.chkNewRec, 0);
        exec(QStringLiteral("DELETE FROM COMPANY"));
    }

    // No row: the values stay, the mode becomes the stored one. No number: nothing changes.
    PayerRecord payer = newUsPayer();
    EXPECT_FALSE(LoadCurrentCompany(db, payer, QStringLiteral("99")));
    EXPECT_EQ(payer.txtCoName, QStringLiteral("Acme Holdings"));
    EXPECT_EQ(payer.chkChgMade, 1);
    PayerRecord untouched = newUsPayer();
    EXPECT_FALSE(LoadCurrentCompany(db, untouched, QString()));
    EXPECT_EQ(untouched.chkNewRec, 1);
    EXPECT_EQ(untouched.chkChgMade, 0);
}

// What the update writes into the region, postal code, TIN and flag columns.
TEST_F(PayerRecords, SaveCompDataWritesTheScreenAsItStands)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"));
    struct Case {
        QString countryName;
        QString province;
        QString postal;
    };
    const QList<Case> cases = {
        {QStringLiteral("CANADA"), QStringLiteral("ON"), QStringLiteral("K1A 0B1")},
        {QStringLiteral(" UNITED STATES "), {}, QStringLiteral("K1A 0B1")},
        {QStringLiteral("HONG KONG"), QStringLiteral("Region"), QStringLiteral("K1A 0B1")},
        {{}, {}, {}},
    };
    // No reset is needed between cases, since the update writes the compared columns anew and the
    // expected values replace those of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countryName.toStdString());
        PayerRecord payer = newUsPayer();
        payer.chkNewRec = 0;
        payer.chkChgMade = 1;
        payer.lblCo = QStringLiteral("1");
        payer.lblPayerName = payer.txtCoName;
        // Only the country name differs between the cases, so it alone decides what is written.
        // CANADA takes the province from cboProvince, HONG KONG takes it from txtLocale, UNITED
        // STATES writes none but keeps the postal code, and an empty name blanks both.
        payer.lblCountryName = c.countryName;
        payer.cboProvince = QStringLiteral("ON");
        payer.txtLocale = QStringLiteral("Region");
        payer.txtPostal = QStringLiteral("K1A 0B1");
        payer.chkSelComp = true;
        ASSERT_TRUE(SaveCompData(db, prompter, payer));
        // Unlike the insert, the update leaves State and ZIP filled for foreign payers too. The
        // country name is stored trimmed, and a ticked chkSelComp is stored as -1.
        EXPECT_EQ(storedRow(1, QStringLiteral("PROVINCE, POSTALCODE, STATE, ZIP, COUNTRYNAME, SELCOMP")),
                  (QVariantList{c.province, c.postal, "IL", "62701", c.countryName.trimmed(), -1}));
    }

    // With neither TIN kind chosen the TIN columns stay; "APPLIED FOR" goes into E_SSN.
    PayerRecord payer = newUsPayer();
    payer.chkNewRec = 0;
    payer.chkChgMade = 1;
    payer.lblCo = QStringLiteral("1");
    payer.lblPayerName = payer.txtCoName;
    payer.optEIN = false;
    payer.txtTIN = QStringLiteral("98-7654321");
    ASSERT_TRUE(SaveCompData(db, prompter, payer));
    // The typed 98-7654321 is ignored here, and the row keeps the EIN it had.
    EXPECT_EQ(storedRow(1, QStringLiteral("COMP_ID, E_SSN")), (QVariantList{"12-3456789", ""}));
    payer.optEIN = true;
    payer.txtTIN = QStringLiteral("APPLIED FOR");
    ASSERT_TRUE(SaveCompData(db, prompter, payer));
    // Moving the text to E_SSN also empties COMP_ID, so the old EIN does not remain beside it.
    EXPECT_EQ(storedRow(1, QStringLiteral("COMP_ID, E_SSN")), (QVariantList{"", "APPLIED FOR"}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A statement that fails, or an update that finds no row, is a failure the user is told
// of; nothing is written.
TEST_F(PayerRecords, FailedWritesAreReportedAsFailures)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"));
    PayerRecord payer = storedPayerEdited();
    // Five characters make the engine reject the statement itself, and its report is then appended
    // to the message.
    payer.txtOfficeCode = QStringLiteral("00001");    // longer than the column takes

    EXPECT_FALSE(SaveCompData(db, prompter, payer));
    const QString tooLong =
        QStringLiteral("\r\nThe database engine reports: CHECK constraint failed: Size:OFFICECODE (error 275).");
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("Payer Data|The payer could not be updated; nothing was saved.") + tooLong});
    EXPECT_EQ(storedRow(1, QStringLiteral("ADDRESS1")), QVariantList{"1 Main St"});
    // The failed statement also leaves an entry in SQLErrors.
    EXPECT_GT(count(QStringLiteral("SQLErrors")), 0);

    prompter.shown.clear();
    // The location code is valid again, so the missing row is the only cause of failure. An update
    // that matches no row is no engine error, hence the message without an engine report.
    payer.txtOfficeCode = QStringLiteral("0003");
    payer.lblCo = QStringLiteral("2");    // no such payer
    EXPECT_FALSE(SaveCompData(db, prompter, payer));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Payer Data|The payer could not be updated; nothing was saved.")});

    prompter.shown.clear();
    PayerRecord fresh = newUsPayer();
    // No stored code can have five characters, so the entry gets past the location test and fails
    // only at the insert.
    fresh.txtOfficeCode = QStringLiteral("00002");
    EXPECT_FALSE(SaveNewCompany(db, prompter, fresh));
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("Payer Data|The new payer could not be added; nothing was saved.") + tooLong});
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 1);
    // The record stays in the new mode; switching it despite the failure would make the next save
    // an update of a payer that does not exist.
    EXPECT_EQ(fresh.chkNewRec, 1);
    EXPECT_EQ(fresh.chkChgMade, 0);
}

// A save that comes while a backup or a restore holds the data file closed (a queued
// call, a timer) does nothing and shows nothing: no look-up that cannot be answered is
// read as a payer of that name or location code.
TEST_F(PayerRecords, ASaveWhileTheDataFileIsClosedDoesNothingAndSaysNothing)
{
    addPayer(1, QStringLiteral("Acme Holdings"), QStringLiteral("12-3456789"));
    PayerRecord stored = storedPayerEdited();
    PayerRecord fresh = newUsPayer();
    fresh.optEIN = false;
    fresh.optSSN = true;
    // Payer 1 has another TIN, so a duplicate message could come only from a look-up that got no
    // answer.
    fresh.txtTIN = QStringLiteral("234-56-7890");

    db.CloseDB();
    EXPECT_FALSE(SaveCompData(db, prompter, stored));
    EXPECT_FALSE(SaveCompDataAndForms(db, prompter, stored));
    EXPECT_FALSE(SaveNewCompany(db, prompter, fresh));
    // One check covers the three calls above: none of them may have shown a prompt.
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(fresh.chkNewRec, 1);

    db.DatabaseName(path);
    // The rows can be read only with the file open again; they must be as they were before the
    // close.
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(storedRow(1, QStringLiteral("ADDRESS1")), QVariantList{"1 Main St"});
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 1);
}

// Clearing with true keeps the payer's id while the boxes go back to their placeholders; starting
// a new payer then drops the id and sets the new mode.
TEST(PayerRecordFields, ClearAndStartNewCompany)
{
    PayerRecord payer = PayerDataFile::newUsPayer();
    payer.lblCo = QStringLiteral("3");
    payer.chkSelComp = true;
    ClearCompanyFields(payer, true);
    EXPECT_EQ(payer.lblCo, QStringLiteral("3"));
    // "City" and "ZIP" are the same placeholders that the insert refuses as a missing address, so
    // a cleared screen cannot be saved as it is.
    EXPECT_EQ(payer.txtCity, QStringLiteral("City"));
    EXPECT_EQ(payer.txtZip, QStringLiteral("ZIP"));
    EXPECT_EQ(payer.cboState, QStringLiteral("ST"));
    EXPECT_EQ(payer.cboType, QStringLiteral("Type (For W2 Only)"));
    EXPECT_EQ(payer.cboKind, QStringLiteral("Kind (For W3 Only)"));
    EXPECT_EQ(payer.cboCountry, QStringLiteral("UNITED STATES"));
    EXPECT_EQ(payer.lblCountryCode, QStringLiteral("US"));
    EXPECT_EQ(payer.txtCoName, QString());
    EXPECT_FALSE(payer.chkSelComp);
    StartNewCompany(payer, false);
    EXPECT_EQ(payer.lblCo, QString());
    EXPECT_EQ(payer.chkNewRec, 1);
    EXPECT_EQ(payer.chkChgMade, 0);
}

} // namespace
