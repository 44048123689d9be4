/*
 * Exercises the 3921 return from plain values up to the live screen: the check before saving, the
 * finished rule, the stored row with its copies in other forms, the print copies, and the boxes as
 * a user types and leaves them. The tests start from the one complete return that sample() builds
 * and change a few boxes of it. Record3921 and Frm3921Screen both build on ReturnDataFile and work
 * through its database. Text differs by place: a stored apostrophe is a double quote and a stored
 * Box 6 line ends in a blank, while the print copy shows apostrophes again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "Boxes3921.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "PrintTotals.h"
#include "ReturnFixture.h"
#include "frm3921.h"
#include "mod3921.h"

namespace {

// A complete 3921 on the screen: transferor 5, employee 3 with an SSN, both dates,
// both per-share prices, 100 shares and one Box 6 line.
ReturnValues sample()
{
    ReturnValues values(Boxes3921());
    // These three keys are the ones Record3921::column() queries by default, so an Update3921 with
    // an unchanged sample hits the row saveSample() stored.
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // Equal to txt_EE_SSN below, so saving the sample as it stands is no TIN change. A test that
    // wants one edits the box and leaves this value alone.
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    // Some texts are chosen because they change when stored: "1,230.00" loses its comma, and the
    // apostrophes in O'Brien and Acme's become double quotes. Box 2 to 4 of the note lines, void
    // and corrected are left unset.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},         {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},       {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},         {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},  {"txtAcct", "S-1"},
        {"txtDate", "01/15/2014"},           {"txtDateExercised", "06/30/2015"},
        {"txtSharePrice", "12.50"},          {"txtFMV", "1,230.00"},
        {"txtShares", "100"},                {"txtNote1", "Acme's Parent Inc."},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("3921");
// The whole list is expected as soon as one employee item is missing: blanking the city line alone
// yields all six lines. It has no closing line break, so a text appended to it must bring its own.
const QString kEmployee = QStringLiteral(
    "- Employee identification number is required.\r\n- Employee name is required.\r\n"
    "- Employee address is required.\r\n- Employee city is required.\r\n- Employee State is required.\r\n"
    "- Employee ZIP is required.");
// Ends with a line break, unlike kEmployee, so the two can be joined directly. Here too the full
// list appears although the case using it blanks only the transferor's name.
const QString kTransferor = QStringLiteral(
    "- Transferor name is required.\r\n- Transferor address 1 is required.\r\n- Transferor city is required.\r\n"
    "- Transferor State is required.\r\n- Transferor ZIP is required.\r\n- Transferor phone is required.\r\n"
    "- Transferor Federal identification number is required.\r\n");

// The check before saving in its order: message and the box the focus goes to (none:
// it stays). The amount flag needs both per-share prices.
TEST(Verify3921, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Copies the pairs into a QList because the array behind an initializer_list is gone once the
    // call is over, while the returned function runs later in the loop. The char pointers may be
    // kept, as they point to string literals.
    const auto set = [](std::initializer_list<std::pair<const char*, const char*>> boxes) {
        return Set([boxes = QList<std::pair<const char*, const char*>>(boxes)](ReturnValues& v) {
            for (const auto& [box, text] : boxes)
                v.setText(box, text);
        });
    };
    // The cases pin down which step answers first. With X in txtCorrected and both prices empty,
    // the amount step passes and the Box 3 step fails instead. With void set, a return without
    // shares needs no dates or prices, but one that still has its 100 shares needs Box 1. A
    // missing transferor name is reported only together with an incomplete employee; alone it
    // passes.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        const char* focus;
    } cases[] = {
        {"complete", set({}), {}, ""},
        {"Box 3 alone is no amount", set({{"txtFMV", " "}}), QStringLiteral("Please enter amounts in Box 3 and 4."),
         ""},
        {"employee incomplete with one price", set({{"txtFMV", ""}, {"txt_EE_CSZ", ""}}),
         kEmployee + QStringLiteral("\r\n- Please enter amounts in Box 3 and 4."), ""},
        {"employee incomplete, no transferor", set({{"txtPayer", ""}, {"txt_EE_Address", ""}}),
         kTransferor + kEmployee, ""},
        {"an empty transferor name passes", set({{"txtPayer", ""}}), {}, ""},
        {"no Box 1", set({{"txtDate", ""}}), QStringLiteral("Please enter a valid date in Box 1."), "txtDate"},
        {"Box 1 no date", set({{"txtDate", "02/30/2015"}}), QStringLiteral("Please enter a valid date in Box 1."),
         "txtDate"},
        {"Box 2 no date", set({{"txtDateExercised", "13/45/2015"}}),
         QStringLiteral("Please enter a valid date in Box 2."), "txtDateExercised"},
        {"Box 3 zero", set({{"txtSharePrice", "0.00"}}), QStringLiteral("Please enter a valid amount in Box 3."),
         "txtSharePrice"},
        {"Box 4 zero", set({{"txtFMV", "0"}}), QStringLiteral("Please enter a valid amount in Box 4."), "txtFMV"},
        {"no shares", set({{"txtShares", ""}}), QStringLiteral("Please enter a valid number of shares in Box 5."),
         "txtShares"},
        {"void without dates or shares", set({{"txtVoid", "X"}, {"txtDate", ""}, {"txtDateExercised", ""},
                                              {"txtShares", ""}, {"txtSharePrice", ""}, {"txtFMV", ""}}),
         {}, ""},
        {"void with shares needs Box 1", set({{"txtVoid", "X"}, {"txtDate", ""}}),
         QStringLiteral("Please enter a valid date in Box 1."), "txtDate"},
        {"corrected counts as the amounts", set({{"txtCorrected", "X"}, {"txtSharePrice", ""}, {"txtFMV", ""}}),
         QStringLiteral("Please enter a valid amount in Box 3."), "txtSharePrice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case, so that one case's blanked boxes can't reach the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify3921(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed message is evaluated only if the expectation fails, which is when
            // failure holds a value and may be dereferenced.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // Must be fatal, since the lines below dereference the optional. It ends the test, so
        // later cases are not run.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        // QString treats null and empty as equal, so "" in the table matches a failure that names
        // no box.
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(Finished3921, SharesWithABoxOneDateOrTheCorrectionFinish)
{
    // Finished needs shares and a real Box 1 date together: a blank " " counts as no shares, and
    // 02/30/2015 as no date. The correction mark is enough by itself, even with both boxes empty.
    const struct {
        const char* shares;
        const char* date;
        const char* corrected;
        bool finished;
    } cases[] = {
        {"100", "01/15/2014", "", true}, {" ", "01/15/2014", "", false}, {"100", "", "", false},
        {"100", "02/30/2015", "", false}, {"", "", "X", true},
    };
    for (const auto& c : cases) {
        ReturnValues values = sample();
        values.setText("txtShares", c.shares);
        values.setText("txtDate", c.date);
        values.setText("txtCorrected", c.corrected);
        EXPECT_EQ(Finished3921(values), c.finished) << c.shares << "/" << c.date << "/" << c.corrected;
    }
}

// The share box is a share count of eight digits (what leaving it makes of a count is
// its kind's, tested over every share box); what leaving a Box 6 line makes of the text.
TEST(Boxes3921, SharesAndBoxSixLinesAreTidiedOnLeaving)
{
    const Box* shares = Boxes3921().box(QStringLiteral("txtShares"));
    ASSERT_TRUE(shares);
    EXPECT_EQ(shares->Kind, BoxKind::ShareCount);
    EXPECT_EQ(shares->MaxLength, 8);

    const Box* line = Boxes3921().box(QStringLiteral("txtNote3"));
    // Both the pointer and the rule are tested first, because the loop below calls LeaveRule
    // through them.
    ASSERT_TRUE(line && line->LeaveRule);
    EXPECT_EQ(line->MaxLength, 40);
    EXPECT_TRUE(line->MarksChange);
    EXPECT_TRUE(Boxes3921().box(QStringLiteral("txtNote1"))->MarksChange);
    // A typed double quote becomes an apostrophe, while &, comma, hyphen, slash and apostrophe
    // stay. Other signs are dropped without leaving a blank, so "Acme; Inc." becomes "Acme Inc."
    // and a line made only of such signs ends up empty.
    const std::pair<const char*, const char*> lines[] = {
        {"Acme; Inc.", "Acme Inc."},
        {"Acme (Holdings) Inc. #2", "Acme Holdings Inc. 2"},
        {"Say \"Hi\" & co, A-B/C's", "Say 'Hi' & co, A-B/C's"},
        {"$<>?|*:~`!@%^({[)}]+=;#_", ""},
    };
    for (const auto& [typed, left] : lines)
        EXPECT_EQ(line->LeaveRule(QString::fromLatin1(typed)), QString::fromLatin1(left)) << typed;
}

// Works on the stored row of company 5, employee 3. Tests call saveSample() first when they need
// an existing return.
class Record3921 : public ReturnDataFile {
protected:
    QVariant column(const QString& name, const QString& idClient = QStringLiteral("1"))
    {
        // The column name is joined into the SQL because a name can't be a bound parameter; the
        // return number is a value and is bound. The table name starts with a digit and so needs
        // its brackets.
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [3921] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {idClient});
    }
    // The sample saved as the first return of employee 3, who is on file.
    void saveSample()
    {
        // The SSN is the sample's, so the save meets an employee who already has this number.
        insertRow(QStringLiteral("Person"), {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3},
                                             {QStringLiteral("SSN"), QStringLiteral("234-56-7891")}});
        ReturnValues values = sample();
        // An empty number asks the save to assign one. It writes the result back into values, and
        // the first return of this employee gets "1".
        values.IdClient.clear();
        // A failed ASSERT leaves this helper only; the calling test carries on after the call.
        ASSERT_TRUE(SaveNewEmp3921(db, values, Context3921(5), false));
        ASSERT_EQ(values.IdClient, QStringLiteral("1"));
    }
};

TEST_F(Record3921, ANewReturnIsStoredAsTypedAndFinished)
{
    saveSample();
    EXPECT_EQ(column("BOX1"), QStringLiteral("01/15/2014"));
    EXPECT_EQ(column("BOX2"), QStringLiteral("06/30/2015"));
    EXPECT_EQ(column("BOX3"), QStringLiteral("12.50"));
    // Typed as "1,230.00": the grouping comma is not stored.
    EXPECT_EQ(column("BOX4"), QStringLiteral("1230.00"));
    EXPECT_EQ(column("BOX5"), QStringLiteral("100"));
    // Box 6 lines keep one trailing blank; an empty line is a single blank.
    EXPECT_EQ(column("BOX6_1"), QStringLiteral("Acme\"s Parent Inc. "));
    EXPECT_EQ(column("BOX6_2"), QStringLiteral(" "));
    EXPECT_EQ(column("R_LNAME"), QStringLiteral("O\"Brien"));
    // The flag is stored as -1 for yes and 0 for no. The employee's Person row has a flag of its
    // own for this form, checked next.
    EXPECT_EQ(column("FINISHED").toLongLong(), -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT [3921] FROM Person WHERE COMPANYID = 5 AND PersID = 3")).toLongLong(), -1);
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
    EXPECT_EQ(count(QStringLiteral("ControlID"), QStringLiteral("TaxForm = '3921' AND AccountNumber = 'S-1'")), 1);

    // Saved again as loaded (the blank kept), the line keeps exactly one blank.
    ReturnValues again = sample();
    // Imitates a box filled from the database, where the text already ends in the stored blank.
    // Adding another on each save would make the line grow.
    again.setText("txtNote1", "Acme's Parent Inc. ");
    ASSERT_TRUE(Update3921(db, again, Context3921(5)));
    EXPECT_EQ(column("BOX6_1"), QStringLiteral("Acme\"s Parent Inc. "));
}

// A date box without a valid date keeps the stored date; without shares the return is
// unfinished; Box 1 emptied removes the return, also after a TIN change in that save.
TEST_F(Record3921, DatesAreWrittenOnlyWhenValidAndAnEmptyBoxOneRemovesTheReturn)
{
    saveSample();
    ReturnValues values = sample();
    // Not a full date, so BOX2 must still hold the 06/30/2015 that saveSample() stored.
    values.setText("txtDateExercised", "12/31");
    values.setText("txtShares", "");
    ASSERT_TRUE(Update3921(db, values, Context3921(5)));
    EXPECT_EQ(column("BOX2"), QStringLiteral("06/30/2015"));
    EXPECT_EQ(column("FINISHED").toLongLong(), 0);
    EXPECT_EQ(column("PRINTED").toLongLong(), 0);

    // CurrentTin still holds the old number, so this one save both changes the TIN and removes the
    // return. The removal must find the row in spite of the change.
    values.setText("txt_EE_SSN", "345-67-8912");
    values.setText("txtDate", "");
    ASSERT_TRUE(Update3921(db, values, Context3921(5)));
    EXPECT_EQ(count(QStringLiteral("3921")), 0);
}

TEST_F(Record3921, AnEmptyTransferorNameStoresNothing)
{
    ReturnValues values = sample();
    values.setText("txtPayer", "");
    // Without a number the employee would have to be created as well; the Person count below shows
    // that this did not happen either.
    values.PersId.clear();
    // Starts as true so that the expected false can come only from the call.
    bool mainRan = true;
    EXPECT_FALSE(SaveNewEmp3921(db, values, Context3921(5), true, &mainRan));
    EXPECT_FALSE(mainRan);
    EXPECT_EQ(count(QStringLiteral("3921")), 0);
    EXPECT_EQ(count(QStringLiteral("Person")), 0);
}

// A save reaches the twin 3922, the W-2's first street line and the W-2G's city line;
// its own table's other returns get the transferor's lines only; the W-2C is not reached.
TEST_F(Record3921, CopiesReachTheTwinFormAndTheW2Street)
{
    // Builds a row for company 5 and employee 3, the keys shared by the tables seeded below. The
    // caller's columns are added last and would replace a key of the same name.
    const auto row = [](const char* idClient, std::initializer_list<std::pair<const char*, const char*>> columns) {
        QVariantMap values{{QStringLiteral("COMPFEDID"), 5}, {QStringLiteral("PERSID"), 3},
                           {QStringLiteral("ID_CLIENT"), QString::fromLatin1(idClient)}};
        for (const auto& [column, value] : columns)
            values.insert(QString::fromLatin1(column), QString::fromLatin1(value));
        return values;
    };
    // The tables hold old texts before the save, so a copied column shows as a change and an
    // untouched one keeps its text.
    insertRow(QStringLiteral("3922"), row("1", {{"P_NAME", "Old"}, {"R_NAME2", "Old"}}));
    insertRow(QStringLiteral("W2"), row("1", {{"EE_ADDR1", "Old street"}}));
    insertRow(QStringLiteral("W2G"), row("1", {{"EE_CSZ", "Old"}}));
    insertRow(QStringLiteral("W2C"), row("1", {{"E_NAME", "Untouched"}}));
    saveSample();
    // Inserted after saveSample(), which expects its own return to be given number 1. The update
    // that follows is what brings the transferor's name into this row.
    insertRow(QStringLiteral("3921"), row("7", {{"P_NAME", "Old"}, {"R_FNAME", "Kept"}}));
    ASSERT_TRUE(Update3921(db, sample(), Context3921(5)));
    // R_NAME2 held "Old" and comes back empty: the copy also overwrites columns for which the
    // sample has no text.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_SSN, R_LNAME, R_NAME2, R_ADDR FROM [3922]")),
              (QList<QVariantList>{{QStringLiteral("Acme Supply"), QStringLiteral("234-56-7891"),
                                    QStringLiteral("O\"Brien"), QString(), QStringLiteral("9 Elm Rd")}}));
    // The name is still "Kept" and not the sample's "Pat", so the employee's lines did not spread
    // to the other return.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_FNAME FROM [3921] WHERE ID_CLIENT = '7'")),
              (QList<QVariantList>{{QStringLiteral("Acme Supply"), QStringLiteral("Kept")}}));
    // EMP_CITY was not seeded, so its value can come only from the copy.
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_ADDR1, EMP_CITY FROM [W2]")),
              (QList<QVariantList>{{QStringLiteral("9 Elm Rd"), QStringLiteral("Peoria, IL 61602")}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT EE_ADDR1, EE_CSZ FROM [W2G]")),
              (QList<QVariantList>{{QStringLiteral("9 Elm Rd"), QStringLiteral("Peoria, IL 61602")}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM [W2C]")), QStringLiteral("Untouched"));
}

// The print copies show apostrophes in the names and Box 6 lines; the totals add up the
// shares as a whole number; the stored return keeps its double quotes.
TEST_F(Record3921, PrintCopiesShowApostrophes)
{
    saveSample();
    const PrintForm* form = PrintForms::byKey(QStringLiteral("3921"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->allQuotedColumns().contains(QStringLiteral("BOX6_4"), Qt::CaseInsensitive));
    EXPECT_EQ(form->totalAmounts, QStringList{QStringLiteral("BOX5")});
    EXPECT_EQ(form->storedCounts, QStringList{QStringLiteral("BOX5")});
    PrintContext context;
    context.formKey = QStringLiteral("3921");
    context.payerKey = 5;
    // Each entry pairs an employee number with a return number, here the return that saveSample()
    // stored.
    context.returns = {{3, QStringLiteral("1")}};
    PrintStaging staging(db);
    ASSERT_TRUE(staging.stageJob(context));
    EXPECT_EQ(rows(QStringLiteral("SELECT BOX6_1, R_LNAME FROM Print3921")),
              (QList<QVariantList>{{QStringLiteral("Acme's Parent Inc. "), QStringLiteral("O'Brien")}}));
    // Staging turns the quotes back in the print table only, so the stored row must read as
    // before.
    EXPECT_EQ(column("BOX6_1"), QStringLiteral("Acme\"s Parent Inc. "));

    // The number of shares prints as the return holds it; only a bare "0" shows "-0-".
    for (const auto& [held, printed] : {std::pair{"1.5", "1.5"}, std::pair{"0", "-0-"}, std::pair{"0.00", "0.00"},
                                        std::pair{"100", "100"}}) {
        // The stored count is changed directly, past the screen's tidying, so that texts such as
        // "1.5" and "0.00" can be held at all.
        ASSERT_EQ(db.Execute(QStringLiteral("UPDATE [3921] SET BOX5 = ?"), QVariantList{QString::fromLatin1(held)},
                             QStringLiteral("shares")),
                  0);
        // Staged anew for each count, because formatting changes the rows of the print table. The
        // check expects a single row, so a new job must replace the earlier copy and not add to
        // it.
        ASSERT_TRUE(staging.stageJob(context));
        ASSERT_TRUE(FormatPrintAmounts(db, *form));
        EXPECT_EQ(rows(QStringLiteral("SELECT BOX5 FROM Print3921")), (QList<QVariantList>{{QString::fromLatin1(printed)}}))
            << held;
    }
}

// Drives a real, visible screen, since the tidying and the messages under test happen when a box
// loses the focus.
class Frm3921Screen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // Comes first, as the screen below is built on the database the base class provides.
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("3921");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm3921>(db, prompter);
        screen->AttachNavigator(&navigator);
        // These flags are global and outlive a test, so they are reset here to keep an earlier
        // save from passing as this one's.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        // Focus events reach the boxes only in an active window; without this wait, leaving a box
        // could go unnoticed.
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen uses the database, so it must go before the base class tears that down.
        screen.reset();
        ReturnDataFile::TearDown();
    }
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        // Enters the box, replaces its content key by key, then moves on to next. The last step
        // matters as much as the typing, because leaving the box is what tidies the text. The zero
        // waits let pending events run before the test goes on.
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }
    void showTransferorAndEmployee()
    {
        // Fills the party boxes directly and leaves dates, prices, shares and Box 6 empty for the
        // test to type.
        const ReturnValues values = sample();
        for (const char* name : {"txtPayer", "txtAddress1", "txt_E_CSZ", "txtFedID", "txt_EE_SSN", "txt_EE_FName",
                                 "txt_EE_LName", "txt_EE_Address", "txt_EE_CSZ"})
            screen->setBoxText(QString::fromLatin1(name), values.text(QString::fromLatin1(name)));
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->chkSSN->setChecked(true);
    }

    StillNavigator navigator;
    // Declared after navigator, to which it holds a pointer, so it is also destroyed first.
    std::unique_ptr<frm3921> screen;
};

// Leaving each date box: its own message, the tax year's bound, nothing without a payer.
TEST_F(Frm3921Screen, LeavingADateBoxShowsItsOwnMessage)
{
    // 12/31/1914 is a real date but too early, and gets the same text as an impossible one with a
    // milder icon; 01/01/1915 is accepted. 01/15/2016 lies past the tax year and has its own
    // message. The last case repeats an impossible date without a payer and expects silence.
    const struct {
        // A pointer to member, so the table can name a box without the screen; it is applied to
        // the current screen in the loop.
        QLineEdit* frm3921::*box;
        bool payer;
        const char* text;
        const char* message;
        MsgIcon icon;
    } cases[] = {
        {&frm3921::txtDate, true, "02/30/2015", "Please enter a valid date in Box 1 - XX/XX/XXXX.", MsgIcon::Critical},
        {&frm3921::txtDateExercised, true, "13/45/2015", "Please enter a valid date in Box 2 - XX/XX/XXXX.",
         MsgIcon::Critical},
        {&frm3921::txtDateExercised, true, "12/31/1914", "Please enter a valid date in Box 2 - XX/XX/XXXX.",
         MsgIcon::Information},
        {&frm3921::txtDate, true, "01/15/2016", "The year cannot be greater than current tax year.",
         MsgIcon::Information},
        {&frm3921::txtDate, true, "01/01/1915", "", MsgIcon::None},
        {&frm3921::txtDateExercised, false, "13/45/2015", "", MsgIcon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The prompter collects messages across cases, and the count below must cover this one
        // alone.
        prompter.shown.clear();
        navigator.state.payerKey = c.payer ? std::optional<qint64>(5) : std::nullopt;
        QLineEdit* box = (*screen).*c.box;
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // Set while the box has the focus, so that moving to txtAcct afterwards is the leaving
        // under test.
        box->setText(QString::fromLatin1(c.text));
        screen->txtAcct->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (*c.message) {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.at(0).text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompter.shown.at(0).icon, c.icon);
            EXPECT_EQ(prompter.shown.at(0).title, kTitle);
            // The focus was sent to txtAcct, so finding it here shows that the message brought it
            // back.
            EXPECT_EQ(QApplication::focusWidget(), box);
        } else {
            EXPECT_TRUE(prompter.shown.isEmpty());
        }
        // The box may still have the focus. Left filled, its bad date would raise a second message
        // when the next case moves to another box.
        box->clear();
    }
}

// What a new user does: two dates typed as digits, prices 12.5 and 30, 00100 shares, a
// Box 6 line with a semicolon; saved, cleared and loaded back as shown.
TEST_F(Frm3921Screen, ATypedReturnIsSavedAndComesBackAsShown)
{
    showTransferorAndEmployee();
    // Digits alone are typed; the box supplies the slashes, giving 01/15/2014.
    typeInto(screen->txtDate, QStringLiteral("01152014"), screen->txtDateExercised);
    typeInto(screen->txtDateExercised, QStringLiteral("06302015"), screen->txtSharePrice);
    typeInto(screen->txtSharePrice, QStringLiteral("12.5"), screen->txtFMV);
    typeInto(screen->txtFMV, QStringLiteral("30"), screen->txtShares);
    // The x is not taken and the leading zeros go, leaving 100.
    typeInto(screen->txtShares, QStringLiteral("00100x"), screen->txtNote1);
    typeInto(screen->txtNote1, QStringLiteral("Acme; Inc."), screen->txtNote2);
    EXPECT_TRUE(prompter.shown.isEmpty());
    const QStringList shown = {"txtDate", "txtDateExercised", "txtSharePrice", "txtFMV", "txtShares", "txtNote1"};
    // Keeps the texts as shown after tidying, to be compared with what comes back from the
    // database.
    QStringList typed;
    for (const QString& name : shown)
        typed << screen->boxText(name);
    EXPECT_EQ(typed, (QStringList{"01/15/2014", "06/30/2015", "12.50", "30.00", "100", "Acme Inc."}));
    EXPECT_TRUE(screen->bChange());

    // Follows the order of a save on the screen: check, set the SSN, then store.
    ASSERT_TRUE(screen->Verify3921());
    screen->SetSSN3921(screen->txt_EE_SSN->text());
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 3921 form added."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT BOX6_1 FROM [3921]")), QStringLiteral("Acme Inc. "));

    // Emptied first, so that the texts compared below can come only from the stored return.
    screen->Clear3921();
    // No employee was on file before this test's save, so the new employee and the return are both
    // looked up as number 1.
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN3921(sample().text(QStringLiteral("txt_EE_SSN")));
    screen->SetLineObj3921();
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name).trimmed();
    EXPECT_EQ(loaded, typed);
    // Filling the boxes from the database must not count as an edit.
    EXPECT_FALSE(screen->bChange());
}

// An edit of the first Box 6 line alone is an unsaved edit too.
TEST_F(Frm3921Screen, EveryBoxSixLineMarksAnEdit)
{
    showTransferorAndEmployee();
    // Clears whatever mark filling the boxes may have left, so that only the typing below can set
    // it.
    screen->SetBChange(false);
    typeInto(screen->txtNote1, QStringLiteral("Other Corp"), screen->txtNote2);
    EXPECT_TRUE(screen->bChange());
}

} // namespace
