/*
 * Exercises the 1099-LTC at three levels: plain functions that check a filled ReturnValues or
 * judge it finished, the save functions against a database, and the entry screen driven by keys
 * and clicks. The first two levels start from one complete sample and change the boxes a case is
 * about, so a result can be traced to that change. The database tests go through save functions
 * directly, without the check that the screen runs first. Stored rows hold a double quote where
 * the screen and the printed copies show an apostrophe, and the expected rows depend on that
 * difference.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <tuple>

#include "Boxes1099LTC.h"
#include "EntryScreenFixture.h"
#include "PayerHandOver.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1099LTC.h"
#include "mod1099LTC.h"

namespace {

// A complete 1099-LTC on the screen: payer 5 (the insurer), policyholder 3 with an SSN,
// box 1, a date certified and the insured.
ReturnValues sample()
{
    // The texts are in the form the screen shows, such as 25,000.00 with its comma; the stored row
    // is later expected as 25000.00.
    ReturnValues values(Boxes1099LTC());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // Holds the same TIN as the txt_EE_SSN box. A test that changes the policyholder's TIN alters
    // the box alone, so that the two differ.
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Insurance"},      {"txtPayer2", "Claims Dept"},
        {"txtAddress1", "1 Main St"},        {"txt_E_CSZ", "Springfield, IL 62704"},
        {"txtFedID", "12-3456789"},          {"txt_EE_SSN", "234-56-7891"},
        {"txt_EE_FName", "Pat"},             {"txt_EE_LName", "O'Brien"},
        {"txt_EE_Address", "9 Elm Rd"},      {"txt_EE_CSZ", "Peoria, IL 61602"},
        {"txtAcct", "LTC-1"},                {"txtLTCBenefit", "25,000.00"},
        {"txtDate", "12/31/2015"},           {"txtINS_SSN", "345-67-8912"},
        {"txtINS_Name", "Mary O'Brien"},     {"txtINS_Address", "9 Elm Rd"},
        {"txtINS_City", "Peoria, IL 61602"}, {"txtDiem", "X"},
    };
    // Boxes outside the list, such as txtVoid, txtCorrected and txtDeath, are not set here; the
    // cases fill them when they need them.
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// Title of the refusals in the table below, apart from the invalid SSN, which comes with a title
// of its own.
const QString kTitle = QStringLiteral("1099-LTC");
const QString kNoAmount = QStringLiteral("Please enter an amount in Box 1 and 2.");
const QString kInsuredTin = QStringLiteral("Please enter Insured's taxpayer ID number.");
const QString kInsuredName = QStringLiteral("Please enter Insured's name.");
const QString kValidDate = QStringLiteral("Please enter a valid date.");
// The block is expected whole: emptying just the address brings all six lines. It ends without a
// line break, so a case that expects a further line has to add the break itself.
const QString kPolicyholder = QStringLiteral(
    "- Policyholder identification number is required.\r\n- Policyholder name is required.\r\n"
    "- Policyholder address is required.\r\n- Policyholder city is required.\r\n"
    "- Policyholder State is required.\r\n- Policyholder ZIP is required.");

// The eight steps of the check before saving: message, icon and the box the focus goes
// to (none: it stays where it is).
TEST(Verify1099LTC, StepsInOrderWithTheirMessageIconAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Each row changes a complete return in place and names the refusal it should then get. The
    // icon and focus entries count only for rows with a text, because the loop leaves the passing
    // rows before comparing them.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        MsgIcon icon;
        const char* focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, MsgIcon::None, ""},
        {"no insured TIN", [](ReturnValues& v) { v.setText("txtINS_SSN", ""); }, kInsuredTin, MsgIcon::Information,
         "txtINS_SSN"},
        {"an insured SSN without a name", [](ReturnValues& v) { v.setText("txtINS_Name", ""); }, kInsuredName,
         MsgIcon::Information, "txtINS_Name"},
        {"an insured EIN needs no name",
         [](ReturnValues& v) {
             // These are the nine digits of the sample's 345-67-8912 with the dash after the
             // second one. The placing of the dash is what makes this an EIN, and with it the
             // empty name is accepted.
             v.setText("txtINS_SSN", "34-5678912");
             v.setText("txtINS_Name", "");
         },
         {}, MsgIcon::None, ""},
        {"no date", [](ReturnValues& v) { v.setText("txtDate", ""); }, kValidDate, MsgIcon::Information, "txtDate"},
        {"no date but a text", [](ReturnValues& v) { v.setText("txtDate", "31.12.2015x"); }, kValidDate,
         MsgIcon::Information, "txtDate"},
        {"void without date or amount",
         [](ReturnValues& v) {
             // A missing date and a missing amount are each refused in rows of their own; the void
             // mark lifts both demands at once.
             v.setText("txtDate", "");
             v.setText("txtLTCBenefit", "");
             v.setText("txtVoid", "X");
         },
         {}, MsgIcon::None, ""},
        {"no amount", [](ReturnValues& v) { v.setText("txtLTCBenefit", " "); }, kNoAmount, MsgIcon::Critical, ""},
        {"0.00 in box 1 is an amount", [](ReturnValues& v) { v.setText("txtLTCBenefit", "0.00"); }, {},
         MsgIcon::None, ""},
        {"box 2 alone is an amount",
         [](ReturnValues& v) {
             // Either box satisfies the amount rule, although the message speaks of Box 1 and 2.
             v.setText("txtLTCBenefit", "");
             v.setText("txtDeath", "10.00");
         },
         {}, MsgIcon::None, ""},
        {"corrected without an amount still needs the insured",
         [](ReturnValues& v) {
             // The correction mark stands in for the amount but not for the insured, so the
             // expected message is the one about the TIN.
             v.setText("txtLTCBenefit", "");
             v.setText("txtCorrected", "X");
             v.setText("txtINS_SSN", "");
         },
         kInsuredTin, MsgIcon::Information, "txtINS_SSN"},
        {"policyholder without address, no amount",
         [](ReturnValues& v) {
             // Two faults come back as a single message: the policyholder's six lines first, then
             // the amount text as one more line with a dash. The focus stays where it is, unlike
             // in the insured and date refusals.
             v.setText("txt_EE_Address", "");
             v.setText("txtLTCBenefit", "");
         },
         kPolicyholder + QStringLiteral("\r\n- ") + kNoAmount, MsgIcon::Critical, ""},
        {"a business name stands for the names",
         [](ReturnValues& v) {
             // With both name boxes empty, the text in txtName2 alone meets the name requirement.
             v.setText("txt_EE_FName", "");
             v.setText("txt_EE_LName", "");
             v.setText("txtName2", "Care Trust");
         },
         {}, MsgIcon::None, ""},
        {"APPLIED FOR as an SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); }, {}, MsgIcon::None,
         ""},
        {"an invalid policyholder SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "666-12-3456"); },
         QStringLiteral("Please enter a valid SSN."), MsgIcon::Critical, ""},
    };
    for (const auto& c : cases) {
        // The rows share the same assertion lines, so the row's name in the trace is what tells
        // which one failed.
        SCOPED_TRACE(c.name);
        // A fresh sample for each row, because the change works in place and would otherwise carry
        // over into the next one.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099LTC(values, prefixes);
        if (c.text.isEmpty()) {
            // The text after << is evaluated only when the expectation fails, which is when
            // failure holds a value to dereference.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // ASSERT instead of EXPECT, since the lines below dereference failure. It leaves the whole
        // test, so the rows after a failing one are not run.
        ASSERT_TRUE(failure);
        // For an invalid SSN just the beginning of the text is compared; the other refusals must
        // match to the last character, title included.
        if (failure->message.title == u"Invalid SSN") {
            EXPECT_TRUE(failure->message.text.startsWith(c.text));
        } else {
            EXPECT_EQ(failure->message.text, c.text);
            EXPECT_EQ(failure->message.title, kTitle);
        }
        EXPECT_EQ(failure->message.icon, c.icon);
        // An empty focus entry matches a box name that was not set, as QString compares null and
        // empty as equal.
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

// Finished is a stricter question than saveable: 0.00 in box 1 passes the check above, yet the
// return is unfinished here. The correction mark finishes a return even without date and amount.
TEST(Finished1099LTC, AValidDateWithAnAmountAboveZeroOrTheCorrection)
{
    const struct {
        const char* date;
        const char* box1;
        const char* box2;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"12/31/2015", "", "0.01", "", true},    {"12/31/2015", "0.00", "", "", false},
        {"12/31/2015", "1,250.00", "", "", true}, {"", "1,250.00", "", "", false},
        {"02/30/2015", "5", "", "", false},      {"", "", "", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        // The four boxes that decide the result are overwritten in each pass, so nothing of the
        // sample's date or amount shows through. One cent in box 2 is enough to finish, while
        // 02/30/2015 with 5 in box 1 is not, since that day does not exist.
        values.setText("txtDate", c.date);
        values.setText("txtLTCBenefit", c.box1);
        values.setText("txtDeath", c.box2);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(Finished1099LTC(values), c.finished) << c.date << "/" << c.box1 << "/" << c.box2;
    }
}

// Adds the one Person row the sample refers to: payer 5, policyholder 3 and the sample's SSN. A
// save is expected to set a flag in that row, so it has to be there first.
class Record1099LTC : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base class goes first, because the insert below relies on the database it sets up.
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
    }
    // Reads one column of a return of policyholder 3 at payer 5, by default return 1. The name is
    // spliced into the SQL text and so must be a plain column name, while the return number is
    // bound as a parameter.
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099LTC] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // The sample saved as a new return of policyholder 3, who is on file.
    void saveSample()
    {
        // The empty IdClient presents the sample as a return without a number. The save is
        // expected to write the number it gave back into values, here 1 because the table is
        // empty. An ASSERT in a helper leaves the helper alone, so after a failure the calling
        // test still runs on.
        ReturnValues values = sample();
        values.IdClient.clear();
        ASSERT_TRUE(SaveNew1099LTC(db, values, Context1099LTC(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(Record1099LTC, ANewReturnIsStoredFinishedWithItsInsuredAndNoEfileLogRow)
{
    // The expected row shows what storing does to the texts: 25,000.00 loses its comma, and the
    // apostrophe in O'Brien becomes a double quote. A true flag is stored as -1, in FINISHED as
    // well as in the policyholder's own row.
    saveSample();
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSS_LTC, TXTDATE, PERDIEM, INS_SSN, INS_NAME, PA_NAME2, PO_LNAME, "
                                  "FINISHED FROM [1099LTC]")),
              (QList<QVariantList>{{"25000.00", "12/31/2015", "X", "345-67-8912", "Mary O\"Brien", "Claims Dept",
                                    "O\"Brien", -1}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099LTC] FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(),
              -1);
    // The save leaves EFileLog empty but records the account number once in ControlID, under the
    // form key 1099LTC without a hyphen.
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099LTC' AND AccountNumber = 'LTC-1'")), 1);
}

// A date certified that is no date leaves the stored one; a save without a date (a void
// return, as the check lets through) removes the return.
TEST_F(Record1099LTC, ANonDateKeepsTheStoredDateAndADatelessSaveRemovesTheReturn)
{
    saveSample();
    ReturnValues values = sample();
    // The box has a text, but no date can be read from it. TXTDATE keeps its old value, yet the
    // return is judged by the box and not by the stored date, so FINISHED falls from -1 to 0.
    values.setText("txtDate", "12/31");
    ASSERT_TRUE(Update1099LTC(db, values, Context1099LTC(5)));
    EXPECT_EQ(column("TXTDATE"), QStringLiteral("12/31/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);

    // The return is not marked void here. The update runs without the check, so the empty date
    // alone brings the removal.
    values.setText("txtDate", "");
    ASSERT_TRUE(Update1099LTC(db, values, Context1099LTC(5)));
    EXPECT_EQ(count(QStringLiteral("1099LTC")), 0);
}

// A changed policyholder TIN moves every return of that policyholder at the payer, and
// no other row holding the old TIN.
TEST_F(Record1099LTC, ATinChangeRekeysThatPolicyholdersRowsOnly)
{
    saveSample();
    ReturnValues second = sample();
    // The sample still carries number 1, which is taken; the new row is expected to get 2 and to
    // report it back.
    ASSERT_TRUE(Create1099LTC(db, second));
    ASSERT_EQ(second.IdClient, QStringLiteral("2"));
    // A control row: policyholder 4 has the same old TIN at the same payer. An update that looked
    // for the TIN alone would change this row too.
    insertRow(QStringLiteral("1099LTC"),
              {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 4}, {QStringLiteral("ID_CLIENT"), "1"},
               {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")},
               {QStringLiteral("PO_SSN"), QStringLiteral("234-56-7891")}});

    ReturnValues values = sample();
    // CurrentTin keeps 234-56-7891, so the save is handed the old TIN beside the new one.
    values.setText("txt_EE_SSN", "234-56-7892");
    ASSERT_TRUE(Update1099LTC(db, values, Context1099LTC(5)));
    // Return 2 moves along although return 1 was the one saved. The rows are compared as a list,
    // so the query needs its ORDER BY.
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID, ID_CLIENT, PO_SSN FROM [1099LTC] ORDER BY PERSID, ID_CLIENT")),
              (QList<QVariantList>{{3, "1", "234-56-7892"}, {3, "2", "234-56-7892"}, {4, "1", "234-56-7891"}}));
}

// A save copies the payer's lines, the second name line included, into the payer's other
// returns of every table, and the policyholder into the recipient's rows of the other
// tables; the policyholder's other 1099-LTC and its insured stay as they were.
TEST_F(Record1099LTC, ASaveCopiesThePayersSecondNameLineButNeverTheInsured)
{
    saveSample();
    // Inserted directly and with values unlike the sample's, so that any column the copying
    // overwrites shows up.
    insertRow(QStringLiteral("1099LTC"),
              {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3}, {QStringLiteral("ID_CLIENT"), "2"},
               {QStringLiteral("PA_NAME2"), QStringLiteral("Old")}, {QStringLiteral("PO_FNAME"), QStringLiteral("Pam")},
               {QStringLiteral("INS_NAME"), QStringLiteral("Someone Else")}});
    // Each table names the same columns with prefixes of its own; for 1099C the pair gives C_NAME2
    // and D_FNAME. Both start as Old, so a changed value proves that the copy arrived.
    for (const auto& [table, payerPrefix, recipientPrefix] :
         {std::tuple{"1099MISC", "P_", "R_"}, std::tuple{"1099C", "C_", "D_"}, std::tuple{"W2", "E_", "EE_"}}) {
        insertRow(QString::fromLatin1(table),
                  {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3}, {QStringLiteral("ID_CLIENT"), "1"},
                   {QString::fromLatin1(payerPrefix) + QStringLiteral("NAME2"), QStringLiteral("Old")},
                   {QString::fromLatin1(recipientPrefix) + QStringLiteral("FNAME"), QStringLiteral("Old")}});
    }
    // The same recipient number under payer 6, to show that the copying stops at the payer's own
    // returns.
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 6}, {QStringLiteral("PERSID"), 3},
                                           {QStringLiteral("ID_CLIENT"), "1"},
                                           {QStringLiteral("P_NAME2"), QStringLiteral("Other payer")}});

    ReturnValues values = sample();
    values.setText("txtPayer2", "Benefits Office");
    values.setText("txt_EE_FName", "Patricia");
    // The copying step runs by itself, without Update1099LTC. That is why return 1 still has Pat
    // as its first name while its payer line changes; in the other three tables both columns
    // follow the screen.
    ASSERT_TRUE(UpdateAllForms1099LTC(db, values));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, PA_NAME2, PO_FNAME, INS_NAME FROM [1099LTC] ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", "Benefits Office", "Pat", "Mary O\"Brien"},
                                   {"2", "Benefits Office", "Pam", "Someone Else"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME2, R_FNAME FROM [1099MISC] WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"Benefits Office", "Patricia"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_NAME2 FROM [1099MISC] WHERE COMPFEDID = 6")),
              QStringLiteral("Other payer"));
    EXPECT_EQ(rows(QStringLiteral("SELECT C_NAME2, D_FNAME FROM [1099C]")),
              (QList<QVariantList>{{"Benefits Office", "Patricia"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME2, EE_FNAME FROM [W2]")),
              (QList<QVariantList>{{"Benefits Office", "Patricia"}}));
}

// The copies print the payer's, the policyholder's and the insured's names with their
// apostrophes, the insured's TIN as stored; the stored return keeps its double quotes.
// The totals row sums boxes 1 and 2 of the finished returns.
TEST_F(Record1099LTC, CopiesPrintApostrophesAndTheTotalsSumBoxesOneAndTwo)
{
    saveSample();
    // The second return has its amount in box 2 alone, so each of the two totals comes from a
    // different return.
    ReturnValues second = sample();
    second.PersId = QStringLiteral("4");
    second.setText("txt_EE_SSN", "456-78-9123");
    // Kept equal to the box, so that this save does not look like a change of TIN.
    second.CurrentTin = second.text("txt_EE_SSN");
    second.setText("txtLTCBenefit", "");
    second.setText("txtDeath", "0.50");
    insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 4},
                                         {QStringLiteral("SSN"), QStringLiteral("456-78-9123")}});
    ASSERT_TRUE(SaveNew1099LTC(db, second, Context1099LTC(5), false));

    PrintContext context;
    context.formKey = QStringLiteral("1099LTC");
    context.payerKey = 5;
    context.payerText = QStringLiteral("Acme Insurance   5");
    // Each entry pairs a policyholder with a return number. Both numbers are 1, because the
    // numbering starts anew for each policyholder.
    context.returns = {{3, QStringLiteral("1")}, {4, QStringLiteral("1")}};
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    PrintStaging staging(db);
    // Staging copies the chosen returns into Print99LTC, where the queries below look; the return
    // table itself must come out unchanged.
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT INS_NAME, INS_SSN, PO_LNAME, GROSS_LTC FROM Print99LTC WHERE PERSID = 3")),
              (QList<QVariantList>{{"Mary O'Brien", "345-67-8912", "O'Brien", "25000.00"}}));
    // The totals row is found by its ID_CLIENT of 99 and first name ZZZ. It borrows ordinary
    // columns: PA_CSZ holds the caption and PA_PHONE the number of payees. An empty box adds
    // nothing, so the sums are 25000.00 for box 1 and 0.50 for box 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT PA_NAME, PA_CSZ, PA_PHONE, GROSS_LTC, DEATHPAID, PO_SSN FROM Print99LTC "
                                  "WHERE ID_CLIENT = '99' AND PO_FNAME = 'ZZZ'")),
              (QList<QVariantList>{
                  {"Acme Insurance   5", "Total number of payees: ", "2", "25000.00", "0.50", "YEAR-15"}}));
    EXPECT_EQ(column("INS_NAME"), QStringLiteral("Mary O\"Brien"));
    EXPECT_EQ(count(QStringLiteral("Print99LTC"), QStringLiteral("COMPFEDID = 99")), 0);
}

// Shows the screen as the active window before each test, because keyboard focus and visibility,
// which the tests assert, depend on it.
class Frm1099LTCScreen : public EntryScreenFixture<frm1099LTC> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099LTC>::SetUp();
        showActive();
    }
};

// A payer abroad with a postal code but no province: the payer's load keeps the empty
// province between its two commas.
TEST_F(Frm1099LTCScreen, APayerAbroadWithoutAProvinceKeepsItsPlaceInTheCityLine)
{
    exec(QStringLiteral("UPDATE COMPANY SET CITY = 'Brussels', PROVINCE = '', POSTALCODE = '1000', "
                        "COUNTRYCODE = 'BE', COUNTRYNAME = 'BELGIUM' WHERE COMPANYID = 5"));
    // The order counts: the COMPANY row is changed, the hand-over is built from it, and then the
    // screen fills its payer boxes from the hand-over.
    ASSERT_TRUE(CreateTempInfoPayerPhone(db, 5));
    screen->SetCompInfo();
    EXPECT_EQ(screen->txt_E_CSZ->text(), QStringLiteral("Brussels, , 1000 BELGIUM"));
}

// What a new user sees: box 1 typed and saved without the insured is refused with the
// focus in the insured's TIN, whose mask lays the digits out as an SSN; a late date is
// refused on leaving its box.
TEST_F(Frm1099LTCScreen, TheInsuredIsAskedForAndItsTinTypedThroughTheMask)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    // The last argument is the box the focus moves to afterwards. Leaving the box is what lays the
    // text out, so 25000 becomes 25,000.00 and 12312015 becomes 12/31/2015.
    typeInto(screen->txtLTCBenefit, QStringLiteral("25000"), screen->txtDeath);
    typeInto(screen->txtDate, QStringLiteral("12312015"), screen->txtDeath);
    EXPECT_EQ(screen->txtLTCBenefit->text(), QStringLiteral("25,000.00"));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("12/31/2015"));
    // Nothing has been shown up to here, so the single message expected next can come only from
    // the check.
    EXPECT_TRUE(prompter.shown.isEmpty());

    EXPECT_FALSE(screen->Verify1099LTC());
    ASSERT_EQ(shownTexts(), QStringList{kInsuredTin});
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Information);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtINS_SSN);

    // Each digit lands through the mask, the dashes as soon as the third and fifth stand;
    // a tenth digit is dropped, a digit typed inside a full TIN pushes the last one out.
    screen->txtINS_SSN->clear();
    QStringList steps;
    for (const QChar digit : QStringLiteral("1234567890")) {
        QTest::keyClick(screen->txtINS_SSN, digit.toLatin1());
        steps << screen->txtINS_SSN->text();
    }
    EXPECT_EQ(steps, (QStringList{"1", "12", "123-", "123-4", "123-45-", "123-45-6", "123-45-67", "123-45-678",
                                  "123-45-6789", "123-45-6789"}));
    // Position 4 lies just behind the first dash of 123-45-6789. The 0 goes in before the 4, the 9
    // drops off the end and the dashes are laid out anew, giving 123-04-5678; the letter changes
    // nothing.
    screen->txtINS_SSN->setCursorPosition(4);
    QTest::keyClick(screen->txtINS_SSN, '0');
    QTest::keyClick(screen->txtINS_SSN, 'a');
    EXPECT_EQ(screen->txtINS_SSN->text(), QStringLiteral("123-04-5678"));

    // An SSN the rules refuse is told about on leaving; text and focus move on.
    prompter.shown.clear();
    typeInto(screen->txtINS_SSN, QStringLiteral("666123456"), screen->txtINS_Name);
    EXPECT_EQ(screen->txtINS_SSN->text(), QStringLiteral("666-12-3456"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Invalid SSN"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtINS_Name);

    // The list is emptied so that the next comparison sees this step's message alone. The year
    // 2015 was accepted above and 2016 is refused, and unlike the SSN message this one keeps the
    // focus in its box.
    prompter.shown.clear();
    typeInto(screen->txtDate, QStringLiteral("12312016"), screen->txtLTCBenefit);
    ASSERT_EQ(shownTexts(), QStringList{QStringLiteral("The year cannot be greater than current year.")});
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
}

// Boxes 3 and 5 are pairs: a click marks the clicked box alone, a typed X marks it and
// empties its partner, and a key the box drops empties the partner too.
TEST_F(Frm1099LTCScreen, EachPairOfTicksHoldsAtMostOneMark)
{
    const QList<QPair<QLineEdit*, QLineEdit*>> pairs{{screen->txtDiem, screen->txtReimbursed},
                                                     {screen->txtChronical, screen->txtTerminal}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first->objectName().toStdString());
        // Every step builds on the state the one before it left. The second box takes the mark
        // over and keeps it on a repeated click, then a typed x brings it back to the first. That
        // mark is needed for the last step, where the dropped q must empty it.
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::mouseClick(second, Qt::LeftButton);
        EXPECT_EQ(first->text(), QString());
        EXPECT_EQ(second->text(), QStringLiteral("X"));
        QTest::mouseClick(second, Qt::LeftButton);
        EXPECT_EQ(second->text(), QStringLiteral("X"));

        typeInto(first, QStringLiteral("x"), screen->txtAcct);
        EXPECT_EQ(first->text(), QStringLiteral("X"));
        EXPECT_EQ(second->text(), QString());

        typeInto(second, QStringLiteral("q"), screen->txtAcct);
        EXPECT_EQ(second->text(), QString());
        EXPECT_EQ(first->text(), QString());
    }
    // Box 4 stands alone: a click marks it and a second one keeps the mark.
    screen->txtDiem->setText(QStringLiteral("X"));
    QTest::mouseClick(screen->txtContract, Qt::LeftButton);
    QTest::mouseClick(screen->txtContract, Qt::LeftButton);
    EXPECT_EQ(screen->txtContract->text(), QStringLiteral("X"));
    // The mark set in txtDiem beforehand would be gone if a click on txtContract reached into one
    // of the pairs.
    EXPECT_EQ(screen->txtDiem->text(), QStringLiteral("X"));
}

// The return clear empties the insured's block with the return's boxes and keeps the
// account number; the policyholder clear keeps the payer.
TEST_F(Frm1099LTCScreen, TheInsuredGoesWithTheReturnsOwnBoxes)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    // Just one box of each exclusive pair is named, txtDiem and txtTerminal; with both boxes of a
    // pair in the list, filling one could empty the other.
    const QStringList own = {"txtINS_SSN", "txtINS_Name", "txtINS_Name2", "txtINS_Address", "txtINS_City",
                             "txtDate", "txtLTCBenefit", "txtDiem", "txtContract", "txtTerminal", "txtTransIndex"};
    const QStringList kept = {"txtAcct", "txt_EE_SSN", "txtPayer", "txtPayer2", "txtCompanyID"};
    const auto fill = [&] {
        for (const QString& name : own + kept) {
            // The text is chosen by the kind of box, since a date, SSN or mark box would not hold
            // a plain 1.
            const BoxKind kind = Boxes1099LTC().box(name)->Kind;
            screen->setBoxText(name, kind == BoxKind::Date        ? QStringLiteral("01/01/2015")
                                     : kind == BoxKind::MaskedSsn ? QStringLiteral("345-67-8912")
                                     : kind == BoxKind::Mark || kind == BoxKind::ExclusiveMark ? QStringLiteral("X")
                                                                                               : QStringLiteral("1"));
            // Makes sure the box took the text. One that refused it would be empty from the start
            // and would later pass as cleared.
            ASSERT_FALSE(screen->boxText(name).isEmpty()) << name.toStdString();
        }
    };
    // Keeps the names in the order they were given, so the result can be compared directly with
    // the list of boxes that should survive.
    const auto filled = [&](const QStringList& names) {
        QStringList result;
        for (const QString& name : names) {
            if (!screen->boxText(name).isEmpty())
                result << name;
        }
        return result;
    };
    fill();
    screen->Clear99LTC();
    EXPECT_EQ(filled(own + kept), kept);
    // Filled again because the first clear emptied the return's boxes. The second one goes further
    // and takes the account number and the policyholder's TIN as well.
    fill();
    screen->Clear1099LTCEmp();
    EXPECT_EQ(filled(own + kept), (QStringList{"txtPayer", "txtPayer2", "txtCompanyID"}));
}

// Typed, saved and loaded back, every box shows what was typed, the insured's apostrophe
// included; the saved notice stays until the next clear. A policyholder stored as
// APPLIED FOR keeps the SSN kind, survives a switch of the kind and passes the check.
TEST_F(Frm1099LTCScreen, ASavedReturnComesBackAsTypedAndAppliedForStaysSaveable)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    screen->txtPayer2->setText(QStringLiteral("Claims Dept"));
    typeInto(screen->txtLTCBenefit, QStringLiteral("1500.5"), screen->txtDeath);
    typeInto(screen->txtDate, QStringLiteral("06302015"), screen->txtINS_SSN);
    typeInto(screen->txtINS_SSN, QStringLiteral("345678912"), screen->txtINS_Name);
    typeInto(screen->txtINS_Name, QStringLiteral("Mary O'Brien"), screen->txtINS_Name2);
    typeInto(screen->txtINS_City, QStringLiteral("Peoria, IL"), screen->txtAcct);
    QTest::mouseClick(screen->txtTerminal, Qt::LeftButton);
    QTest::mouseClick(screen->txtReimbursed, Qt::LeftButton);
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099LTC()) << shownTexts().join(u'|').toStdString();
    // The save follows a passed check and is handed the policyholder's TIN first; SaveNewEmp
    // itself takes no arguments.
    screen->SetSSN1099LTC(QStringLiteral("234-56-7891"));
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-LTC form added."));
    EXPECT_TRUE(screen->lblRecordUpdated->isVisible());
    // The notice timer's ticks, as many as would take another form's notice away.
    for (int tick = 0; tick < 4; ++tick)
        screen->Timer1_Timer();
    EXPECT_TRUE(screen->lblRecordUpdated->isVisible());

    const QStringList shown = {"txtLTCBenefit", "txtDate", "txtINS_SSN", "txtINS_Name", "txtINS_City",
                               "txtTerminal", "txtReimbursed", "txtPayer2", "txt_EE_LName"};
    // Read from the boxes after they were left, so the list holds 1,500.50 and not the typed
    // 1500.5. The loaded texts are compared with this laid-out form.
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    // Clearing before the load ensures that a match below comes from the database and not from
    // texts left on the screen.
    screen->Clear1099LTC();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisible());

    // The policyholder was new, so the number is read back from the table. Its one row makes a
    // WHERE clause unnecessary.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1099LTC]")).toLongLong();
    load(QStringLiteral("234-56-7891"), persId, 1);
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    EXPECT_EQ(screen->txtINS_Name->text(), QStringLiteral("Mary O'Brien"));
    // Filling the boxes from the database must not count as an edit, or the user would be asked
    // about changes nobody made.
    EXPECT_FALSE(screen->bChange());

    // Written straight into the table, so the load meets a TIN that has no digits. The kind must
    // still be SSN, and the text has to outlast switching the box off and on again.
    exec(QStringLiteral("UPDATE [1099LTC] SET PO_SSN = 'APPLIED FOR'"));
    load(QStringLiteral("APPLIED FOR"), persId, 1);
    EXPECT_TRUE(screen->chkSSN->isChecked());
    screen->chkSSN->setChecked(false);
    screen->chkSSN->setChecked(true);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
    prompter.shown.clear();
    EXPECT_TRUE(screen->Verify1099LTC()) << shownTexts().join(u'|').toStdString();
}

} // namespace
