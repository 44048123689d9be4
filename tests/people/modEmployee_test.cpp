/*
 * Runs CheckTINformat, CountDupPerson, CountDupPersonOther and LookupTIN against rows that each
 * test inserts itself. The fixture builds PERSON rows and a filled-in new recipient; a test then
 * calls one of the functions and compares the stored CHKSSN flags, the answer or the fields of the
 * RecipientRecord. The inherited db and prompter are shared by the inserts, the calls and the
 * checks, so rows have to be in place before the call. Most tests also use the prompter to prove
 * that no message was shown.
 */
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "RecipientRecord.h"
#include "modEmployee.h"

namespace {

// Both constants hold nine digits, so only the place of the dashes, 3-2-4 against 2-7, tells one
// layout from the other.
const QString kSsn = QStringLiteral("123-45-6789");
const QString kEin = QStringLiteral("12-3456789");

class RecipientModule : public PayerDataFile {
protected:
    // Recipient numbers count within a payer: the tests store a number 1 for payer 1 and another
    // for payer 2, so a row is identified by payer and number together.
    void addPerson(qint64 payer, qint64 persId, const QString& tin, const QVariantMap& values = {})
    {
        QVariantMap row = values;
        // The keys go in after the caller's values because insert replaces an existing entry; a
        // COMPANYID, PersID or SSN passed in values would lose to the arguments.
        row.insert(QStringLiteral("COMPANYID"), payer);
        row.insert(QStringLiteral("PersID"), persId);
        row.insert(QStringLiteral("SSN"), tin);
        insertRow(QStringLiteral("PERSON"), row);
    }

    // The screen of a new recipient of payer 1 whose TIN was just typed.
    static RecipientRecord newRecipient(const QString& tin)
    {
        RecipientRecord r;
        r.txtCompanyID = QStringLiteral("1");
        r.txtSSN = tin;
        // City, state and ZIP are placeholders that no stored row contains. A test can therefore
        // tell a box that a lookup filled from one it left alone. txtPersID stays unset, which is
        // how a recipient without a number looks.
        r.txtCity = QStringLiteral("City");
        r.cboState = QStringLiteral("ST");
        r.txtZip = QStringLiteral("ZIP");
        r.cboCountry = QStringLiteral("UNITED STATES");
        r.txtCountryCode = QStringLiteral("US");
        r.txtCountryName = QStringLiteral("UNITED STATES");
        return r;
    }

