/*
 * Runs the 1099-R screen logic without a window: box texts sit in a ReturnValues, and the check,
 * the leave handlers, the saves and the print staging work on them. The plain tests need no
 * database, while the Record1099R tests put rows into the 1099R table and read columns back. Many
 * tests start from SampleReturn1099R and then blank or replace boxes, so their expected values
 * depend on its texts. Stored text differs from screen text: amounts lose their thousands commas
 * and an apostrophe is kept as a double quote, which staging turns back for print.
 */
#include <gtest/gtest.h>

#include "Boxes1099R.h"
#include "DBObj.h"
#include "PrintContext.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "TinFormats.h"
#include "mod1099R.h"

namespace {

// A complete 1099-R on the screen: payer 5, recipient 3, an SSN, box 1 with its taxable
// amount and code, one state line and one local line.
ReturnValues SampleReturn1099R()
{
    ReturnValues values(Boxes1099R());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // The same number as in txt_EE_SSN below, so the sample stands for a return whose recipient's
    // number was not changed on the screen.
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // Payer, last name and locality contain apostrophes and several amounts contain commas. The
    // save tests depend on both to show the change to the stored form, for example 10,000.00 to
    // 10000.00.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme's Supply"},          {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txt_E_Phone", "(217) 555-0100"},
        {"txtFedID", "12-3456789"},             {"txt_EE_SSN", "234-56-7891"},
        {"txt_EE_FName", "Pat"},                {"txt_EE_LName", "O'Brien"},
        {"txt_EE_Address", "9 Elm Rd"},         {"txt_EE_CSZ", "Peoria, IL 61602"},
        {"txtAcct", "AC-7"},                    {"txtGrossDist", "10,000.00"},
        {"txt2a", "8,000.00"},                  {"txt7", "7"},
        {"txt10_1", "50.00"},                   {"txtState_1", "OH"},
        {"txtStateLn_1", "OH-123"},             {"txt12_1", "10,000.00"},
        {"txt13_1", "5.00"},                    {"txt14_1", "Dublin's"},
        {"txt15_1", "1,000.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// Fixture that writes 1099R rows directly, past the save functions, so that a test decides exactly
// which columns are filled before the code under test runs. Columns that are not given stay as the
// table defaults them.
class Record1099R : public ReturnDataFile {
protected:
    void addReturn(qint64 companyId, qint64 persId, const QString& idClient, const QString& tin,
                   const QVariantMap& columns = {})
    {
        // The four key columns are inserted after this copy and therefore replace entries of the
        // same name in columns. FEDERALID works the other way round: a value from the caller is
        // kept.
        QVariantMap row = columns;
        row.insert(QStringLiteral("COMPFEDID"), companyId);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), idClient);
        row.insert(QStringLiteral("R_SSN"), tin);
        // Payer 5 gets the number that the sample shows in txtFedID, so an added row and the
        // sample agree. Any other payer gets a different one.
        if (!row.contains(QStringLiteral("FEDERALID")))
            row.insert(QStringLiteral("FEDERALID"),
                       companyId == 5 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"));
        insertRow(QStringLiteral("1099R"), row);
    }
    // The column name is joined into the statement because SQL cannot bind an identifier, so pass
    // literal names only. The keys are bound. The table name begins with a digit and needs its
    // brackets.
    QVariant column(qint64 companyId, qint64 persId, const QString& idClient, const QString& name)
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099R] WHERE COMPFEDID = ? AND PERSID = ? AND ID_CLIENT = ?"),
                      {companyId, persId, idClient});
    }
    // Sorted by state so that the result can be compared as a list. Two rows of the same state
    // would have no fixed order between them.
    QList<QVariantList> stateIds()
    {
        return rows(QStringLiteral("SELECT Comp_ID, CompName, State, StateID FROM StateID ORDER BY State"));
    }
};

// ---- the check before saving ----

struct VerifyCase {
    const char* name;
    QList<QPair<QString, QString>> boxes;   // set over a complete recipient with no return data
    const char* text;                       // the message; empty: the return passes
    bool payerShown = true;
};

