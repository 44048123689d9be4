/*
 * Covers the 1099-A form from its check and finished rule on plain values, through saving, voiding
 * and print staging, to the screen with its focus handling. sample() gives a complete return which
 * the value and database tests alter, and the screen fixture copies parts of it into the boxes.
 * The screen reads payer, person and client id from a stand-alone navigator object, so a reload
 * sets those keys first, then calls SetSSN1099A, SetLineObj1099A and DisplayDate. The saves also
 * report through the global flag gFormUpdateDone, which the fixture resets along with
 * gNewFormSaved before a test.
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

#include "Boxes1099A.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "ReturnFixture.h"
#include "frm1099A.h"
#include "mod1099A.h"

namespace {

// A complete 1099-A on the screen: lender 5, borrower 3 with an SSN, a date, a balance
// and a description.
ReturnValues sample()
{
    ReturnValues values(Boxes1099A());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // CurrentTin equals the text of txt_EE_SSN below, so saving an unchanged sample is no TIN
    // change.
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // The stored forms differ for some of these: the balance becomes 1500.00, and the apostrophes
    // in O'Brien and Pat's house become double quotes.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},        {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},      {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "L-1"},
        {"txtDate", "12/31/2015"},          {"txtBalance", "1,500.00"},
        {"txtDesc1", "Pat's house"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-A");
const QString kValidDate = QStringLiteral("Please enter a valid date in Box 1.");
const QString kNoAmount = QStringLiteral("Please enter an amount in Box 2 and/or 4.");
// Unlike kBorrower this block ends with a line break, because the borrower lines follow it
// directly in the combined message.
const QString kLender = QStringLiteral(
    "- Lender name is required.\r\n- Lender address 1 is required.\r\n- Lender city is required.\r\n"
    "- Lender State is required.\r\n- Lender ZIP is required.\r\n- Lender phone is required.\r\n"
    "- Lender Federal identification number is required.\r\n");
// One empty borrower box brings the whole block: without the address alone, all six lines are
// expected. An amount line, if any, comes after it and brings its own line break.
const QString kBorrower = QStringLiteral(
    "- Borrower identification number is required.\r\n- Borrower name is required.\r\n"
    "- Borrower address is required.\r\n- Borrower city is required.\r\n- Borrower State is required.\r\n"
    "- Borrower ZIP is required.");

// The seven steps of the check before saving: message, icon and the box the focus goes
// to (none: it stays where it is).
TEST(Verify1099A, StepsInOrderWithTheirMessageIconAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Cases differ from the sample by their change alone. MsgIcon::None and an empty focus in the
    // passing cases are fillers, because the loop goes on before comparing them.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        MsgIcon icon;
        const char* focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, MsgIcon::None, ""},
        {"no date", [](ReturnValues& v) { v.setText("txtDate", ""); }, kValidDate, MsgIcon::Information, "txtDate"},
        {"no date", [](ReturnValues& v) { v.setText("txtDate", "13/45/2015"); }, kValidDate, MsgIcon::Information,
         "txtDate"},
        {"void without date, amount or description",
         [](ReturnValues& v) {
             // VOID lifts three demands at once: the date, the amount and the description may all
             // be empty.
             for (const char* box : {"txtDate", "txtBalance", "txtDesc1"})
                 v.setText(box, "");
             v.setText("txtVoid", "X");
         },
         {}, MsgIcon::None, ""},
        {"void with a non-date", [](ReturnValues& v) {
             // VOID excuses an empty date but not a wrong one. 12.31.2015 is refused for its dots,
             // with the focus on the date box.
             v.setText("txtVoid", "X");
             v.setText("txtDate", "12.31.2015");
         },
         kValidDate, MsgIcon::Information, "txtDate"},
        {"no data at all",
         [](ReturnValues& v) {
             // With both date and amount empty, the amount message wins over the date message,
             // which appears when a balance is there. The single blank in txtBalance counts as
             // empty.
             v.setText("txtDate", "");
             v.setText("txtBalance", " ");
         },
         kNoAmount, MsgIcon::Critical, ""},
        {"a date but no amount", [](ReturnValues& v) { v.setText("txtBalance", ""); }, kNoAmount, MsgIcon::Critical,
         ""},
        {"the market value is an amount",
         [](ReturnValues& v) {
             // The refusal asks for Box 2 and/or 4, so a market value makes up for the emptied
             // balance.
             v.setText("txtBalance", "");
             v.setText("txtMarket", "10.00");
         },
         {}, MsgIcon::None, ""},
        {"no description", [](ReturnValues& v) { v.setText("txtDesc1", ""); },
         QStringLiteral("Please enter description of property."), MsgIcon::Information, "txtDesc1"},
        {"a third line describes", [](ReturnValues& v) {
             // The description may stand in another line than the first; the focus goes to
             // txtDesc1 if none is filled.
             v.setText("txtDesc1", "");
             v.setText("txtDesc3", "lot 4");
         },
         {}, MsgIcon::None, ""},
        {"borrower incomplete", [](ReturnValues& v) { v.setText("txt_EE_Address", ""); }, kBorrower,
         MsgIcon::Critical, ""},
        {"borrower incomplete, no lender, no data",
         [](ReturnValues& v) {
             // An incomplete borrower turns the refusal into a full list: lender block, borrower
             // block and amount line in one message. The date is empty too but adds no line. With
             // a complete borrower the same empty lender name passes the check, and it is the save
             // of a new return that stops it.
             v.setText("txt_EE_CSZ", "");
             v.setText("txtPayer", "");
             v.setText("txtDate", "");
             v.setText("txtBalance", "");
         },
         kLender + kBorrower + QStringLiteral("\r\n- Please enter an amount in Box 2 and/or 4."), MsgIcon::Critical,
         ""},
        {"no lender name beside a complete borrower", [](ReturnValues& v) { v.setText("txtPayer", ""); }, {},
         MsgIcon::None, ""},
        {"an invalid SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "666-12-3456"); },
         QStringLiteral("Please enter a valid SSN."), MsgIcon::Critical, ""},   // its own message and title
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099A(values, prefixes);
        if (c.text.isEmpty()) {
            // The message is streamed only if the expectation fails, so it is read only when
            // failure holds a value.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        // The SSN refusal has its own title and may say more than the quoted sentence, so its text
        // is compared by its beginning. Icon and focus are compared in both branches.
        if (failure->message.title == u"Invalid SSN") {
            EXPECT_TRUE(failure->message.text.startsWith(c.text));
        } else {
            EXPECT_EQ(failure->message.text, c.text);
            EXPECT_EQ(failure->message.title, kTitle);
        }
        EXPECT_EQ(failure->message.icon, c.icon);
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(Finished1099A, AValidDateOrTheCorrectionFinishesAReturn)
{
    // A date finishes the return if it names a real day, with a two- or four-digit year: 12/31/15
    // does, 02/30/2015 does not. A balance has no say, as 1,500.00 without a date stays
    // unfinished.
    const struct {
        const char* date;
        const char* corrected;
        const char* balance;
        bool finished;
    } cases[] = {
        {"12/31/2015", "", "", true}, {"12/31/15", "", "", true}, {"", "X", "", true},
        {"", "", "1,500.00", false},  {"02/30/2015", "", "5", false},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        // The loop overwrites all three boxes, so the date in sample() cannot finish a case that
        // has none.
        values.setText("txtDate", c.date);
        values.setText("txtCorrected", c.corrected);
        values.setText("txtBalance", c.balance);
        EXPECT_EQ(Finished1099A(values), c.finished) << c.date << "/" << c.corrected << "/" << c.balance;
    }
}

// Gives the database tests a saved first return and a short way to read one of its columns.
class Record1099A : public ReturnDataFile {
protected:
    // Reads one column of a return of payer 5 and person 3, by default the one from saveSample().
    // The column name is joined into the SQL because a placeholder can stand for values only; the
    // client id is bound.
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099A] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // The sample saved as the first return of borrower 3, who is on file.
    void saveSample()
    {
        // The borrower is stored with the keys from sample(), so the save finds an existing
        // person.
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        ReturnValues values = sample();
        // The empty id asks for a new one. The save writes it back into values, and since this is
        // the first return of the borrower, it must be 1, the id column() reads by default.
        values.IdClient.clear();
        ASSERT_TRUE(SaveNew1099A(db, values, Context1099A(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(Record1099A, ANewReturnIsStoredFinishedWithoutAnEfileLogRow)
{
    saveSample();
    EXPECT_EQ(column("DATE_ACQUISITION"), QStringLiteral("12/31/2015"));
    EXPECT_EQ(column("BALANCE"), QStringLiteral("1500.00"));
    EXPECT_EQ(column("DESC1"), QStringLiteral("Pat\"s house"));
    EXPECT_EQ(column("R_LNAME"), QStringLiteral("O\"Brien"));
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    // Saving the return also sets a flag on the borrower's Person row, in a column named after the
    // form; -1 is the stored form of true.
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1099A] FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(), -1);
    // The 1098 and 1098-T saves leave one row in this table; the 1099-A leaves none.
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    // The save does record the account number from txtAcct for this form, once.
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '1099A' AND AccountNumber = 'L-1'")), 1);
}

TEST_F(Record1099A, AVoidSaveWithoutADateLeavesNoRowAndANonDateKeepsTheStoredOne)
{
    saveSample();
    // A date box holding no date writes nothing into its column.
    ReturnValues values = sample();
    // 12/31 lacks a year and is no date. The column keeps 12/31/2015, but the return becomes
    // unfinished, because FINISHED follows the text in the box and not the stored date.
    values.setText("txtDate", "12/31");
    ASSERT_TRUE(Update1099A(db, values, Context1099A(5)));
    EXPECT_EQ(column("DATE_ACQUISITION"), QStringLiteral("12/31/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);

    // The delete: the return's boxes emptied, VOID marked, saved.
    for (const char* box : {"txtDate", "txtBalance", "txtDesc1"})
        values.setText(box, "");
    // VOID on an emptied return is how a delete is expressed, so the same Update1099A that changed
    // the row above now removes it.
    values.setText("txtVoid", "X");
    ASSERT_TRUE(Update1099A(db, values, Context1099A(5)));
    EXPECT_EQ(count(QStringLiteral("1099A")), 0);
}

TEST_F(Record1099A, ANewReturnWithoutALenderNameStoresNothing)
{
    ReturnValues values = sample();
    values.setText("txtPayer", "");
    // Without a person key the borrower would be new as well, so the test can also see that no
    // Person row is left behind by the refused save.
    values.PersId.clear();
    // Preset to true, so that finding false afterwards proves the call wrote it.
    bool mainRan = true;
    EXPECT_FALSE(SaveNew1099A(db, values, Context1099A(5), true, &mainRan));
    EXPECT_FALSE(mainRan);
    EXPECT_EQ(count(QStringLiteral("1099A")), 0);
    EXPECT_EQ(count(QStringLiteral("Person")), 0);
}

// The descriptions print with apostrophes; the stored return keeps its double quotes.
TEST_F(Record1099A, DescriptionsPrintWithApostrophes)
{
    saveSample();
    PrintContext context;
    context.formKey = QStringLiteral("1099A");
    context.payerKey = 5;
    // Person 3 and client id 1 name the return stored by saveSample(); with payer 5 they select
    // what is staged into Print99A.
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT DESC1, R_LNAME FROM Print99A")),
              (QList<QVariantList>{{QStringLiteral("Pat's house"), QStringLiteral("O'Brien")}}));
    // Staging changes its own copy; the row of the return must read as before.
    EXPECT_EQ(column("DESC1"), QStringLiteral("Pat\"s house"));
}

// Sets up the 1099-A screen on the test database, with a recording prompter in place of message
// boxes and a navigator whose state a test can change directly.
class Frm1099AScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base part has to run first, as the screen is built on its database.
        ReturnDataFile::SetUp();
        // The navigator gets its form and payer before it is attached, so the screen meets a
        // chosen payer from the start.
        navigator.state.formKey = QStringLiteral("1099A");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099A>(db, prompter);
        screen->AttachNavigator(&navigator);
        // Both flags are global and would otherwise keep the value the test before left in them.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Focus events reach the boxes only in an active window. Without waiting here, the leave
        // checks might not run and the tests would fail at random.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen works on the database, so it is destroyed before the base class tears that
        // down.
        screen.reset();
        ReturnDataFile::TearDown();
    }
    // Types as a user would: enter by Tab, replace the old text, leave by Tab. Leaving is what
    // runs a box's checks and formatting, so next must be another box that can take the focus.
    // Empty keys leave the text as it is.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        target->setFocus(Qt::TabFocusReason);
        // Lets the pending events run, so that whatever the box does on entry is over before the
        // text is selected and the keys arrive.
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }
    // The lender and a complete borrower put on the screen by code.
    void showLenderAndBorrower()
    {
        // Texts put in by code skip the typing and leaving of the boxes. Date, amounts and
        // descriptions are left out, so a test adds those it needs.
        const ReturnValues values = sample();
        for (const char* name : {"txtPayer", "txtAddress1", "txt_E_CSZ", "txtFedID", "txt_EE_SSN", "txt_EE_FName",
                                 "txt_EE_LName", "txt_EE_Address", "txt_EE_CSZ"})
            screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
        // Payer key and TIN kind are plain members of ReturnValues, not texts among the sample's
        // boxes, so they are set on the screen separately.
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->chkSSN->setChecked(true);
    }

    StillNavigator navigator;
    std::unique_ptr<frm1099A> screen;
};

// What a new user sees: a short date is written out on leaving box 1, and a return
// without a description is not saved.
TEST_F(Frm1099AScreen, AReturnWithoutDescriptionIsRefusedWithTheFocusOnIt)
{
    showLenderAndBorrower();
    // The two-digit year is completed on leaving: 12/31/15 becomes 12/31/2015.
    typeInto(screen->txtDate, QStringLiteral("12/31/15"), screen->txtBalance);
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("12/31/2015"));
    typeInto(screen->txtBalance, QStringLiteral("1500"), screen->txtAcct);
    // Up to this point nothing may have been reported, so the single message counted below must
    // come from the check.
    EXPECT_TRUE(prompter.shown.isEmpty());

    EXPECT_FALSE(screen->Verify1099A());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter description of property."));
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Information);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDesc1);
}

// Leaving box 1: nothing is checked without a payer on the navigator; a year before
// 1915 is refused with the information icon on this screen.
TEST_F(Frm1099AScreen, LeavingBoxOneChecksTheDateOnlyWithAPayerChosen)
{
    // The year limit lies between 01/01/1914, which is refused, and 01/01/1915, which passes. A
    // year too early and an impossible day share one text but differ in icon: Information for the
    // first, Critical for the second.
    const struct {
        bool payer;
        const char* text;
        const char* message;
        MsgIcon icon;
    } cases[] = {
        {true, "01/01/1914", "Please enter a valid date in Box 1 - XX/XX/XXXX.", MsgIcon::Information},
        {true, "12/31/2016", "The year cannot be greater than current year.", MsgIcon::Information},
        {true, "13/45/2015", "Please enter a valid date in Box 1 - XX/XX/XXXX.", MsgIcon::Critical},
        {true, "01/01/1915", "", MsgIcon::None},
        {false, "13/45/2015", "", MsgIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompter.shown.clear();
        // An empty optional means that no payer is chosen; the very date refused as 13/45/2015
        // with a payer then passes without a message.
        navigator.state.payerKey = c.payer ? std::optional<qint64>(5) : std::nullopt;
        screen->txtDate->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // The date is set while the box already has the focus, so the following move to txtBalance
        // is a real leave with this text in it.
        screen->txtDate->setText(QString::fromLatin1(c.text));
        screen->txtBalance->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (*c.message) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.at(0).text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompter.shown.at(0).icon, c.icon);
            EXPECT_EQ(prompter.shown.at(0).title, kTitle);
            // The refusal brings the focus back, although the test had moved it on to txtBalance.
            EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
        }
    }
}

// Box 5: a click always marks it, and every key typed into it, or click on it, leaves
// its hidden partner empty.
TEST_F(Frm1099AScreen, BoxFiveKeysAndClicksLeaveItsPartnerEmpty)
{
    // The partner gets an X first, otherwise finding it empty would show nothing.
    screen->txtNoChk->setText(QStringLiteral("X"));
    QTest::mouseClick(screen->txtYesChk, Qt::LeftButton);
    // The second click shows that the mark is set and not switched: it still reads X afterwards.
    QTest::mouseClick(screen->txtYesChk, Qt::LeftButton);
    EXPECT_EQ(screen->txtYesChk->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtNoChk->text(), QString());

    screen->txtYesChk->clear();
    // The partner is refilled before each key, so both keys have to empty it themselves. The loop
    // ends with x, which is why the box reads a capital X below.
    for (const char* keys : {"a", "x"}) {
        screen->txtNoChk->setText(QStringLiteral("X"));
        typeInto(screen->txtYesChk, QString::fromLatin1(keys), screen->txtDesc1);
        EXPECT_EQ(screen->txtNoChk->text(), QString()) << keys;
    }
    EXPECT_EQ(screen->txtYesChk->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->txtNoChk->isHidden());
}

// The three clears: the return's own boxes; the borrower and the return (the lender and
// its hidden city pieces stay); everything but the record number.
TEST_F(Frm1099AScreen, EachClearEmptiesItsBoxes)
{
    // Three groups by who owns the boxes; the kept lists below are built from them, so a box moved
    // to another group changes what the clears are expected to leave.
    const QStringList lender = {"txtPayer", "txtFedID", "txtCompanyID", "txtCity", "txtSt", "txtZip"};
    const QStringList borrower = {"txt_EE_SSN", "txt_EE_LName", "txtPersID", "txtEE_City", "txtAcct"};
    const QStringList own = {"txtVoid", "txtDate", "txtBalance", "txtYesChk", "txtNoChk", "txtDesc3", "txtTransIndex"};
    // The order matters: the boxes still filled are collected in this order and compared as a
    // list, so a kept list must have its names in the same order.
    const QStringList all = lender + borrower + own + QStringList{"lblIDClient"};
    const struct {
        std::function<void()> clear;
        QStringList kept;
    } cases[] = {
        {[this] { screen->Clear99A(); }, lender + borrower + QStringList{"lblIDClient"}},
        {[this] { screen->Clear1099AEmp(); }, lender + QStringList{"lblIDClient"}},
        {[this] { screen->Clear1099A(); }, {"lblIDClient"}},
    };
    for (const auto& c : cases) {
        for (const QString& name : all) {
            // The filler follows the kind of box: 1 for an amount, 01/01/2015 for a date, an SSN
            // for the TIN and X for the rest. A name must be in Boxes1099A(), because row is
            // dereferenced unchecked.
            const Box* row = Boxes1099A().box(name);
            screen->setBoxText(name, row->Kind == BoxKind::Amount ? QStringLiteral("1")
                                     : row->Kind == BoxKind::Date ? QStringLiteral("01/01/2015")
                                     : name == u"txt_EE_SSN"      ? QStringLiteral("234-56-7891")
                                                                  : QStringLiteral("X"));
            // A box that refused its filler would later pass for a cleared one, so this is checked
            // before the clear runs.
            ASSERT_FALSE(screen->boxText(name).isEmpty()) << name.toStdString();
        }
        c.clear();
        QStringList kept;
        for (const QString& name : all) {
            // Boxes are filled again for the next case, so what one clear emptied does not count
            // for another.
            if (!screen->boxText(name).isEmpty())
                kept << name;
        }
        EXPECT_EQ(kept, c.kept);
    }
}

// An amount left above zero hands the navigator's working position to txtIndex.
// Tabbing into the lender's and borrower's boxes selects their whole text, except in
// the lender's TIN and the borrower's middle initial.
TEST_F(Frm1099AScreen, EnteringABoxSelectsItsTextButTheLendersTinAndTheInitial)
{
    showLenderAndBorrower();
    // The helper does not fill the middle initial. It needs a text here, because an empty box
    // would have an empty selection in either case.
    screen->setBoxText(QStringLiteral("txtMI"), QStringLiteral("Q"));
    const struct {
        const char* box;
        bool selected;
    } cases[] = {{"txtPayer", true},    {"txtFedID", false}, {"txt_EE_SSN", true},
                 {"txt_EE_FName", true}, {"txtMI", false},   {"txt_EE_CSZ", true}};
    for (const auto& c : cases) {
        QLineEdit* box = screen->box(QString::fromLatin1(c.box));
        // Focus is parked on a box outside the table first, so the move that follows is a true
        // entry into the box under test.
        screen->txtDesc1->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // Without the focus an empty selection would prove nothing for the two boxes expected to
        // have none.
        ASSERT_EQ(QApplication::focusWidget(), box) << c.box;
        EXPECT_EQ(box->selectedText(), c.selected ? box->text() : QString()) << c.box;
    }
}

TEST_F(Frm1099AScreen, AnAmountAboveZeroTakesTheWorkingIndex)
{
    // Any value other than the empty text in txtIndex must come from here: leaving with 0 hands
    // nothing over, leaving with 12 copies the 4.
    navigator.state.workingIndex = 4;
    typeInto(screen->txtBalance, QStringLiteral("0"), screen->txtMarket);
    EXPECT_EQ(screen->txtIndex->text(), QString());
    typeInto(screen->txtMarket, QStringLiteral("12"), screen->txtBalance);
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("4"));
}

// Saved and loaded back, every box shows what was typed; the saved notice stays until
// the next clear; a stored description's double quote shows as the apostrophe typed.
TEST_F(Frm1099AScreen, ASavedReturnComesBackAsTyped)
{
    showLenderAndBorrower();
    const ReturnValues values = sample();
    for (const char* name : {"txtDate", "txtBalance", "txtDesc1", "txtAcct"})
        screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
    // Boxes beyond the sample are filled too, so the round trip also covers the market value, the
    // third description line and the Box 5 mark.
    screen->setBoxText(QStringLiteral("txtMarket"), QStringLiteral("99.50"));
    screen->setBoxText(QStringLiteral("txtDesc3"), QStringLiteral("lot 4"));
    QTest::mouseClick(screen->txtYesChk, Qt::LeftButton);
    // The save needs the TIN handed over beforehand; the loading further down begins with the same
    // call.
    screen->SetSSN1099A(values.text(QStringLiteral("txt_EE_SSN")));
    gNewFormSaved = false;
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-A form added."));
    EXPECT_TRUE(screen->lblRecordUpdated->isVisible());
    // With the timer at rest nothing is counting down on the notice, so it is the clear below that
    // takes it away.
    EXPECT_FALSE(screen->Timer1->isActive());

    QStringList typed;
    const QStringList shown = {"txtDate", "txtBalance", "txtMarket", "txtYesChk", "txtDesc1", "txtDesc3", "txtAcct",
                               "txt_EE_LName", "txtPayer"};
    // Taken from the boxes after the save, in the order of shown, which the reloaded texts follow
    // as well.
    for (const QString& name : shown)
        typed << screen->boxText(name);
    screen->Clear1099A();
    EXPECT_FALSE(screen->lblRecordUpdated->isVisible());

    // The tables held no person and no return before this save, so both keys are 1. They must be
    // set before the loading calls, which find the return through the navigator.
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099A(values.text(QStringLiteral("txt_EE_SSN")));
    screen->SetLineObj1099A();
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    // Comparing whole lists covers all the shown boxes at once, and a failure prints both.
    EXPECT_EQ(loaded, typed);
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("Pat's house"));
    // Loading counts as no change by the user, so the screen must not report one.
    EXPECT_FALSE(screen->bChange());
}

// Box 5's hidden partner is never shown nor loaded: a save of a stored return writes it
// empty, whatever the row held.
TEST_F(Frm1099AScreen, ASaveWritesBoxFivesHiddenPartnerEmpty)
{
    showLenderAndBorrower();
    const ReturnValues values = sample();
    for (const char* name : {"txtDate", "txtBalance", "txtDesc1", "txtAcct"})
        screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
    const QString tin = values.text(QStringLiteral("txt_EE_SSN"));
    screen->SetSSN1099A(tin);
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    // The mark is written straight into the table, since the screen does not show this box and a
    // click or key would empty it.
    exec(QStringLiteral("UPDATE [1099A] SET NOCHK = 'X'"));
    // A function and not a value, so that each call queries the table again. A null column gives
    // an empty text, so both null and empty satisfy the last line.
    const auto stored = [this] { return scalar(QStringLiteral("SELECT NOCHK FROM [1099A] WHERE COMPFEDID = 5")).toString(); };
    ASSERT_EQ(stored(), QStringLiteral("X"));

    screen->Clear1099A();
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099A(tin);
    screen->SetLineObj1099A();
    screen->DisplayDate();
    // Shows that the return really was loaded; only then does the empty txtNoChk mean that the
    // stored X was left out.
    ASSERT_EQ(screen->txtDesc1->text(), values.text(QStringLiteral("txtDesc1")));
    EXPECT_TRUE(screen->txtNoChk->text().isEmpty());
    gFormUpdateDone = false;
    // The row exists by now, so this is an update of the stored return, not a new save, and it
    // overwrites NOCHK with the empty box.
    ASSERT_TRUE(screen->Update1099A());
    EXPECT_EQ(stored(), QString());
}

} // namespace