    QVariantList flags(qint64 payer)
    {
        QVariantList values;
        // The order by PersID makes position n of the answer belong to the nth recipient, so tests
        // can compare the flags with a plain list.
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT CHKSSN FROM PERSON WHERE COMPANYID = ? ORDER BY PersID"), {payer}))
            values.append(row.first());
        return values;
    }
};

// The layout flag follows the TIN of each recipient of the payer; a TIN without dashes
// and every other payer's recipients keep theirs.
TEST_F(RecipientModule, CheckTINformatSetsTheFlagOfThePayersRecipients)
{
    // Payer 1's flags are expected to go from 0 to -1 for the 3-2-4 layout, from -1 to 0 for the
    // 2-7 layout and from -1 to 0 for the text, while the last row starts and ends at 0.
    addPerson(1, 1, kSsn, {{QStringLiteral("CHKSSN"), 0}});
    addPerson(1, 2, kEin, {{QStringLiteral("CHKSSN"), -1}});
    addPerson(1, 3, QStringLiteral("APPLIED FOR"), {{QStringLiteral("CHKSSN"), -1}});
    addPerson(1, 4, QStringLiteral("123456789"), {{QStringLiteral("CHKSSN"), 0}});
    // Payer 2's flags start as the opposite of what payer 1's rows with the same TINs end with, so
    // an update that ignored the payer would turn {0, -1} into {-1, 0}.
    addPerson(2, 1, kSsn, {{QStringLiteral("CHKSSN"), 0}});
    addPerson(2, 2, kEin, {{QStringLiteral("CHKSSN"), -1}});

    ASSERT_TRUE(CheckTINformat(db, prompter, newRecipient(kSsn)));

    EXPECT_EQ(flags(1), (QVariantList{-1, 0, 0, 0}));
    EXPECT_EQ(flags(2), (QVariantList{0, -1}));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(RecipientModule, CheckTINformatChangesNothingWhenAStatementFails)
{
    addPerson(1, 1, kSsn, {{QStringLiteral("CHKSSN"), 0}});
    addPerson(1, 2, kEin, {{QStringLiteral("CHKSSN"), -1}});
    // The trigger refuses only a flag other than 0. Clearing the second recipient's flag would
    // pass while setting the first one's fails, so the unchanged {0, -1} below also shows that no
    // half of the work is left behind.
    exec(QStringLiteral("CREATE TRIGGER refuseSsnFlag BEFORE UPDATE OF CHKSSN ON PERSON WHEN NEW.CHKSSN <> 0 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    EXPECT_FALSE(CheckTINformat(db, prompter, newRecipient(kSsn)));

    EXPECT_EQ(flags(1), (QVariantList{0, -1}));
    // Comparing the whole list demands exactly one message. The word "refused" is the trigger's
    // own text, which shows that the engine's reason reaches the user.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|The recipients' TIN types could not be updated; "
                                                  "nothing was changed.\r\nThe database engine reports: refused "
                                                  "(error 1811).")});
}

// A duplicate is a recipient of the same payer with the same TIN and the same four name
// boxes; CountDupPersonOther leaves out the recipient on the screen.
TEST_F(RecipientModule, DuplicateCountsCompareTinAndNamesWithinThePayer)
{
    const QVariantMap names = {{QStringLiteral("FNAME"), QStringLiteral("ANN")},
                               {QStringLiteral("MNAME"), QStringLiteral("B")},
                               {QStringLiteral("LNAME"), QStringLiteral("O\"LEE")},
                               {QStringLiteral("NAME2"), QString()}};
    addPerson(1, 4, kSsn, names);
    QVariantMap nullName2 = names;
    // An invalid QVariant stores a database null. In SQL a null equals nothing, not even an empty
    // text, so this recipient is expected not to match the empty second name box.
    nullName2.insert(QStringLiteral("NAME2"), QVariant());
    addPerson(1, 5, kEin, nullName2);

    struct Case {
        const char* what;
        QString payer;
        QString persId;
        QString tin;
        QString middle;
        bool dup;
        bool dupOther;
    };
    // The stored match is number 4 of payer 1. With 9 or no number on the screen it counts as
    // another recipient, with 4 it is the screen's own and drops out of the second count. The text
    // "x" differs from an empty box: the first function still finds the duplicate, but
    // CountDupPersonOther finds none.
    const QList<Case> cases = {
        {"the same recipient, another on the screen", "1", "9", kSsn, "B", true, true},
        {"the same recipient on the screen", "1", "4", kSsn, "B", true, false},
        {"a new recipient (no number yet)", "1", "", kSsn, "B", true, true},
        {"another middle initial", "1", "9", kSsn, "C", false, false},
        {"another payer", "2", "9", kSsn, "B", false, false},
        {"a stored Null second name line", "1", "9", kEin, "B", false, false},
        {"no payer number", "", "9", kSsn, "B", false, false},
        {"a recipient number that is no number", "1", "x", kSsn, "B", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecipientRecord r = newRecipient(c.tin);
        r.txtCompanyID = c.payer;
        r.txtPersID = c.persId;
        r.txtFName = QStringLiteral("ann");   // compared without regard to case
        r.txtMI = c.middle;
        // The row holds O"LEE, because names are stored with a double quote in place of the
        // apostrophe. The comparison has to convert the typed name first, or O'LEE would never
        // match.
        r.txtLName = QStringLiteral("O'LEE");
        EXPECT_EQ(CountDupPerson(db, r, c.tin), c.dup);
        EXPECT_EQ(CountDupPersonOther(db, r, c.tin), c.dupOther);
    }
}

// A TIN already on file for a recipient of another payer fills the new recipient's
// names and address, apostrophes shown again.
TEST_F(RecipientModule, ATinOnFileFillsNameAndAddress)
{
    addPayer(1, QStringLiteral("Acme"), kEin);
    addPayer(2, QStringLiteral("Beta"), QStringLiteral("98-7654321"));
    // The TIN belongs to payer 2's recipient 3 while the screen is payer 1's, so neither of those
    // two numbers may be copied along with the name and address.
    addPerson(2, 3, kSsn,
              {{QStringLiteral("FNAME"), QStringLiteral("ANN")},
               {QStringLiteral("MNAME"), QStringLiteral("B")},
               {QStringLiteral("LNAME"), QStringLiteral("O\"LEE")},
               {QStringLiteral("SUFFIX"), QStringLiteral("JR")},
               {QStringLiteral("NAME2"), QStringLiteral("LEE\"S BAKERY")},
               {QStringLiteral("ADDRESS1"), QStringLiteral("1 BAKER\"S ROW")},
               {QStringLiteral("ADDRESS2"), QStringLiteral("APT 2")},
               {QStringLiteral("CITY"), QStringLiteral("DOVER")},
               {QStringLiteral("STATE"), QStringLiteral("DE")},
               {QStringLiteral("ZIP"), QStringLiteral("19901")},
               {QStringLiteral("COUNTRYCODE"), QStringLiteral("US")},
               {QStringLiteral("COUNTRYNAME"), QStringLiteral("UNITED STATES")}});

    RecipientRecord r = newRecipient(kSsn);
    // The screen starts in the foreign layout, with the state disabled and the postal code in the
    // ZIP row. Only a lookup that applies the stored country US brings both back.
    r.cboStateEnabled = false;
    r.txtPostalInZipRow = true;
    ASSERT_TRUE(LookupTIN(db, r, kSsn));

    EXPECT_EQ(r.txtFName, QStringLiteral("ANN"));
    EXPECT_EQ(r.txtMI, QStringLiteral("B"));
    EXPECT_EQ(r.txtLName, QStringLiteral("O'LEE"));
    EXPECT_EQ(r.txtSuffix, QStringLiteral("JR"));
    EXPECT_EQ(r.txtName2, QStringLiteral("LEE'S BAKERY"));
    EXPECT_EQ(r.txtAddress1, QStringLiteral("1 BAKER'S ROW"));
    EXPECT_EQ(r.txtAddress2, QStringLiteral("APT 2"));
    EXPECT_EQ(r.txtCity, QStringLiteral("DOVER"));
    EXPECT_EQ(r.cboState, QStringLiteral("DE"));
    EXPECT_EQ(r.txtZip, QStringLiteral("19901"));
    EXPECT_EQ(r.cboCountry, QStringLiteral("UNITED STATES"));
    EXPECT_TRUE(r.cboStateEnabled);
    EXPECT_FALSE(r.txtPostalInZipRow);
    EXPECT_EQ(r.txtCompanyID, QStringLiteral("1"));   // the keys stay the new recipient's
    EXPECT_TRUE(r.txtPersID.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The stored country decides where province and postal code are shown; a recipient
// stored without a country is shown in the United States, as the start-up stores it.
TEST_F(RecipientModule, ALookedUpRecipientShowsItsCountry)
{
    struct Case {
        const char* what;
        QString code;
        QString name;
        QString province;      // the province combo afterwards
        // The province as free text. In each case exactly one of the combo and this box shows "ON"
        // and the other is empty.
        QString locale;
        bool provinceEnabled;
        QString country;       // the country combo afterwards
        QString postal;
        bool foreignLayout;    // state emptied and disabled, postal code in the ZIP row
        QString shownCode;     // the country code and name afterwards
        QString shownName;
    };
    // Canada alone uses the province combo. Mexico shares the foreign layout but shows the
    // province as text, and the last two cases keep the domestic layout with IL as the state. A
    // code without a name still ends as the full pair US and UNITED STATES.
    const QList<Case> cases = {
        {"Canada", "CA", "CANADA", "ON", "", true, "CANADA", "M5V 2T6", true, "CA", "CANADA"},
        {"another country", "MX", "MEXICO", "", "ON", false, "MEXICO", "M5V 2T6", true, "MX", "MEXICO"},
        {"no country", "", "", "", "ON", false, "UNITED STATES", "M5V 2T6", false, "US", "UNITED STATES"},
        {"a code without its name", "US", "", "", "ON", false, "UNITED STATES", "M5V 2T6", false, "US",
         "UNITED STATES"},
    };
    qint64 persId = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter numbers the recipient and also ends its TIN, giving 555-55-5551 to
        // 555-55-5554. Without that, a later case could find the recipient of an earlier one,
        // since all belong to payer 1.
        const QString tin = QStringLiteral("555-55-555") + QString::number(++persId);
        addPerson(1, persId, tin,
                  {{QStringLiteral("LNAME"), QStringLiteral("LEE")},
                   {QStringLiteral("STATE"), QStringLiteral("IL")},
                   {QStringLiteral("ZIP"), QStringLiteral("12345")},
                   {QStringLiteral("PROVINCE"), QStringLiteral("ON")},
                   {QStringLiteral("POSTALCODE"), QStringLiteral("M5V 2T6")},
                   {QStringLiteral("COUNTRYCODE"), c.code},
                   {QStringLiteral("COUNTRYNAME"), c.name}});
        RecipientRecord r = newRecipient(tin);
        // Enabled beforehand, so the cases other than Canada prove that the lookup disables the
        // combo.
        r.cboProvinceEnabled = true;
        ASSERT_TRUE(LookupTIN(db, r, tin));
        // These two fields carry the stored values whatever the country; only the boxes checked
        // after them depend on it.
        EXPECT_EQ(r.txtForeignProvince, QStringLiteral("ON"));
        EXPECT_EQ(r.txtForeignPostal, QStringLiteral("M5V 2T6"));
        EXPECT_EQ(r.cboProvince, c.province);
        EXPECT_EQ(r.txtLocale, c.locale);
        EXPECT_EQ(r.cboProvinceEnabled, c.provinceEnabled);
        EXPECT_EQ(r.cboCountry, c.country);
        EXPECT_EQ(r.txtPostal, c.postal);
        // The foreign layout empties the state but keeps the stored ZIP in its field.
        EXPECT_EQ(r.txtZip, QStringLiteral("12345"));
        EXPECT_EQ(r.cboState, c.foreignLayout ? QString() : QStringLiteral("IL"));
        EXPECT_EQ(r.cboStateEnabled, !c.foreignLayout);
        EXPECT_EQ(r.txtPostalInZipRow, c.foreignLayout);
        EXPECT_EQ(r.txtCountryCode, c.shownCode);
        EXPECT_EQ(r.txtCountryName, c.shownName);
    }
}

// Recipients of several payers share the TIN: the payer's own is shown, else the one
// of the lowest payer number; a name a sorted list left as "ZZZ" is shown empty.
TEST_F(RecipientModule, ThePayersOwnRecipientComesFirst)
{
    // Payer 3 goes in first and payer 1 second, so the first row inserted is neither the payer's
    // own nor the lowest payer's, and insertion order cannot produce the expected names.
    addPerson(3, 1, kSsn, {{QStringLiteral("FNAME"), QStringLiteral("THIRD")}});
    addPerson(1, 2, kSsn,
              {{QStringLiteral("LNAME"), QStringLiteral("ZZZ")},
               {QStringLiteral("FNAME"), QStringLiteral("FIRST")},
               {QStringLiteral("NAME2"), QStringLiteral("ZZZ")}});
    addPerson(2, 1, kSsn, {{QStringLiteral("FNAME"), QStringLiteral("SECOND")}});

    RecipientRecord r = newRecipient(kSsn);
    r.txtCompanyID = QStringLiteral("2");
    ASSERT_TRUE(LookupTIN(db, r, kSsn));
    EXPECT_EQ(r.txtFName, QStringLiteral("SECOND"));

    r = newRecipient(kSsn);
    // Payer 4 has no recipient with this TIN, so the choice falls to payer 1, the lowest of 1, 2
    // and 3.
    r.txtCompanyID = QStringLiteral("4");
    ASSERT_TRUE(LookupTIN(db, r, kSsn));
    EXPECT_EQ(r.txtFName, QStringLiteral("FIRST"));
    // Names as stored: a recipient named "ZZZ" keeps the name.
    EXPECT_EQ(r.txtLName, QStringLiteral("ZZZ"));
    EXPECT_EQ(r.txtName2, QStringLiteral("ZZZ"));
}

// A TIN no payer's recipient has is looked up in the pool; the screen is filled from
// the navigator's RecipientTemp, names as stored apart from the apostrophes.
TEST_F(RecipientModule, ATinInThePoolFillsFromTheNavigatorsList)
{
    // The Recipient row decides whether the TIN counts as found, and the RecipientTemp row
    // supplies what is shown. The second TIN further down gets only the first kind of row, to
    // separate the two.
    insertRow(QStringLiteral("Recipient"), {{QStringLiteral("SSN"), kSsn}});
    insertRow(QStringLiteral("RecipientTemp"),
              {{QStringLiteral("SSN"), kSsn},
               {QStringLiteral("LastName"), QStringLiteral("O\"LEE")},
               {QStringLiteral("FirstName"), QStringLiteral("ZZZ")},
               {QStringLiteral("Initial"), QStringLiteral("B")},
               {QStringLiteral("Suffix"), QStringLiteral("SR")},
               {QStringLiteral("NameLine2"), QStringLiteral("LEE\"S")},
               {QStringLiteral("Address1"), QStringLiteral("2 MAIN ST")},
               {QStringLiteral("City"), QStringLiteral("DOVER")},
               {QStringLiteral("State"), QStringLiteral("DE")},
               {QStringLiteral("Zip"), QStringLiteral("19901")}});
    insertRow(QStringLiteral("Recipient"), {{QStringLiteral("SSN"), kEin}});

    RecipientRecord r = newRecipient(kSsn);
    ASSERT_TRUE(LookupTIN(db, r, kSsn));
    EXPECT_EQ(r.txtLName, QStringLiteral("O'LEE"));
    EXPECT_EQ(r.txtFName, QStringLiteral("ZZZ"));
    EXPECT_EQ(r.txtMI, QStringLiteral("B"));
    EXPECT_EQ(r.txtSuffix, QStringLiteral("SR"));
    EXPECT_EQ(r.txtName2, QStringLiteral("LEE'S"));
    EXPECT_EQ(r.txtAddress1, QStringLiteral("2 MAIN ST"));
    EXPECT_EQ(r.txtCity, QStringLiteral("DOVER"));
    EXPECT_EQ(r.cboState, QStringLiteral("DE"));
    EXPECT_EQ(r.txtZip, QStringLiteral("19901"));
    // The list row above names no country, so the recipient is expected to show US, the value the
    // screen started with.
    EXPECT_EQ(r.txtCountryCode, QStringLiteral("US"));

    // In the pool but not (yet) in the navigator's list: found, nothing to show.
    const RecipientRecord blank = newRecipient(kEin);
    // LookupTIN writes into the record it is given, so an untouched copy is kept to compare with.
    r = blank;
    EXPECT_TRUE(LookupTIN(db, r, kEin));
    EXPECT_EQ(r.txtLName, blank.txtLName);
    EXPECT_EQ(r.txtCity, blank.txtCity);

    // Nowhere on file.
    r = newRecipient(QStringLiteral("987-65-4321"));
    // A miss answers false, leaves the placeholder city in place and shows no message.
    EXPECT_FALSE(LookupTIN(db, r, r.txtSSN));
    EXPECT_EQ(r.txtCity, QStringLiteral("City"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

} // namespace
