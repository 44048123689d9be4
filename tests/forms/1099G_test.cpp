/*
 * Checks the rules of a 1099-G return at three levels: functions that work on a set of box values,
 * saves into database tables, and the live entry screen. The value and record tests start from the
 * complete return built by sample() and change a few boxes, so what they expect depends on its
 * amounts, year and names. The record tests save those values and read the rows back with SQL,
 * which works because the ids in sample() match the rows the fixture inserts. The screen tests
 * type into real widgets, then look at texts, focus and the messages collected in prompter, and
 * the last one goes through typing, refusal, saving, clearing and loading in that order.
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

#include "Boxes1099G.h"
#include "EntryScreenFixture.h"
#include "frm1099G.h"
#include "mod1099G.h"

namespace {

// A complete 1099-G on the screen: payer 5, recipient 3 with an SSN, unemployment pay and
// a state refund with its year.
ReturnValues sample()
{
    ReturnValues values(Boxes1099G());
    // These three ids pick the stored row in the record tests: COMPFEDID 5, PERSID 3, ID_CLIENT 1.
    // Changing one here without changing the fixture's rows and queries breaks the saves further
    // down.
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    // Says which kind of number is on show. The check before saving judges the typed digits
    // against it, as the case with nine digits and this flag off shows.
    values.TinIsSsn = true;
    // The widget names do not follow the printed box numbers: txtLocalTax holds the amount of box
    // 2 and txtBox2 holds the year of box 3. The name parts and the amount are in screen form,
    // with an apostrophe and a thousands comma, so that a save has something to convert.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "State of Illinois"},  {"txtAddress1", "1 Capitol Sq"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},      {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "G-1"},
        {"txtUnemployment", "1,234.50"},    {"txtLocalTax", "80.00"},
        {"txtBox2", "2014"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-G");
// The whole recipient list, lines parted by \r\n with none after the last. A single missing
// recipient entry brings up all of it, not just the line concerned, so several cases share this
// text.
const QString kRecipient = QStringLiteral(
    "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
    "- Recipient address is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
    "- Recipient ZIP is required.");

// The six steps of the check before saving: message, icon and the box the focus goes to
// (none: it stays where it is).
TEST(Verify1099G, StepsInOrderWithTheirMessageIconAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Each case changes a fresh sample() through its function and names the outcome. An empty text
    // means that no failure may come back, and icon and focus are then not looked at.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        MsgIcon icon;
        const char* focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, MsgIcon::None, ""},
        {"box 2 without a year", [](ReturnValues& v) { v.setText("txtBox2", ""); },
         QStringLiteral("Please enter the year in Box 3."), MsgIcon::Information, "txtBox2"},
        {"a year of three digits", [](ReturnValues& v) { v.setText("txtBox2", "215"); },
         QStringLiteral("Please enter correct year in Box 3."), MsgIcon::Information, "txtBox2"},
        {"no year and no box 2",
         [](ReturnValues& v) {
             // The amount has to go together with the year: with the 80.00 of the sample still
             // there, the case would stop at the missing year, as the second case does.
             v.setText("txtBox2", "");
             v.setText("txtLocalTax", "");
         },
         {}, MsgIcon::None, ""},
        {"only box 4",
         [](ReturnValues& v) {
             // Both amounts of the sample are cleared, so federal tax withheld is the only one
             // left. It does not count as an amount here, and the year 2014 that stays behind does
             // not help either.
             v.setText("txtUnemployment", "");
             v.setText("txtLocalTax", "");
             v.setText("txtFedTax", "10.00");
         },
         QStringLiteral("Please enter at least one amount."), MsgIcon::Critical, ""},
        {"0.00 is an amount",
         [](ReturnValues& v) {
             // The check asks whether something was entered, not whether it is above zero.
             // Finished1099G is stricter: the same 0.00 does not make a return finished.
             v.setText("txtUnemployment", "0.00");
             v.setText("txtLocalTax", "");
         },
         {}, MsgIcon::None, ""},
        {"corrected without amounts",
         [](ReturnValues& v) {
             // With the correction mark set, a return may be saved with no amount at all.
             v.setText("txtUnemployment", "");
             v.setText("txtLocalTax", "");
             v.setText("txtCorrected", "X");
         },
         {}, MsgIcon::None, ""},
        {"a business in the second name line",
         [](ReturnValues& v) {
             // With both personal names empty, the second name line alone satisfies the name rule.
             // A first name without a last name does not, as the next case shows.
             v.setText("txt_EE_FName", "");
             v.setText("txt_EE_LName", "");
             v.setText("txtName2", "Acme Farms");
         },
         {}, MsgIcon::None, ""},
        {"first name only", [](ReturnValues& v) { v.setText("txt_EE_LName", ""); }, kRecipient, MsgIcon::Critical, ""},
        {"nine digits while the EIN kind is shown",
         [](ReturnValues& v) {
             // Nine digits without dashes fail while TinIsSsn is false, even though the name and
             // address of the recipient are complete.
             v.setText("txt_EE_SSN", "123456789");
             v.TinIsSsn = false;
         },
         kRecipient, MsgIcon::Critical, ""},
        {"APPLIED FOR passes", [](ReturnValues& v) { v.setText("txt_EE_SSN", "APPLIED FOR"); }, {}, MsgIcon::None,
         ""},
        {"incomplete without payer or amount",
         [](ReturnValues& v) {
             // Payer, recipient and amount fail together, and the messages are joined in that
             // order. The amount line gets a leading dash here, which it lacks when it is the only
             // failure.
             v.setText("txtPayer", "");
             v.setText("txt_EE_Address", "");
             v.setText("txtUnemployment", "");
             v.setText("txtLocalTax", "");
         },
         QStringLiteral("- Payer name is required.\r\n- Payer address 1 is required.\r\n- Payer city is required.\r\n"
                        "- Payer State is required.\r\n- Payer ZIP is required.\r\n- Payer phone is required.\r\n"
                        "- Payer Federal identification number is required.\r\n")
             + kRecipient + QStringLiteral("\r\n- Please enter at least one amount."),
         MsgIcon::Critical, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that boxes cleared by one do not carry over into the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099G(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, that is when failure
            // holds a value, so the dereference is never reached on an empty optional.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // Stops the whole test if there is no failure, because the lines below dereference it.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->message.icon, c.icon);
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

// Leaving box 3: the year without leading zeros, refused outside 1915 to 2015.
TEST(Box3Year1099G, LeavingTheYearBoxAndShowingIt)
{
    // For each typed text: what leaving the box makes of it, whether it is refused, and what
    // ShownYear1099G gives for the same text. Leaving turns 0000 into 0 and refuses it, while
    // showing it gives an empty box. An empty box is not refused.
    const struct {
        const char* typed;
        const char* left;
        bool refused;
        const char* shown;
    } cases[] = {
        {"2015", "2015", false, "2015"}, {"1915", "1915", false, "1915"}, {"2016", "2016", true, "2016"},
        {"1914", "1914", true, "1914"},  {"0215", "215", true, "215"},    {"", "", false, ""},
        {"0", "0", true, ""},            {"0000", "0", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const YearLeave1099G leave = Box3YearLeft(QString::fromLatin1(c.typed));
        EXPECT_EQ(leave.text, QString::fromLatin1(c.left));
        ASSERT_EQ(leave.refusal.has_value(), c.refused);
        if (c.refused) {
            // Worded differently from the save check, which says "enter correct year" without the
            // article and uses the Information icon. The two messages are separate texts and are
            // compared exactly.
            EXPECT_EQ(leave.refusal->text, QStringLiteral("Please enter a correct year in Box 3."));
            EXPECT_EQ(leave.refusal->icon, MsgIcon::Critical);
            EXPECT_EQ(leave.refusal->title, kTitle);
        }
        // Takes the text as typed, not leave.text, so dropping the leading zeros is tested for
        // this function on its own: 0215 gives 215.
        EXPECT_EQ(ShownYear1099G(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
    }
}

// The four amount boxes expected to finish a return do so only above zero, so -5.00 and 0.00 fail.
// The other amounts leave it unfinished even at 100.00, and the correction mark finishes it
// without an amount.
TEST(Finished1099G, BoxOneTwoSixOrSevenAboveZeroOrTheCorrection)
{
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {
        {"txtUnemployment", "1,234.50", true}, {"txtUnemployment", "-5.00", false},
        {"txtUnemployment", "0.00", false},    {"txtLocalTax", "0.01", true},
        {"txtGrants", "5", true},              {"txtAgriculture", "7.00", true},
        {"txtATAA", "100.00", false},          {"txtMarket", "100.00", false},
        {"txtFedTax", "100.00", false},        {"txtStateTax", "100.00", false},
        {"txtCorrected", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        // The two amounts of the sample would each finish the return by themselves and hide the
        // effect of the box under test. The year 2014 stays, and the false cases show that it does
        // not count.
        values.setText("txtUnemployment", "");
        values.setText("txtLocalTax", "");
        values.setText(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(Finished1099G(values), c.finished) << c.box << " " << c.text;
    }
}

// Fixture for the tests that write to the tables. It adds the recipient that the saves refer to
// and offers short reads of the return's row and the recipient's flag.
class Record1099G : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base class has to be set up from
        // here, before the first row is inserted.
        ReturnDataFile::SetUp();
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
    }
    // The column name is joined into the SQL because an identifier cannot be bound as a parameter,
    // so pass only fixed names. The return number is bound, and without it return 1 is read.
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099G] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // Person has a column with the same name as the return table. It holds -1 when the recipient's
    // saved return is finished and 0 when it is not.
    QVariant personFlag()
    {
        return scalar(QStringLiteral("SELECT [1099G] FROM Person WHERE COMPANYID = 5 AND PersID = 3"));
    }
    // A return of recipient 3 as an import leaves it: finished, with its account number.
    void addImported(const QString& idClient, const QString& unemployment)
    {
        insertRow(QStringLiteral("1099G"),
                  {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                   {QStringLiteral("ID_CLIENT"), idClient}, {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")},
                   {QStringLiteral("P_NAME"), QStringLiteral("State of Illinois")},
                   {QStringLiteral("R_SSN"), QStringLiteral("234-56-7891")},
                   {QStringLiteral("UNEMPLOY"), unemployment}, {QStringLiteral("FINISHED"), -1}});
        // The account number is kept apart from the return, in a row found by form and return
        // number. Return 2 gets IMP-2, which lets a test see whose row was overwritten.
        insertRow(QStringLiteral("ControlID"),
                  {{QStringLiteral("CompanyID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("ClientID"), idClient},
                   {QStringLiteral("TaxForm"), QStringLiteral("1099G")},
                   {QStringLiteral("AccountNumber"), QString(QStringLiteral("IMP-") + idClient)}});
    }
};

TEST_F(Record1099G, ANewReturnCarriesRecordNumberOneAndItsBoxesInStoredForm)
{
    ReturnValues values = sample();
    // A new return has no number yet. The save picks it and writes it back into values, which is
    // why the expectation below can read 1 from the same object.
    values.IdClient.clear();
    values.setText("txtStateID", "AB,1");
    values.setText("txtState", "IL");
    values.setText("txtStateTax", "5.00");
    ASSERT_TRUE(SaveNew1099G(db, values, Context1099G(5), false));
    EXPECT_EQ(values.IdClient, QStringLiteral("1"));
    // The thousands comma is dropped on the way to the table: 1,234.50 on the screen becomes
    // 1234.50.
    EXPECT_EQ(column("UNEMPLOY"), QStringLiteral("1234.50"));
    EXPECT_EQ(column("BOX2AMT"), QStringLiteral("2014"));
    EXPECT_EQ(column("STATE_ID"), QStringLiteral("AB1"));   // stored as amounts are: no commas
    // An apostrophe is stored as a double quote, so a plain comparison of screen text with the
    // column would not match.
    EXPECT_EQ(column("R_LNAME"), QStringLiteral("O\"Brien"));
    EXPECT_EQ(column("EFILE"), QStringLiteral("N"));
    // Unemployment pay of 1,234.50 is above zero, so the return counts as finished, and the
    // recipient's flag follows.
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    EXPECT_EQ(personFlag().toLongLong(), -1);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099G' AND ClientID = '1'")), 1);
}

// Two imported returns of one recipient: saving the second from the screen leaves the
// first and its account-number row as they were; an unfinished save clears the
// recipient's flag although the recipient has another return.
TEST_F(Record1099G, SavingOneReturnLeavesTheRecipientsOtherReturnAlone)
{
    addImported(QStringLiteral("1"), QStringLiteral("100.00"));
    addImported(QStringLiteral("2"), QStringLiteral("200.00"));
    // Set beforehand, so that the 0 expected at the end can only come from the save.
    exec(QStringLiteral("UPDATE Person SET [1099G] = -1 WHERE COMPANYID = 5 AND PersID = 3"));

    ReturnValues values = sample();
    values.IdClient = QStringLiteral("2");
    // Clears what the sample brings along and leaves 50.00 in txtATAA, a box that does not finish
    // a return. The save must therefore write FINISHED as 0.
    values.setText("txtUnemployment", "");
    values.setText("txtLocalTax", "");
    values.setText("txtBox2", "");
    values.setText("txtATAA", "50.00");
    values.setText("txtAcct", "NEW-2");
    ASSERT_TRUE(Update1099G(db, values, Context1099G(5, 2)));

    EXPECT_EQ(column("ATAA", QStringLiteral("2")), QStringLiteral("50.00"));
    EXPECT_EQ(column("FINISHED", QStringLiteral("2")).toLongLong(), 0);
    EXPECT_EQ(column("UNEMPLOY", QStringLiteral("1")), QStringLiteral("100.00"));
    // The import never filled this column, so a value here would mean that the update reached
    // beyond the return it was given.
    EXPECT_TRUE(column("ATAA", QStringLiteral("1")).isNull());
    EXPECT_EQ(column("FINISHED", QStringLiteral("1")).toLongLong(), -1);
    EXPECT_EQ(rows(QStringLiteral("SELECT ClientID, AccountNumber FROM ControlID WHERE TaxForm = '1099G' "
                                  "ORDER BY ClientID")),
              (QList<QVariantList>{{"1", "IMP-1"}, {"2", "NEW-2"}}));
    EXPECT_EQ(personFlag().toLongLong(), 0);
}

// The 1099-G has no second payer name line: its save copies the payer's name and street
// lines into the payer's other returns and leaves their second name lines alone.
TEST_F(Record1099G, ASaveLeavesThePayersSecondNameLinesElsewhere)
{
    addImported(QStringLiteral("1"), QStringLiteral("100.00"));
    // These rows share only payer 5 with the saved return; their recipient is 8, not 3. The name
    // Old shows whether the payer's data was copied, and the second name line whether it was
    // spared.
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 8},
                                           {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                           {QStringLiteral("P_NAME"), QStringLiteral("Old")},
                                           {QStringLiteral("P_NAME2"), QStringLiteral("Dept. of Labor")}});
    insertRow(QStringLiteral("1099LTC"), {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 8},
                                          {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                          {QStringLiteral("PA_NAME"), QStringLiteral("Old")},
                                          {QStringLiteral("PA_NAME2"), QStringLiteral("Dept. of Labor")}});
    insertRow(QStringLiteral("W2"), {{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 8},
                                     {QStringLiteral("ID_CLIENT"), QStringLiteral("1")},
                                     {QStringLiteral("E_NAME"), QStringLiteral("Old")},
                                     {QStringLiteral("E_NAME2"), QStringLiteral("Dept. of Labor")}});
    // Needs no WHERE, since the table holds just the one return added above.
    exec(QStringLiteral("UPDATE [1099G] SET P_NAME2 = 'Dept. of Labor'"));

    ASSERT_TRUE(Update1099G(db, sample(), Context1099G(5)));
    for (const char* table : {"1099MISC", "1099LTC", "W2"}) {
        SCOPED_TRACE(table);
        // The payer's columns start differently in each table: E_ in W2, PA_ in 1099LTC and P_ in
        // 1099MISC. For 1099LTC the query thus reads PA_NAME and PA_NAME2.
        const QString prefix = table == QLatin1String("W2") ? QStringLiteral("E_")
                             : table == QLatin1String("1099LTC") ? QStringLiteral("PA_") : QStringLiteral("P_");
        EXPECT_EQ(rows(QStringLiteral("SELECT ") + prefix + QStringLiteral("NAME, ") + prefix
                       + QStringLiteral("NAME2 FROM [") + QString::fromLatin1(table) + QStringLiteral("]")),
                  (QList<QVariantList>{{"State of Illinois", "Dept. of Labor"}}));
    }
    EXPECT_EQ(column("P_NAME2"), QStringLiteral("Dept. of Labor"));
}

class Frm1099GScreen : public EntryScreenFixture<frm1099G> {
protected:
    void SetUp() override
    {
        EntryScreenFixture<frm1099G>::SetUp();
        // The tests move the keyboard focus and ask QApplication::focusWidget() for it, which
        // calls for a window that is shown and active.
        showActive();
    }
};

// Leaving box 3 checks the year only while both TINs are shown; 0215 is refused with the
// year message and the focus back in the box.
TEST_F(Frm1099GScreen, LeavingBoxThreeChecksTheYearOnlyWithBothTins)
{
    // The third argument is the box to go to next, and it is this move that triggers the check on
    // leaving. Without the TINs even the leading zeros of 0099 stay.
    typeInto(screen->txtBox2, QStringLiteral("0099"), screen->txtFedTax);
    EXPECT_EQ(screen->txtBox2->text(), QStringLiteral("0099"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    showPayerAndRecipient();
    typeInto(screen->txtBox2, QStringLiteral("0215"), screen->txtFedTax);
    EXPECT_EQ(screen->txtBox2->text(), QStringLiteral("215"));
    // An assertion rather than an expectation, because at(0) on an empty list would abort the
    // program.
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter a correct year in Box 3."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtBox2);
}

// Leaving a state box fills the line's number from the payer's stored number for that
// state, replacing what was there; a state the payer has no number for, or no list
// knows, is taken without a word; the number box checks nothing.
TEST_F(Frm1099GScreen, LeavingAStateBoxFillsThePayersNumber)
{
    // Comp_ID holds the payer's federal number, not the company id 5, so it has to equal the
    // number of the payer on the screen.
    insertRow(QStringLiteral("StateID"), {{QStringLiteral("Comp_ID"), QStringLiteral("12-3456789")},
                                          {QStringLiteral("State"), QStringLiteral("IL")},
                                          {QStringLiteral("StateID"), QStringLiteral("IL-77")}});
    showPayerAndRecipient();
    screen->txtStateID->setText(QStringLiteral("OLD"));
    typeInto(screen->txtState, QStringLiteral("il"), screen->txtStateID);
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("IL"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("IL-77"));

    typeInto(screen->txtState2, QStringLiteral("QQ"), screen->txtStateID2);
    // Letters are raised to capitals but the blanks at both ends are kept, so the box must not
    // trim its text.
    typeInto(screen->txtStateID2, QStringLiteral(" ab-1 "), screen->txtStateTax2);
    EXPECT_EQ(screen->txtStateID2->text(), QStringLiteral(" AB-1 "));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// What a new user sees: a refund in box 2 without a year stops Save; typed, saved and
// loaded back, every box shows what was typed, a year of 0 stored by an import shows
// empty, and the saved notice stays until the next clear.
TEST_F(Frm1099GScreen, ANewReturnIsRefusedThenSavedAndComesBackAsTyped)
{
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    typeInto(screen->txtUnemployment, QStringLiteral("1234.5"), screen->txtLocalTax);
    typeInto(screen->txtLocalTax, QStringLiteral("80"), screen->txtBox2);
    typeInto(screen->txtMarket, QStringLiteral("9"), screen->txtState);
    typeInto(screen->txtState, QStringLiteral("NY"), screen->txtStateID);
    typeInto(screen->txtStateID, QStringLiteral("ny-5"), screen->txtStateTax);
    typeInto(screen->txtStateTax, QStringLiteral("3"), screen->txtState2);
    QTest::mouseClick(screen->txtChkBox, Qt::LeftButton);
    // Box 8's mark is not selected when the box is entered.
    screen->txtState->setFocus(Qt::TabFocusReason);
    screen->txtChkBox->setFocus(Qt::MouseFocusReason);
    // Lets waiting events run, so that a selection made with a delay would already be there when
    // it is checked.
    QTest::qWait(0);
    EXPECT_EQ(screen->txtChkBox->text(), QStringLiteral("X"));
    EXPECT_FALSE(screen->txtChkBox->hasSelectedText());
    EXPECT_EQ(screen->txtUnemployment->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(screen->bChange());

    // Box 2 has its 80 but the year was skipped, so the check fails on the first of the messages
    // and puts the focus where the year belongs.
    EXPECT_FALSE(screen->Verify1099G());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter the year in Box 3."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtBox2);

    typeInto(screen->txtBox2, QStringLiteral("2014"), screen->txtFedTax);
    EXPECT_TRUE(screen->Verify1099G());
    screen->SetSSN1099G(QStringLiteral("234-56-7891"));
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-G form added."));
    EXPECT_FALSE(screen->Timer1->isActive());

    const QStringList shown = {"txtUnemployment", "txtLocalTax", "txtBox2", "txtMarket", "txtChkBox", "txtState",
                               "txtStateID", "txtStateTax", "txt_EE_LName", "txtPayer"};
    // Taken after the save and before the clear, in screen form such as 1,234.50. Loading has to
    // rebuild that form from stored text without commas for the lists to match.
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    screen->Clear1099G();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisible());

    // The recipient was added by the save, so its number is read back instead of assumed. The
    // table has only this return.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1099G]")).toLongLong();
    load(QStringLiteral("234-56-7891"), persId, 1);
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    // Filling the boxes from the table must not count as an edit by the user.
    EXPECT_FALSE(screen->bChange());

    // Written straight to the table, because leaving the year box with 0 is refused.
    exec(QStringLiteral("UPDATE [1099G] SET BOX2AMT = '0'"));
    load(QStringLiteral("234-56-7891"), persId, 1);
    EXPECT_EQ(screen->txtBox2->text(), QString());
}

} // namespace