// Messages are compared whole, including line breaks and the uneven blanks before the hyphens, so
// any change of wording or spacing in the check must be repeated here.
TEST(Verify1099R, TwelveStepsEachWithItsOwnText)
{
    // Comes when boxes 1 and 7 are filled but 2a is empty and neither 2b mark is set. A void
    // return with the same boxes gets it too.
    const char* kStep7 = "You did not enter a Taxable amount box 2a.\r\nPlease check the Taxable amount not "
                         "determined box 2b.";
    // Comes when box 1 is filled, 2a is empty and box 7 is missing. It also comes with box 7
    // filled if only the second 2b mark, txt2b_2, is set: that mark does not stand in for the
    // amount.
    const char* kStep8 = "- You did not enter a Taxable Amount box 2a.\r\n- Please check the Taxable amount not "
                         "determined box 2b.\r\n - Distribution Code box 7 is required.\r\n";
    // Comes when box 1 is missing although something else is entered, be it 2a, box 7 or the
    // corrected mark. A return with nothing at all gets a text of its own, which differs from this
    // one in its spacing.
    const char* kStep6 = "- Gross Distribution Box 1 is required.\r\n- Please enter at least one Amount.\r\n- You "
                         "did not enter a Taxable Amount box 2a.\r\n  Please check the Taxable amount not determined "
                         "box 2b.\r\n- Distribution code box 7 is required.";
    // With txt2b_1 marked and no IRA mark, 2a may be empty or 0.00, but 0.50 is refused. The IRA
    // mark lifts the rule, and the same 0.50 passes.
    const char* kStep10 = "When the Taxable amount not determined box (2b) is checked \r\nand the IRA/SEP/SIMPLE box "
                          "is not checked, the Taxable Amount in box (2a) must be zero.";
    // A state code and its number belong together on each of the two lines: either one without the
    // other is refused, even on a void return.
    const char* kStates = "Please select State and enter Payer's State No. in Box 13.";
    // A void return passes without any amount, but it is not exempt from the rest: once box 1 and
    // box 7 are filled, the missing 2a is reported as on any other return.
    const VerifyCase cases[] = {
        {"nothing entered", {},
         " - Gross Distribution box 1 is required.\r\n- Please enter at least one Amount.\r\n- You did not enter a "
         "Taxable Amount box 2a.\r\n  Please check the Taxable amount not determined box 2b.\r\n - Distribution "
         "Code box 7 is required.\r\n"},
        {"void with nothing else", {{"txtVoid", "X"}}, ""},
        {"void, line 2 without number", {{"txtVoid", "X"}, {"txtState_2", "CA"}}, kStates},
        {"void, code and box 1 but no 2a", {{"txtVoid", "X"}, {"txtGrossDist", "5.00"}, {"txt7", "7"}}, kStep7},
        {"box 1 and 7, no 2a, no 2b mark", {{"txtGrossDist", "10,000.00"}, {"txt7", "7"}}, kStep7},
        {"box 1 without 7 or 2a", {{"txtGrossDist", "10,000.00"}}, kStep8},
        {"box 1 and 7, total distribution only",
         {{"txtGrossDist", "10,000.00"}, {"txt7", "7"}, {"txt2b_2", "X"}}, kStep8},
        {"box 2a alone", {{"txt2a", "5.00"}}, kStep6},
        {"box 7 alone", {{"txt7", "7"}}, kStep6},
        {"corrected alone", {{"txtCorrected", "X"}}, kStep6},
        {"box 7 blank with data", {{"txtGrossDist", "5.00"}, {"txt2a", "5.00"}, {"txt7", " "}},
         "Distribution code box 7 is required."},
        {"not determined, 2a 0.00", {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2b_1", "X"}, {"txt2a", "0.00"}},
         ""},
        {"not determined, 2a empty", {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2b_1", "X"}}, ""},
        {"not determined, 2a 0.50", {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2b_1", "X"}, {"txt2a", "0.50"}},
         kStep10},
        {"not determined, 2a 1,000.00",
         {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2b_1", "X"}, {"txt2a", "1,000.00"}}, kStep10},
        {"not determined with IRA",
         {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2b_1", "X"}, {"txtIRA", "X"}, {"txt2a", "0.50"}}, ""},
        {"line 2 code without number",
         {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2a", "5.00"}, {"txtState_2", "CA"}}, kStates},
        {"line 1 number without code",
         {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2a", "5.00"}, {"txtStateLn_1", "1"}}, kStates},
        {"complete", {{"txtGrossDist", "5.00"}, {"txt7", "7"}, {"txt2a", "5.00"}, {"txtState_1", "CA"},
                      {"txtStateLn_1", "1"}}, ""},
        {"an amount over the limit", {{"txtGrossDist", "12345678901"}, {"txt7", "7"}, {"txt2a", "5.00"}},
         "The maximum amount allowed in this field is 9,999,999,999.99."},
    };
    FixedPrefixes prefixes;
    for (const VerifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case keeps the boxes set by one case out of the next.
        ReturnValues values = SampleReturn1099R();
        // Payer and recipient stay complete, so their checks pass and the message must come from
        // the return data. A data box added to the sample has to be blanked here as well, or the
        // case with nothing entered would no longer be empty.
        for (const QString& box : QStringList{"txtGrossDist", "txt2a", "txt7", "txt10_1", "txtState_1",
                                              "txtStateLn_1", "txt12_1", "txt13_1", "txt14_1", "txt15_1"})
            values.setText(box, QString());
        // The boxes of the case go in after the blanking; in the other order they would be wiped
        // again.
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        const std::optional<CheckFailure> failure = Verify1099R(values, prefixes);
        if (QString::fromLatin1(c.text).isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // The assertion ends the test here, because the lines below read through the optional.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, QString::fromLatin1(c.text));
        // A message with this title is exempt from the three checks below. All others must be
        // titled after the form, show the critical icon and name no box.
        if (failure->message.title != QStringLiteral("Tallyform for 2015")) {
            EXPECT_EQ(failure->message.title, QStringLiteral("1099-R"));
            EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
            EXPECT_TRUE(failure->box.isEmpty()) << "the focus stays where it is";
        }
    }
}

TEST(Verify1099R, TheTinAndTheRecipientBlockComeFirst)
{
    FixedPrefixes prefixes;
    ReturnValues invalid(Boxes1099R());
    // Payer, recipient and amounts are all missing here too, yet the answer is the SSN message,
    // which shows that the number is checked before anything else.
    invalid.setText(QStringLiteral("txt_EE_SSN"), QStringLiteral("123-45-6789"));
    const std::optional<CheckFailure> ssn = Verify1099R(invalid, prefixes);
    ASSERT_TRUE(ssn);
    EXPECT_EQ(ssn->message.text, InvalidSSNMessage().text);
    EXPECT_EQ(ssn->message.title, QStringLiteral("Invalid SSN"));

    // The block is all or nothing: the cases below clear just the address, and still all six
    // recipient lines are expected.
    const QString recipient = QStringLiteral(
        "- Recipient identification number is required.\r\n- Recipient name is required.\r\n- Recipient address 1 is "
        "required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n- Recipient ZIP is required.");
    // Clearing the payer name alone brings all seven payer lines. This text ends with a line break
    // and the recipient text does not, which is why the two texts after it begin with one.
    const QString payer = QStringLiteral(
        "- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n- Payer State is "
        "required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n- Payer Federal identification "
        "number is required.\r\n");
    const QString amounts = QStringLiteral("\r\n- Gross Distribution box 1 is required.\r\n- Please enter at least "
                                           "one Amount.");
    // These lines follow the recipient block in all four cases, also where 2a and box 7 are
    // filled.
    const QString closing = QStringLiteral("\r\n- You did not enter a Taxable Amount box 2a.\r\n  Please check the "
                                           "Taxable amount not determined box 2b.\r\n- Distribution code box 7 is "
                                           "required.");
    // The two flags choose which parts join the message, always in the order payer, recipient,
    // amounts, closing. For example, payer missing and data present gives payer + recipient +
    // closing.
    const struct {
        const char* name;
        bool payerShown;
        bool hasData;
        QString text;
    } cases[] = {
        {"payer and amounts", false, false, payer + recipient + amounts + closing},
        {"payer", false, true, payer + recipient + closing},
        {"amounts", true, false, recipient + amounts + closing},
        {"recipient only", true, true, recipient + closing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = SampleReturn1099R();
        // One missing recipient box is what brings up the combined message in each case.
        values.setText(QStringLiteral("txt_EE_Address"), QString());
        if (!c.payerShown)
            values.setText(QStringLiteral("txtPayer"), QString());
        if (!c.hasData) {
            // The state and local boxes keep their sample texts, such as 50.00 in txt10_1. The
            // amounts lines are still expected, so those boxes do not count as return data here.
            for (const QString& box : QStringList{"txtGrossDist", "txt2a", "txt7"})
                values.setText(box, QString());
        }
        const std::optional<CheckFailure> failure = Verify1099R(values, prefixes);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
    }

    // "APPLIED FOR" has the SSN's length; as an EIN it leaves the recipient incomplete.
    ReturnValues applied = SampleReturn1099R();
    applied.setText(QStringLiteral("txt_EE_SSN"), QStringLiteral("APPLIED FOR"));
    EXPECT_FALSE(Verify1099R(applied, prefixes));
    // Only the kind changes, not the text: its eleven characters fit 234-56-7891 but not the ten
    // of 12-3456789.
    applied.TinIsSsn = false;
    EXPECT_TRUE(Verify1099R(applied, prefixes));
    // The screen's check is this one.
    EXPECT_EQ(VerifyReturn(Form1099R(), applied, prefixes)->message.text,
              Verify1099R(applied, prefixes)->message.text);
}

// ---- boxes of their own ----

TEST(Finished1099R, BoxOneOrTheCorrectedMark)
{
    // Box 1 counts by its text and not by its value: 0 finishes the return, while blanks do not.
    // Finished is not the same as passing Verify1099R, which refuses a return with the corrected
    // mark alone.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        {"box 1 zero", {{"txtGrossDist", "0"}}, true},
        {"box 1 blank", {{"txtGrossDist", "  "}}, false},
        {"nothing", {}, false},
        {"taxable amount only", {{"txt2a", "5.00"}, {"txt10_1", "5.00"}}, false},
        {"corrected alone", {{"txtCorrected", "X"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values(Boxes1099R());
        for (const auto& [box, text] : c.boxes)
            values.setText(box, text);
        EXPECT_EQ(Finished1099R(values), c.finished);
        // The general function, given the description of this form, must agree with the form's own
        // one.
        EXPECT_EQ(ReturnIsFinished(Form1099R(), values), c.finished);
    }
}

TEST(Boxes1099R, PercentageOfBox9aAndYearOfBox11)
{
    // The percentage is rounded to a whole number, with halves up, and loses leading zeros: 12.4
    // gives 12, 12.5 gives 13 and 07 gives 7. It is refused from 110 on, but only when box 1 or 2a
    // is filled, so 150 passes while both are empty.
    const struct {
        const char* typed;
        const char* box1;
        const char* box2a;
        const char* shown;
        bool refused;
    } percentages[] = {
        {"07", "", "", "7", false},      {"00", "", "", "0", false},   {"12.4", "", "", "12", false},
        {"12.5", "", "", "13", false},   {"", "5.00", "", "", false},  {"150", "5.00", "", "150", true},
        {"150", "", "1.00", "150", true}, {"150", "", "", "150", false}, {"109", "5.00", "", "109", false},
        {"110", "5.00", "", "110", true},
    };
    for (const auto& p : percentages) {
        SCOPED_TRACE(p.typed);
        const BoxLeave1099R leave = Percent9aLeft(p.typed, p.box1, p.box2a);
        // The text is compared for refused entries too: the box still receives the value that was
        // turned down.
        EXPECT_EQ(leave.text, QString::fromLatin1(p.shown));
        ASSERT_EQ(leave.refusal.has_value(), p.refused);
        if (leave.refusal) {
            EXPECT_EQ(leave.refusal->text, QStringLiteral("Please enter correct percentage."));
            EXPECT_EQ(leave.refusal->icon, MsgIcon::Exclamation);
            EXPECT_EQ(leave.refusal->title, QStringLiteral("1099-R"));
        }
    }

    // Years from 1000 to 2015 pass, as does an empty box. Leading zeros go first, so 0999 becomes
    // 999 and is refused, and 0000 becomes 0. A lone point stays as typed and is refused.
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } years[] = {
        {"2015", "2015", false}, {"1000", "1000", false}, {"", "", false},    {"2016", "2016", true},
        {"999", "999", true},    {"0999", "999", true},   {"0000", "0", true}, {".", ".", true},
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.typed);
        const BoxLeave1099R leave = RothYearLeft(y.typed);
        EXPECT_EQ(leave.text, QString::fromLatin1(y.shown));
        ASSERT_EQ(leave.refusal.has_value(), y.refused);
        if (leave.refusal) {
            EXPECT_EQ(leave.refusal->text, QStringLiteral("Please enter a correct year."));
            // A wrong year shows the critical icon, unlike the exclamation icon of a wrong
            // percentage.
            EXPECT_EQ(leave.refusal->icon, MsgIcon::Critical);
        }
    }
}

TEST(Boxes1099R, KeyFiltersAndTheTinKind)
{
    // Backspace arrives as a character like any other, so the filters have to let it through or
    // the user could not erase.
    for (const char* kept : {"X", "x", "\b"})
        EXPECT_TRUE(MarkKey1099R(QChar::fromLatin1(*kept))) << kept;
    for (const char* dropped : {"a", " ", "1"})
        EXPECT_FALSE(MarkKey1099R(QChar::fromLatin1(*dropped))) << dropped;
    for (const char* kept : {"0", "9", ".", "\b"})
        EXPECT_TRUE(PercentKey1099R(QChar::fromLatin1(*kept))) << kept;
    for (const char* dropped : {"-", ",", "a", "%"})
        EXPECT_FALSE(PercentKey1099R(QChar::fromLatin1(*dropped))) << dropped;

    // The flag tells whether the number is to be an SSN. The nine digits stay and only the hyphens
    // move; a text without digits, or an empty one, comes back as it was.
    EXPECT_EQ(TinInKind1099R(QStringLiteral("123-45-6789"), false), QStringLiteral("12-3456789"));
    EXPECT_EQ(TinInKind1099R(QStringLiteral("12-3456789"), true), QStringLiteral("123-45-6789"));
    EXPECT_EQ(TinInKind1099R(QStringLiteral("APPLIED FOR"), false), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(TinInKind1099R(QString(), true), QString());
    // A state of blanks counts as not entered, and the second argument takes its place.
    EXPECT_EQ(StateToLookUp1099R(QStringLiteral("  "), QStringLiteral("IL")), QStringLiteral("IL"));
    EXPECT_EQ(StateToLookUp1099R(QStringLiteral("OH"), QStringLiteral("IL")), QStringLiteral("OH"));
}

// ---- saving ----

TEST_F(Record1099R, SaveNewLoadsBackAndNumbersTheNextReturnOnAfter99)
{
    ReturnValues values = SampleReturn1099R();
    // Without keys the values describe a recipient who is not stored yet. The save has to choose
    // both numbers and write them back into values, where the next lines and the later update read
    // them.
    values.PersId.clear();
    values.IdClient.clear();
    values.CurrentTin.clear();
    ASSERT_TRUE(mod1099R::SaveNewEmp(db, values, Context1099R(5), true));
    EXPECT_EQ(values.PersId, QStringLiteral("1"));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    // Shows the stored form of one save: commas gone, apostrophes as double quotes, an unused box
    // as an empty text and not null, and FINISHED at -1 because box 1 is filled.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_LNAME, R_ADDR1, TXTGROSSDIST, TXT2a, TXT7, TXTSTATE_1, "
                                  "TXTSTATELN_1, TXT12_1, TXT14_1, TXT15_1, TXT10_2, FINISHED FROM [1099R]")),
              (QList<QVariantList>{{"Acme\"s Supply", "O\"Brien", "9 Elm Rd", "10000.00", "8000.00", "7", "OH",
                                    "OH-123", "10000.00", "Dublin\"s", "1000.00", "", -1}}));
    // The save also sets the recipient's flag for this form, with -1 as true.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099R] FROM Person WHERE COMPANYID = 5 AND PersID = 1")).toLongLong(), -1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Agency, FileIndicator FROM EFileLog WHERE CompanyID = 5 AND TaxForm = '1099R'")),
              (QList<QVariantList>{{"IRS", "OO"}}));

    // Saved again, nothing changes but the amount.
    values.setText(QStringLiteral("txtGrossDist"), QStringLiteral("12,000.00"));
    // Finds its row by the numbers that the first save left in values; the count below shows that
    // no second row was made.
    ASSERT_TRUE(Update1099R(db, values, Context1099R(5)));
    EXPECT_EQ(column(5, 1, "1", "TXTGROSSDIST").toString(), QStringLiteral("12000.00"));
    EXPECT_EQ(count(QStringLiteral("1099R")), 1);

    // Record numbers are not cut at two characters.
    for (int n = 2; n <= 99; ++n)
        addReturn(5, 1, QString::number(n), QStringLiteral("234-56-7891"));
    // Return 1 and the 98 rows added above fill the numbers 1 to 99, so this is the first one with
    // three digits.
    ASSERT_TRUE(Create1099R(db, values));
    EXPECT_EQ(values.IdClient, QStringLiteral("100"));
    EXPECT_EQ(column(5, 1, "100", "R_ADDR1").toString(), QStringLiteral("9 Elm Rd"));
    EXPECT_TRUE(column(5, 1, "100", "TXTSTATE_1").isNull()) << "the create writes no state line";
    // Only saved returns are listed, in text order.
    const std::optional<QStringList> lines = Display1099RCount(db, values, 5);
    ASSERT_TRUE(lines);
    // The recipient now has 100 rows: one saved, 98 added directly and one just created. Only the
    // saved one appears.
    EXPECT_EQ(lines->size(), 1);
}

TEST_F(Record1099R, InsertWritesTheAccountAndBothStateLines)
{
    ReturnValues values = SampleReturn1099R();
    values.setText(QStringLiteral("txtState_2"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateLn_2"), QStringLiteral("CA-9"));
    ASSERT_TRUE(Insert1099R(db, values));
    // The insert writes keys, account, address and both state lines, but box 1 stays null although
    // the screen holds 10,000.00. Create1099R differs in that it leaves the state line null.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, ACCT_NO, TXTSTATE_1, TXTSTATELN_1, TXTSTATE_2, TXTSTATELN_2, "
                                  "R_ADDR1, TXTGROSSDIST FROM [1099R]")),
              (QList<QVariantList>{{"1", "AC-7", "OH", "OH-123", "CA", "CA-9", "9 Elm Rd", QVariant()}}));
}

TEST_F(Record1099R, EmptyStateLinesAreBlankedOnTheSavedReturnOnly)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // Another payer's return whose box 10 is empty as well. A blanking statement that did not name
    // the keys of the saved return would clear its state line too.
    addReturn(6, 4, QStringLiteral("1"), QStringLiteral("456-78-9123"),
              {{"TXT10_1", ""}, {"TXTSTATE_1", "NY"}, {"TXTSTATELN_1", "NY-1"}, {"TXT12_1", "9.00"}});
    ReturnValues values = SampleReturn1099R();
    values.setText(QStringLiteral("txt10_1"), QString());
    values.setText(QStringLiteral("txtState_2"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateLn_2"), QStringLiteral("CA-9"));
    values.setText(QStringLiteral("txt12_2"), QStringLiteral("3.00"));
    ASSERT_TRUE(Update1099R(db, values, Context1099R(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTSTATE_1, TXTSTATELN_1, TXT12_1, TXTSTATE_2, TXTSTATELN_2, TXT12_2, "
                                  "TXT13_1, TXT14_1 FROM [1099R] WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"", "", "", "", "", "", "5.00", "Dublin\"s"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTSTATE_1, TXTSTATELN_1, TXT12_1 FROM [1099R] WHERE COMPFEDID = 6")),
              (QList<QVariantList>{{"NY", "NY-1", "9.00"}}));
}

TEST_F(Record1099R, ASaveRecordsThePayersNewStateNumbersOnce)
{
    // CA is already known for the payer's federal number, under a slightly different name; the
    // second save below relies on it.
    insertRow(QStringLiteral("StateID"),
              {{"Comp_ID", "12-3456789"}, {"CompName", "Acme Supply"}, {"State", "CA"}, {"StateID", "CA-1"}});
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    ReturnValues values = SampleReturn1099R();
    // The blanks around the name are trimmed before it is stored with the new state number.
    values.setText(QStringLiteral("txtPayer"), QStringLiteral("  Acme's Supply "));
    values.setText(QStringLiteral("txtStateLn_1"), QStringLiteral("OH'1"));
    // Without an amount in box 10 the second state line would be blanked and could not show what
    // happens to a repeated state.
    values.setText(QStringLiteral("txt10_2"), QStringLiteral("1.00"));
    // Both lines now name OH. The first one adds the row with its number, and OH-2 adds no second
    // row.
    values.setText(QStringLiteral("txtState_2"), QStringLiteral("OH"));
    values.setText(QStringLiteral("txtStateLn_2"), QStringLiteral("OH-2"));
    ASSERT_TRUE(Update1099R(db, values, Context1099R(5)));
    const QList<QVariantList> expected{{"12-3456789", "Acme Supply", "CA", "CA-1"},
                                       {"12-3456789", "Acme\"s Supply", "OH", "OH\"1"}};
    EXPECT_EQ(stateIds(), expected);

    // An existing row keeps its number, a known state adds nothing.
    values.setText(QStringLiteral("txtStateLn_1"), QStringLiteral("OH-9"));
    values.setText(QStringLiteral("txtState_2"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateLn_2"), QStringLiteral("CA-9"));
    ASSERT_TRUE(Update1099R(db, values, Context1099R(5)));
    EXPECT_EQ(stateIds(), expected);
}

TEST_F(Record1099R, AFailedStateNumberInsertStoresNothingOfTheSave)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891"));
    // Makes each insert into StateID fail, so the save breaks at that step while the rest of the
    // database still works.
    exec(QStringLiteral("CREATE TRIGGER RefuseStateID BEFORE INSERT ON StateID BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // Starts as true so that the false expected below can only come from the call.
    bool mainRan = true;
    EXPECT_FALSE(Update1099R(db, SampleReturn1099R(), Context1099R(5), &mainRan));
    // The state numbers are stored ahead of the main statement, so a failure there means that the
    // main one never ran.
    EXPECT_FALSE(mainRan);
    EXPECT_EQ(column(5, 3, "1", "TXTGROSSDIST").toString(), QString());
    EXPECT_EQ(count(QStringLiteral("StateID")), 0);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    // The log entry has to outlast the failed save, although nothing of the save itself may
    // remain.
    EXPECT_EQ(count(QStringLiteral("SQLErrors"), QStringLiteral("CalledFrom = ?"), {QStringLiteral("New State ID")}), 1);
}

// ---- printing ----

TEST_F(Record1099R, PrintCopiesShowApostrophesAndTheTotalsSumTheChosenReturns)
{
    // The third amount is empty: its copy stays blank and it adds nothing to the total, but its
    // return is still counted.
    const QStringList amounts{"100", "250.5", ""};
    for (int persId = 1; persId <= 3; ++persId)
        addReturn(5, persId, QStringLiteral("1"), QStringLiteral("234-56-789%1").arg(persId),
                  {{"FINISHED", -1}, {"TXTGROSSDIST", amounts.at(persId - 1)}, {"R_LNAME", "O\"Brien"},
                   {"BLANK1", "a\"b"}, {"TXT10_1", "0"}});
    // Unfinished, though it is among the chosen returns below. If staging let it in, the totals
    // would be 4 payees and 357.50.
    addReturn(5, 4, QStringLiteral("1"), QStringLiteral("234-56-7894"), {{"FINISHED", 0}, {"TXTGROSSDIST", "7"}});

    PrintContext context;
    context.formKey = QStringLiteral("1099R");
    context.payerKey = 5;
    context.payerText = QStringLiteral("Acme's Supply   5");
    for (qint64 persId = 1; persId <= 4; ++persId)
        context.returns.append({persId, QStringLiteral("1")});
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));

    // The last name ZZZ marks the totals row, so this reads the copies alone. Amounts get two
    // decimals here: 250.5 becomes 250.50.
    EXPECT_EQ(rows(QStringLiteral("SELECT R_LNAME, BLANK1, TXTGROSSDIST FROM Print99R WHERE R_LNAME <> 'ZZZ' "
                                  "ORDER BY PERSID")),
              (QList<QVariantList>{{"O'Brien", "a'b", "100.00"}, {"O'Brien", "a'b", "250.50"}, {"O'Brien", "a'b", ""}}));
    // The totals row reuses ordinary columns: the payer text in P_NAME, the label in P_CSZ and the
    // count in P_PHONE. Box 1 is 100 + 250.5 = 350.50, and the zeros of box 10 add up to a sum
    // shown as -0-.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_CSZ, P_PHONE, TXTGROSSDIST, TXT10_1, VOID, R_SSN, ID_CLIENT, "
                                  "ACCT_NO FROM Print99R WHERE R_LNAME = 'ZZZ'")),
              (QList<QVariantList>{{"Acme's Supply   5", "Total number of payees: ", "3", "350.50", "-0-", "X",
                                    "YEAR-15", "99", "ZZZZZZZ"}}));
    // The stored returns keep their stored form.
    EXPECT_EQ(column(5, 1, "1", "R_LNAME").toString(), QStringLiteral("O\"Brien"));
}

} // namespace
