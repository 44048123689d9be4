/*
 * Tests the 1099-C return from its checks in memory through its stored rows to the entry screen.
 * sample() supplies a return that passes the check, and each test changes the boxes it is about.
 * Record1099C adds and reads rows directly, and Frm1099CScreen builds on it, so a screen test can
 * plant a stored row, load it and look at what the save wrote. The screen reads its position from
 * navigator and sends its messages to prompter, which the tests inspect. Loading a return follows
 * a fixed path: set the navigator's person and client, pass the TIN, then call SetLineObj1099C.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "Boxes1099C.h"
#include "CodeLists.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "frm1099C.h"
#include "mod1099C.h"

namespace {

// A complete 1099-C on the screen: creditor 5, debtor 3 with an SSN, a date, a debt
// and its interest.
ReturnValues sample()
{
    // The interest of 100.00 lies below the debt of 1,000.00, so box 3 passes until a test changes
    // one of the two. CurrentTin equals txt_EE_SSN, which means no change of TIN.
    ReturnValues values(Boxes1099C());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = QStringLiteral("234-56-7891");
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "Acme Supply"},        {"txtAddress1", "1 Main St"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", "234-56-7891"},      {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},        {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"}, {"txtAcct", "C-1"},
        {"txtDate", "06/30/2015"},          {"txtDebt", "1,000.00"},
        {"txtInterest", "100.00"},          {"txtDesc1", "Card's balance"},
        {"cboCode", "F"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

const QString kTitle = QStringLiteral("1099-C");
const QString kValidDate = QStringLiteral("Please enter a valid date in Box 1.");
const QString kInterestAbove = QStringLiteral("Amount in Box 3 should be less than Box 2.");

// The checks after the recipient block: the no-amount message, box 1, box 3 against
// box 2. Every message is a stop titled "1099-C"; only a plain missing date takes the
// focus (to box 1).
TEST(Verify1099C, DateAndInterestChecksWithTheirMessagesAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Turns box and text pairs into a change to run later. The pairs are copied into a QList
    // because the array behind an initializer_list is gone once the table is built, and the lambda
    // keeps its own copy of that list. The character pointers stay valid since they point at
    // literals.
    const auto set = [](std::initializer_list<std::pair<const char*, const char*>> boxes) -> Set {
        const QList<std::pair<const char*, const char*>> list(boxes);
        return [list](ReturnValues& v) {
            for (const auto& [box, text] : list)
                v.setText(QString::fromLatin1(box), QString::fromLatin1(text));
        };
    };
    // Amounts are compared as numbers: as text, "900" would sort after "1,000.00" and the case
    // would pass. Equal amounts pass, and an empty debt counts as less than the interest of
    // 100.00. Date and interest problems are joined into one message, and then the focus stays
    // put. Void forgives an empty date but not 06/31/2015, a day June does not have. With an
    // incomplete debtor, the date line closes the recipient list although the sample's date is
    // good.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        const char* focus;
    } cases[] = {
        {"complete", set({}), {}, ""},
        {"no date, interest without debt", set({{"txtDate", ""}, {"txtDebt", ""}}),
         kValidDate + QStringLiteral("\r\n") + kInterestAbove, ""},
        {"no date, interest above debt", set({{"txtDate", ""}, {"txtInterest", "1,000.01"}}),
         kValidDate + QStringLiteral("\r\n") + kInterestAbove, ""},
        {"no date otherwise", set({{"txtDate", ""}}), kValidDate, "txtDate"},
        {"a date, interest above debt", set({{"txtInterest", "1,000.01"}}), kInterestAbove, ""},
        {"900 against 1,000.00", set({{"txtDebt", "900"}, {"txtInterest", "1,000.00"}}), kInterestAbove, ""},
        {"equal amounts", set({{"txtInterest", "1,000.00"}}), {}, ""},
        {"a non-date", set({{"txtDate", "06/31/2015"}}), kValidDate, ""},
        {"a non-date on a void return", set({{"txtVoid", "X"}, {"txtDate", "06/31/2015"}}), kValidDate, ""},
        {"void without date or amounts",
         set({{"txtVoid", "X"}, {"txtDate", ""}, {"txtDebt", ""}, {"txtInterest", ""}}), {}, ""},
        {"no amount",
         set({{"txtDebt", ""}, {"txtInterest", " "}}),
         QStringLiteral("Please enter a valid date in Box 1.\r\nPlease enter at least one amount in Box 2, 3 or 7.\r\n"),
         ""},
        {"the correction alone, with a date",
         set({{"txtCorrected", "X"}, {"txtDebt", ""}, {"txtInterest", ""}}), {}, ""},
        {"no creditor name beside a complete debtor", set({{"txtPayer", ""}}), {}, ""},
        {"debtor incomplete, an amount",
         set({{"txt_EE_FName", ""}}),
         QStringLiteral("- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
                        "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n"
                        "- Recipient State is required.\r\n- Recipient ZIP is required.\r\n"
                        "- Please enter a valid date in Box 1."),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1099C(values, prefixes);
        if (c.text.isEmpty()) {
            // A passing case stops here, since the optional is empty and the checks below read
            // through it.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->message.icon, MsgIcon::Critical);
        // An empty focus in the table expects an empty box name, that is, no box to go to.
        EXPECT_EQ(failure->box, QString::fromLatin1(c.focus));
    }
}

TEST(Finished1099C, AnAmountAboveZeroOrTheCorrectionFinishesAReturn)
{
    // Unlike the 1099-CAP, a date plays no part: alone it does not finish the return, and the
    // amounts need none beside them. One cent in txtMarket is enough, while 0.00 is not.
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {
        {"txtDebt", "0.00", false}, {"txtMarket", "0.01", true}, {"txtInterest", "1,000.00", true},
        {"txtCorrected", "X", true}, {"txtDate", "06/30/2015", false},
    };
    for (const auto& c : cases) {
        // Starts from an empty return, because the debt in sample() would finish every case and
        // hide what the one box does.
        ReturnValues values(Boxes1099C());
        values.setText(QString::fromLatin1(c.box), QString::fromLatin1(c.text));
        EXPECT_EQ(Finished1099C(values), c.finished) << c.box << " " << c.text;
    }
}

// Gives direct access to the 1099C table, so a test can set up rows without going through a save
// and can read single columns afterwards.
class Record1099C : public ReturnDataFile {
protected:
    void addRow(qint64 payer, qint64 persId, const char* idClient, const char* tin, const QVariantMap& more = {})
    {
        // The extra columns go in first and the keys after them. QVariantMap::insert replaces an
        // existing value, so a key passed in more cannot override the arguments.
        QVariantMap row = more;
        row.insert(QStringLiteral("COMPFEDID"), payer);
        row.insert(QStringLiteral("PERSID"), persId);
        row.insert(QStringLiteral("ID_CLIENT"), QString::fromLatin1(idClient));
        row.insert(QStringLiteral("D_SSN"), QString::fromLatin1(tin));
        // Creditor 5 gets the number that sample() holds in txtFedID. Any other creditor gets a
        // different one, so rows of two creditors do not share it.
        row.insert(QStringLiteral("FEDERALID"), payer == 5 ? QStringLiteral("12-3456789") : QStringLiteral("45-6789012"));
        insertRow(QStringLiteral("1099C"), row);
    }
    QVariant column(const QString& name, const char* idClient = "1")
    {
        // The name is joined into the statement because a column cannot be bound, so it should be
        // a literal. Creditor 5 and debtor 3 are the keys used in sample().
        return scalar(QStringLiteral("SELECT ") + name
                          + QStringLiteral(" FROM [1099C] WHERE COMPFEDID = 5 AND PERSID = 3 AND ID_CLIENT = ?"),
                      {QString::fromLatin1(idClient)});
    }
};

// A changed TIN moves every 1099-C of that debtor at that creditor, and no other row.
TEST_F(Record1099C, ATinChangeRekeysThatDebtorsRowsOnly)
{
    // All four rows start with the same TIN, so the TIN alone cannot tell them apart. The third
    // belongs to another debtor and the fourth to another creditor, and both must keep it.
    const char* old = "234-56-7800";
    addRow(5, 3, "1", old);
    addRow(5, 3, "2", old);
    addRow(5, 4, "1", old);
    addRow(6, 3, "1", old);
    ReturnValues values = sample();
    // The return now holds the old TIN here and 234-56-7891 in txt_EE_SSN. That difference is what
    // makes the save move the rows, including client 2, which is not the return being saved.
    values.CurrentTin = QString::fromLatin1(old);
    ASSERT_TRUE(Update1099C(db, values, Context1099C(5)));
    // The lists are compared position by position, so the ORDER BY is needed for a fixed result.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT, D_SSN FROM [1099C] "
                                  "ORDER BY COMPFEDID, PERSID, ID_CLIENT")),
              (QList<QVariantList>{{5, 3, QStringLiteral("1"), QStringLiteral("234-56-7891")},
                                   {5, 3, QStringLiteral("2"), QStringLiteral("234-56-7891")},
                                   {5, 4, QStringLiteral("1"), QString::fromLatin1(old)},
                                   {6, 3, QStringLiteral("1"), QString::fromLatin1(old)}}));
}

// Every box is stored in its column; box 1 only while it holds a date; the creditor's
// e-file log row is renewed by every save.
TEST_F(Record1099C, ASaveStoresTheBoxesAndRenewsTheEfileLog)
{
    // The stored date differs from the sample's, so 06/30/2015 read back later must come from the
    // save.
    addRow(5, 3, "1", "234-56-7891", {{QStringLiteral("TXTDATE"), QStringLiteral("01/02/2015")}});
    ReturnValues values = sample();
    values.setText(QStringLiteral("txtYesChk"), QStringLiteral("X"));
    ASSERT_TRUE(Update1099C(db, values, Context1099C(5)));
    // The stored form drops the comma from the debt and turns apostrophes into double quotes.
    // FINISHED is -1 because the debt is above zero.
    EXPECT_EQ(rows(QStringLiteral("SELECT TXTDATE, DEBTAMT, INTEREST, BOX6, DESC1, YESCHK, NOCHK, D_LNAME, C_NAME, "
                                  "FINISHED FROM [1099C]")),
              (QList<QVariantList>{{QStringLiteral("06/30/2015"), QStringLiteral("1000.00"), QStringLiteral("100.00"),
                                    QStringLiteral("F"), QStringLiteral("Card\"s balance"), QStringLiteral("X"),
                                    QString(), QStringLiteral("O\"Brien"), QStringLiteral("Acme Supply"), -1}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT PayerName, TaxForm, FileIndicator, Agency FROM EFileLog")),
              (QList<QVariantList>{{QStringLiteral("Acme Supply"), QStringLiteral("1099C"), QStringLiteral("OO"),
                                    QStringLiteral("IRS")}}));

    // A box 1 that holds no date keeps the stored one, and the row.
    values.setText(QStringLiteral("txtDate"), QStringLiteral("06/30"));
    // With the debt at zero and the interest empty, no amount is left to finish the return.
    // FINISHED falls to 0 even though the row keeps its date.
    values.setText(QStringLiteral("txtDebt"), QStringLiteral("0.00"));
    values.setText(QStringLiteral("txtInterest"), QString());
    ASSERT_TRUE(Update1099C(db, values, Context1099C(5)));
    EXPECT_EQ(column(QStringLiteral("TXTDATE")), QStringLiteral("06/30/2015"));
    EXPECT_EQ(column(QStringLiteral("FINISHED")).toLongLong(), 0);
    // Still one row after two saves: the log entry is replaced and not added again.
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 1);

    // An empty box 1 removes the return; the log row is written all the same.
    values.setText(QStringLiteral("txtDate"), QString());
    ASSERT_TRUE(Update1099C(db, values, Context1099C(5)));
    EXPECT_EQ(count(QStringLiteral("1099C")), 0);
    EXPECT_EQ(count(QStringLiteral("EFileLog"), QStringLiteral("TaxForm = '1099C'")), 1);
}

// The code list comes from the code table: an empty entry first, each code once, in
// code order; a code names its description.
TEST_F(Record1099C, TheCodeListAndCodeNamesComeFromTheCodeTable)
{
    const QStringList codes = {"", "A", "B", "C", "D", "E", "F", "G", "H", "I"};
    EXPECT_EQ(FillListFromColumn(db, QStringLiteral("IdentCode1099C"), QStringLiteral("Code")), codes);
    // These two rows would show up as a second "B" and a second empty entry if the list took rows
    // as they come. The list must stay as it was.
    insertRow(QStringLiteral("IdentCode1099C"), {{QStringLiteral("Code"), QStringLiteral("B")},
                                                 {QStringLiteral("Name"), QStringLiteral("again")}});
    insertRow(QStringLiteral("IdentCode1099C"), {{QStringLiteral("Name"), QStringLiteral("no code")}});
    EXPECT_EQ(FillListFromColumn(db, QStringLiteral("IdentCode1099C"), QStringLiteral("Code")), codes);

    EXPECT_EQ(CodeName1099C(db, QStringLiteral("F")), QStringLiteral("By agreement"));
    // An unknown code and no code both give nullopt, which a caller can tell apart from a code
    // whose name is empty.
    EXPECT_EQ(CodeName1099C(db, QStringLiteral("Z")), std::nullopt);
    EXPECT_EQ(CodeName1099C(db, QString()), std::nullopt);
}

class Frm1099CScreen : public Record1099C {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the screen is built on its database. The navigator is
        // filled before it is attached, so the screen finds the payer from the start.
        Record1099C::SetUp();
        navigator.state.formKey = QStringLiteral("1099C");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099C>(db, prompter);
        screen->AttachNavigator(&navigator);
        // These flags are globals and outlive a test, so they are reset to keep an earlier save
        // from passing for this one.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Focus moves work in an active window, so a test that cannot get one stops here instead
        // of failing later in odd places.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen was given the database and the prompter, so it goes before the base class
        // clears up.
        screen.reset();
        Record1099C::TearDown();
    }
    // Types as a user does. selectAll makes the first key replace the old text, the keys pass
    // through the box's own key handling, which setText would skip, and moving to next sets off
    // whatever the box does on leaving. The zero waits let the focus events arrive before the next
    // step.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);

        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }
    void choose(const QString& code)
    {
        const int index = screen->cboCode->findText(code);
        screen->cboCode->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand. Without it, a handler tied to that signal would not run.
        Q_EMIT screen->cboCode->activated(index);
    }
    // Every box of the return, the creditor and the debtor put on the screen by code.
    void showSample()
    {
        const ReturnValues values = sample();
        for (const QString& name : Boxes1099C().names()) {
            // Boxes that are absent or empty in the sample are skipped, so they keep what the
            // screen has.
            if (values.has(name) && !values.text(name).isEmpty())
                screen->setBoxText(name, values.text(name));
        }
        // sample() keeps the company and the kind of TIN outside its boxes, so the loop does not
        // bring them and they are set by hand.
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->chkSSN->setChecked(true);
    }

    // Declared before screen because the screen keeps working with its address: members are
    // destroyed in reverse order, so the navigator goes last.
    StillNavigator navigator;
    std::unique_ptr<frm1099C> screen;
};

// Box 6 offers the table's codes; a chosen code shows its name beside the list, the
// empty entry hides it again.
TEST_F(Frm1099CScreen, ChoosingACodeShowsItsName)
{
    QStringList entries;
    for (int i = 0; i < screen->cboCode->count(); ++i)
        entries << screen->cboCode->itemText(i);
    EXPECT_EQ(entries, (QStringList{"", "A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    // isHidden is true for a widget hidden itself, whatever its parents do, so it tells a hidden
    // name box from one on a window not shown.
    EXPECT_TRUE(screen->txtCodeName->isHidden());

    choose(QStringLiteral("F"));
    EXPECT_EQ(screen->txtCodeName->text(), QStringLiteral("By agreement"));
    EXPECT_TRUE(screen->txtCodeName->isVisible());
    choose(QString());
    EXPECT_EQ(screen->txtCodeName->text(), QString());
    EXPECT_TRUE(screen->txtCodeName->isHidden());

    // The longest meaning shows whole, from its start.
    choose(QStringLiteral("C"));
    EXPECT_EQ(screen->txtCodeName->text(), QStringLiteral("Statute of limitations or expiration of deficiency period"));
    EXPECT_EQ(screen->txtCodeName->cursorPosition(), 0);
    // Lets a pending layout finish, so the width measured next is the one the user sees. The 4
    // added to the text width is a small margin.
    QTest::qWait(0);
    EXPECT_GE(screen->txtCodeName->contentsRect().width(),
              screen->txtCodeName->fontMetrics().horizontalAdvance(screen->txtCodeName->text()) + 4);

    // A code is chosen first so that its name is on show, otherwise the hidden box after the clear
    // would prove nothing.
    choose(QStringLiteral("A"));
    screen->Clear99C();
    EXPECT_EQ(screen->cboCode->currentText(), QString());
    EXPECT_TRUE(screen->txtCodeName->isHidden());
}

// An interest above the debt warns on leaving box 3 and lets the focus go on; the check
// before saving stops on it.
TEST_F(Frm1099CScreen, InterestAboveTheDebtWarnsAndStopsTheSave)
{
    showSample();
    // Leaving box 2 with 900 draws no message, since the interest is still 100.00. The single
    // message counted below comes from leaving box 3 with 1000.
    typeInto(screen->txtDebt, QStringLiteral("900"), screen->txtInterest);
    typeInto(screen->txtInterest, QStringLiteral("1000"), screen->txtDesc1);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, kInterestAbove);
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDesc1);
    EXPECT_EQ(screen->txtInterest->text(), QStringLiteral("1,000.00"));

    // Box 3 does not hand on the working index; box 2 and the first description line do.
    navigator.state.workingIndex = 7;
    screen->txtAcct->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    // Emptied after the focus has settled on txtAcct, so a 7 found later must come from the boxes
    // left below.
    screen->txtIndex->clear();
    // 5 is below the debt of 900, so this visit to box 3 is about the index and brings no new
    // warning.
    typeInto(screen->txtInterest, QStringLiteral("5"), screen->txtAcct);
    EXPECT_EQ(screen->txtIndex->text(), QString());
    typeInto(screen->txtDesc1, QStringLiteral("card"), screen->txtAcct);
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("7"));

    prompter.shown.clear();
    // Set by code without a visit to the box, so no check on leaving takes part. Verify1099C has
    // to find 1,000.00 above 900 by itself.
    screen->txtInterest->setText(QStringLiteral("1,000.00"));
    EXPECT_FALSE(screen->Verify1099C());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, kInterestAbove);
}

// A year before 1915 is refused with the critical icon on this screen.
TEST_F(Frm1099CScreen, AnEarlyYearIsRefusedAsNoDate)
{
    // The keys give January 1, 1914, a real calendar date, so it is the year that is refused.
    // typeInto moves on to txtDebt, yet the focus must end up back on the date.
    typeInto(screen->txtDate, QStringLiteral("01011914"), screen->txtDebt);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX."));
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDate);
}

// A click on box 5's Yes or No empties both and marks the one clicked: a click on the
// box already marked is an edit as well.
TEST_F(Frm1099CScreen, AClickOnAMarkedLiabilityBoxIsAnEdit)
{
    showSample();
    screen->txtYesChk->setText(QStringLiteral("X"));
    // Filling the boxes may itself count as editing, so the flag is lowered just before the click.
    // The text is "X" before and after, which means the flag must come from the click and not from
    // a changed text.
    screen->SetBChange(false);
    QTest::mouseClick(screen->txtYesChk, Qt::LeftButton);
    EXPECT_EQ(screen->txtYesChk->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtNoChk->text(), QString());
    EXPECT_TRUE(screen->bChange());
}

// Saved and loaded back, every box shows what was typed, the code's name included; the
// saved notice blinks away.
TEST_F(Frm1099CScreen, ASavedReturnComesBackAsTyped)
{
    showSample();
    QTest::mouseClick(screen->txtYesChk, Qt::LeftButton);
    screen->setBoxText(QStringLiteral("txtMarket"), QStringLiteral("250"));
    screen->setBoxText(QStringLiteral("txtDesc2"), QStringLiteral("closed"));
    screen->SetSSN1099C(screen->txt_EE_SSN->text());
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-C form added."));
    EXPECT_TRUE(screen->Timer1->isActive());

    // Read after the save and before the clear, so this is the text the screen holds for the saved
    // return. The clear then makes sure a match cannot come from boxes left filled.
    QStringList typed;
    const QStringList shown = {"txtDate", "txtDebt", "txtInterest", "txtDesc1", "txtDesc2", "txtYesChk", "cboCode",
                               "txtMarket", "txtAcct", "txt_EE_LName", "txtPayer"};
    for (const QString& name : shown)
        typed << screen->boxText(name);
    screen->Clear1099C();
    // showSample does not hand over the person number 3 of sample(), so the saved debtor is looked
    // up as person 1 with client 1.
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099C(QStringLiteral("234-56-7891"));
    screen->SetLineObj1099C();
    screen->DisplayDate();
    QStringList loaded;
    for (const QString& name : shown)
        loaded << screen->boxText(name);
    EXPECT_EQ(loaded, typed);
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("Card's balance"));
    EXPECT_EQ(screen->txtCodeName->text(), QStringLiteral("By agreement"));
    // Loading must bring back the name beside the code too, although the test chooses nothing from
    // the list here.
    EXPECT_TRUE(screen->txtCodeName->isVisible());
    EXPECT_FALSE(screen->bChange());
}

// A stored code the table does not know is shown without a name and saved back as it
// stands.
TEST_F(Frm1099CScreen, AnUnknownStoredCodeShowsNoNameAndIsKept)
{
    // The row is added directly because the list offers no "Z" to choose. It has a date because a
    // save with box 1 empty would remove the row, and there would be no BOX6 left to read.
    addRow(5, 3, "1", "234-56-7891",
           {{QStringLiteral("BOX6"), QStringLiteral("Z")}, {QStringLiteral("TXTDATE"), QStringLiteral("06/30/2015")},
            {QStringLiteral("DEBTAMT"), QStringLiteral("10")}, {QStringLiteral("C_NAME"), QStringLiteral("Acme")}});
    navigator.state.persId = 3;
    navigator.state.clientId = 1;
    screen->SetSSN1099C(QStringLiteral("234-56-7891"));
    screen->SetLineObj1099C();
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("Z"));
    EXPECT_TRUE(screen->txtCodeName->isHidden());
    // Saving without touching the list shows that a code with no name is written back and not
    // emptied.
    ASSERT_TRUE(screen->Update1099C());
    EXPECT_EQ(column(QStringLiteral("BOX6")), QStringLiteral("Z"));

    // The next code shown takes the extra entry away.
    screen->Clear99C();
    // Ten entries are the empty one and A to I, so the "Z" added for the stored code is gone.
    EXPECT_EQ(screen->cboCode->count(), 10);
}

} // namespace
