#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "Aca1095BFixture.h"
#include "AcaScreenFakes.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "NavigatorGlobals.h"
#include "frm1095B.h"
#include "X11Keys.h"

namespace {

class Frm1095B : public Aca1095BDataFile {
protected:
    void SetUp() override
    {
        Aca1095BDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1095B");
        navigator.state.payerKey = 5;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
        screen = std::make_unique<frm1095B>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }
    void TearDown() override
    {
        screen.reset();
        Aca1095BDataFile::TearDown();
    }

    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    QLineEdit* line(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QLineEdit* cell(int lineNumber, int index) { return screen->grid()->cellOfLine(lineNumber, index); }

    void focus(QWidget* target)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    void chooseOrigin(int index)
    {
        screen->cboCode->setCurrentIndex(index);
        Q_EMIT screen->cboCode->activated(index);
    }

    TestNavigator navigator;
    std::unique_ptr<frm1095B> screen;
};

// The return clear the navigator's void runs after the update keeps the policy holder
// and empties the marks, the employer, the issuer and the covered individuals.
TEST_F(Frm1095B, TheReturnClearKeepsTheHolder)
{
    screen->txt_FName->setText(QStringLiteral("PAT"));
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->txtVoid->setText(QStringLiteral("X"));
    screen->txtCompName->setText(QStringLiteral("BETA"));
    screen->txtIssuerName->setText(QStringLiteral("ACME"));
    cell(35, 0)->setText(QStringLiteral("KID"));
    screen->ReturnClear();
    EXPECT_EQ((QStringList{screen->txt_FName->text(), screen->txt_SSN->text(), screen->txtVoid->text(),
                           screen->txtCompName->text(), screen->txtIssuerName->text(), cell(35, 0)->text()}),
              (QStringList{"PAT", "234-56-7890", "", "", "", ""}));
}

TEST_F(Frm1095B, OpensEmptyWithLineEightsEntries)
{
    EXPECT_EQ(screen->lblFormYear->text(), QStringLiteral("2015"));
    EXPECT_EQ(screen->cboCode->count(), 7);
    EXPECT_EQ(screen->cboCode->currentText(), QString());
    EXPECT_EQ(screen->tab1095B->currentIndex(), 0);
    EXPECT_EQ(screen->tab1095B->count(), 3);
    for (QPushButton* button : {screen->cmdNew, screen->cmdSave, screen->cmdDelete})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(screen->bChange());
}

// Both pages of covered lines head the month marks "(e) Months of Coverage", once.
TEST_F(Frm1095B, OnlyEnteringABoxOrACellSelectsIt)
{
    showActive();
    ExpectOnlyEnteringSelects({line("txt_FName"), cell(23, 0)});
}

// Entering the CORRECTED mark selects it, as entering the holder's boxes does, however
// the focus comes (Tab selects in every box by itself); VOID selects nothing.
TEST_F(Frm1095B, EnteringTheCorrectedMarkSelectsIt)
{
    showActive();
    for (QLineEdit* mark : {screen->txtCorrected, screen->txtVoid}) {
        mark->setText(QStringLiteral("X"));
        line("txt_FName")->setFocus(Qt::TabFocusReason);
        mark->setFocus(Qt::OtherFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(mark->selectedText(), mark == screen->txtCorrected ? QStringLiteral("X") : QString())
            << mark->objectName().toStdString();
    }
}

TEST_F(Frm1095B, TheCoveredPagesHeadTheMonthMarks)
{
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        int headings = 0;
        for (const QLabel* label : screen->tab1095B->widget(page)->findChildren<QLabel*>())
            headings += label->text() == u"Months of Coverage";
        EXPECT_EQ(headings, 1);
    }
}

TEST_F(Frm1095B, TheOriginChoiceDecidesOverPartTwo)
{
    showActive();
    screen->txtCompName->setText(QStringLiteral("BETA"));
    chooseOrigin(1);   // A keeps Part II
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("BETA"));
    EXPECT_TRUE(screen->txtCompName->hasFocus());
    chooseOrigin(5);   // E empties and closes it
    EXPECT_EQ(screen->txtCompName->text(), QString());
    EXPECT_FALSE(screen->txtCompEIN->isEnabled());
    EXPECT_TRUE(screen->txtIssuerName->hasFocus());
    screen->txtCompName->setText(QStringLiteral("BETA"));
    chooseOrigin(2);   // B opens it again, empty
    EXPECT_TRUE(screen->txtCompEIN->isEnabled());
    EXPECT_EQ(screen->txtCompName->text(), QString());
    chooseOrigin(0);   // the empty entry changes nothing
    EXPECT_TRUE(screen->txtCompEIN->isEnabled());

    // A change of line 8 counts as an edit only with a holder's SSN or birth date.
    EXPECT_FALSE(screen->bChange());
    screen->txt_DOB->setText(QStringLiteral("01/02/1980"));
    screen->SetBChange(false);
    chooseOrigin(3);
    EXPECT_TRUE(screen->bChange());
}

// Every box the save writes: a typed edit counts as unsaved while a holder's SSN or date
// of birth is shown, a text a step of the screen writes into the boxes the change
// handlers leave alone does not, and nothing counts without a holder.
TEST_F(Frm1095B, ATypedEditOfAnyPartCountsWhileAHolderIsShown)
{
    showActive();
    for (const char* name : {"txtSHOP", "txtCompName", "txtCompAddress", "txtCompCity", "txtCompState", "txtCompPostal",
                             "txtMI", "txt_LName", "txtSuffix", "txt_Address", "txt_City", "txt_State", "txt_Postal"}) {
        SCOPED_TRACE(name);
        QLineEdit* edited = line(name);
        screen->txt_SSN->clear();
        screen->txt_DOB->clear();
        screen->SetBChange(false);
        focus(edited);
        QTest::keyClicks(edited, QStringLiteral("A"));
        EXPECT_FALSE(screen->bChange());

        screen->txt_DOB->setText(QStringLiteral("01/02/1980"));
        screen->SetBChange(false);
        edited->setText(QStringLiteral("WRITTEN"));
        EXPECT_FALSE(screen->bChange());
        edited->selectAll();
        QTest::keyClicks(edited, QStringLiteral("B"));
        EXPECT_EQ(edited->text(), QStringLiteral("B"));
        EXPECT_TRUE(screen->bChange());
    }
}

TEST_F(Frm1095B, EinAndDateTypingFormatAtTheCaret)
{
    showActive();
    QLineEdit* ein = line("txtIssuerEIN");
    focus(ein);
    QTest::keyClicks(ein, QStringLiteral("12345678901-"));
    EXPECT_EQ(ein->text(), QStringLiteral("12-3456789"));
    EXPECT_EQ(ein->cursorPosition(), 10);
    // A digit typed at the start of "APPLIED FOR" leaves that digit alone.
    ein->setText(QStringLiteral("APPLIED FOR"));
    ein->setCursorPosition(0);
    QTest::keyClicks(ein, QStringLiteral("5"));
    EXPECT_EQ(ein->text(), QStringLiteral("5"));

    focus(screen->txt_DOB);
    QTest::keyClicks(screen->txt_DOB, QStringLiteral("/a12"));
    EXPECT_EQ(screen->txt_DOB->text(), QStringLiteral("12/"));
    QTest::keyClick(screen->txt_DOB, Qt::Key_Backspace);
    EXPECT_EQ(screen->txt_DOB->text(), QStringLiteral("12"));
    QTest::keyClicks(screen->txt_DOB, QStringLiteral("3119801"));
    EXPECT_EQ(screen->txt_DOB->text(), QStringLiteral("12/31/1980"));
    EXPECT_EQ(screen->txt_DOB->cursorPosition(), 10);
    screen->txt_DOB->selectAll();
    QTest::keyClicks(screen->txt_DOB, QStringLiteral("0"));
    EXPECT_EQ(screen->txt_DOB->text(), QStringLiteral("0"));
    // Leaving rewrites a pasted date, without a message.
    screen->txt_DOB->setText(QStringLiteral("2/3/1980"));
    focus(line("txtSHOP"));
    EXPECT_EQ(screen->txt_DOB->text(), QStringLiteral("02/03/1980"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Digits typed into the middle of a full date of birth, EIN or covered individual's SSN
// go where the caret stands, one after the other, and push the last digits out.
TEST_F(Frm1095B, DigitsTypedIntoTheMiddleOfAFullBoxGoWhereTheCaretStands)
{
    showActive();
    line("txt_FName")->setText(QStringLiteral("ANN"));
    cell(24, 0)->setText(QStringLiteral("KID"));
    const struct {
        QLineEdit* box;
        const char* full;
        int caret;
        const char* typed;
        int caretAfter;
    } cases[] = {
        {screen->txt_DOB, "07/04/2015", 6, "07/04/1234", 10},
        {line("txtCompEIN"), "12-3456789", 3, "12-1234345", 7},
        {line("txtIssuerEIN"), "12-3456789", 2, "12-1234345", 7},
        {cell(24, 1), "234-56-7890", 4, "234-12-3456", 9},
        {cell(24, 2), "07/04/2015", 3, "07/12/3404", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        focus(c.box);
        c.box->setText(QString::fromLatin1(c.full));
        c.box->setCursorPosition(c.caret);
        for (const char* digit : {"1", "2", "3", "4"})
            X11Keys::type(c.box, QString::fromLatin1(digit));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->cursorPosition(), c.caretAfter);
    }
}

TEST_F(Frm1095B, NameBoxesFilterAndOriginEGatesEveryKeyOfPartTwo)
{
    showActive();
    focus(screen->txtCompName);
    QTest::keyClicks(screen->txtCompName, QStringLiteral("O'Brien, Jr. & Co"));
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("O'Brien, Jr.  Co"));
    focus(line("txtIssuerContact"));
    QTest::keyClicks(line("txtIssuerContact"), QStringLiteral("(555) 123"));
    EXPECT_EQ(line("txtIssuerContact")->text(), QStringLiteral("555 123"));

    // Delete deletes (X11 sends it with the text DEL); a paste goes through the name
    // filter, its tab and DEL left out.
    screen->txtCompName->setCursorPosition(0);
    X11Keys::deleteKey(screen->txtCompName);
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("'Brien, Jr.  Co"));
    QApplication::clipboard()->setText(QStringLiteral("A&B\tC\x7f"));
    screen->txtCompName->selectAll();
    X11Keys::ctrlV(screen->txtCompName);
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("ABC"));
    screen->txtCompName->setText(QStringLiteral("O'Brien, Jr.  Co"));

    // A stored return with code E leaves Part II open, but no key gets in: Ctrl+V is a
    // key like any other there, and a paste by the menu is refused as a key is.
    screen->cboCode->showCode(QStringLiteral("E. Multiemployer plan"));
    focus(screen->txtCompName);
    QTest::keyClick(screen->txtCompName, Qt::Key_Backspace);
    QTest::keyClicks(screen->txtCompName, QStringLiteral("x"));
    X11Keys::ctrlV(screen->txtCompName);
    screen->txtCompName->paste();
    QTest::qWait(0);
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("O'Brien, Jr.  Co"));
    EXPECT_EQ(shown(), QStringList(4, QStringLiteral("1095-B|Issuer or Other Coverage Provider is required.")));
}

TEST_F(Frm1095B, Box11IsCheckedOnLeavingIt)
{
    showActive();
    chooseOrigin(2);
    focus(screen->txtCompEIN);
    QTest::keyClicks(screen->txtCompEIN, QStringLiteral("12345678"));
    focus(screen->txtCompName);
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "1095-B|You have entered an invalid EIN in Box 11. Please enter a valid EIN.")});
    EXPECT_EQ(screen->txtCompEIN->text(), QStringLiteral("12-345678"));
    prompter.shown.clear();
    screen->txtCompEIN->clear();
    focus(screen->txtCompEIN);
    focus(screen->txtCompName);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Frm1095B, AHolderIsEnteredSavedAndReopenedFromTheFinishedList)
{
    exec(QStringLiteral("UPDATE COMPANY SET ADDRESS1 = '9 PINE ST', CITY = 'SPRINGFIELD', STATE = 'IL', "
                        "ZIP = '62704', TELEPHONE = '555 0100' WHERE COMPANYID = 5"));
    showActive();
    screen->PopulatePayerInPartIII();
    EXPECT_EQ(screen->txtIssuerName->text(), QStringLiteral("Acme Supply"));
    // The navigator fills the hand-over table for the chosen recipient.
    insertRow(QStringLiteral("TempInfo"), {{"CompanyID", 5}, {"PersID", 3}, {"SSN", "234-56-7890"}, {"FName", "ANN"},
                                           {"LName", "LEE"}, {"EE_Address1", "1 MAIN ST"}, {"EE_Zip", "62701-"}});
    screen->SetSSN1095B(QStringLiteral("234-56-7890"));
    screen->Clear1095Bholder();
    screen->SetInfo();
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_Postal")), QStringLiteral("62701"));
    EXPECT_EQ(cell(23, 0)->text(), QStringLiteral("ANN LEE"));
    EXPECT_EQ(cell(23, 1)->text(), QStringLiteral("234-56-7890"));
    EXPECT_FALSE(screen->bChange());

    chooseOrigin(2);
    screen->txtCompName->setText(QStringLiteral("BETA WORKS"));
    cell(23, 4)->setText(QStringLiteral("X"));
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1095B());
    ASSERT_TRUE(screen->Insert1095B());
    ASSERT_TRUE(screen->Update1095B());
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("1095-B form updated."));
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(column("1095B", "POLICY_ORIGIN").toString(), QStringLiteral("B"));

    screen->Clear1095Bform();
    screen->BindRecord();
    EXPECT_EQ(screen->cboCode->currentText(), QStringLiteral("B. Employer-sponsored coverage"));
    EXPECT_EQ(screen->txtCompName->text(), QStringLiteral("BETA WORKS"));
    EXPECT_EQ(screen->txtIssuerName->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(screen->lblIDClient->text(), QStringLiteral("1"));
    EXPECT_EQ(cell(23, 4)->text(), QStringLiteral("X"));
    EXPECT_FALSE(screen->bChange());

    // A return the file does not hold leaves none of this one on the screen.
    navigator.state.clientId = 7;
    screen->BindRecord();
    EXPECT_EQ(screen->txtCompName->text(), QString());
    EXPECT_EQ(cell(23, 0)->text(), QString());
    EXPECT_EQ(screen->txtPersID->text(), QString());
}

TEST_F(Frm1095B, TheMarksClearPartsTwoToFourOrPressDelete)
{
    showActive();
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->txtCompName->setText(QStringLiteral("BETA"));
    screen->txtIssuerName->setText(QStringLiteral("ACME"));
    cell(35, 0)->setText(QStringLiteral("KID"));
    screen->tab1095B->setCurrentIndex(2);
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtCompName->text(), QString());
    EXPECT_EQ(screen->txtIssuerName->text(), QString());
    EXPECT_EQ(cell(35, 0)->text(), QString());
    EXPECT_EQ(screen->txt_SSN->text(), QStringLiteral("234-56-7890"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));

    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QString());
    EXPECT_EQ(navigator.deletePresses, 2);
    // While the navigator would refuse the press (another command runs), VOID stays as it is.
    navigator.takesDeletePress = false;
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QString());
    EXPECT_EQ(navigator.deletePresses, 2);
}

TEST_F(Frm1095B, TheSaveCheckSkipsADisabledFocusTargetAndReportsAFailedSave)
{
    showActive();
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    chooseOrigin(5);
    screen->cboCode->showCode(QStringLiteral("A. Small Business Health Options Program (SHOP)"));
    focus(screen->txtSHOP);
    EXPECT_FALSE(screen->Verify1095B());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-B|You have selected code A on line 8.  Part II: Employer "
                                                  "Sponsored Coverage is required.")});
    EXPECT_TRUE(screen->txtSHOP->hasFocus());

    prompter.shown.clear();
    screen->txtPersID->setText(QStringLiteral("3"));
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->lblIDClient->setText(QStringLiteral("4"));
    screen->SetBChange(true);
    EXPECT_FALSE(screen->Update1095B());
    EXPECT_TRUE(screen->bChange());
    EXPECT_FALSE(gFormUpdateDone);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-B|The 1095-B form was not saved.")});
}

TEST_F(Frm1095B, ClicksOpenTheHolderAndIssuerEditors)
{
    RecordingHost host;
    screen->setHost(&host);
    showActive();
    QTest::mouseClick(line("txt_City"), Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);   // no holder yet: the quick-reference hint
    QTest::mouseClick(line("txtIssuerCity"), Qt::LeftButton);   // no issuer: nothing
    EXPECT_TRUE(host.calls.isEmpty());

    screen->txt_DOB->setText(QStringLiteral("01/02/1980"));
    screen->txtIssuerName->setText(QStringLiteral("ACME"));
    QTest::mouseClick(line("txt_City"), Qt::LeftButton);
    QTest::mouseClick(screen->txt_DOB, Qt::LeftButton);
    navigator.state.mode = NavigatorMode::New;
    QTest::mouseClick(line("txt_SSN"), Qt::LeftButton);
    QTest::mouseClick(line("txtIssuerCity"), Qt::LeftButton);
    QTest::mouseClick(screen->lblInstruction, Qt::LeftButton);
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("recipient Edit Policy Holder 5"), QStringLiteral("recipient Add Policy Holder 5"),
                           QStringLiteral("payer Edit Company"), QStringLiteral("sheet i109495b.pdf")}));
    screen->setHost(nullptr);
}

} // namespace

namespace {

// The names of lines 37 to 39 take as many characters as their column holds; the other
// lines stop at 28, typed or pasted.
TEST_F(Frm1095B, TheNamesOfLines37To39AreLongerThanTheOthers)
{
    showActive();
    screen->tab1095B->setCurrentIndex(2);
    QTest::qWait(0);
    const QString thirty(30, QLatin1Char('B'));
    for (const int lineNumber : {36, 37, 39, 40}) {
        SCOPED_TRACE(lineNumber);
        cell(lineNumber, 0)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(cell(lineNumber, 0), thirty);
        const bool longLine = lineNumber >= 37 && lineNumber <= 39;
        EXPECT_EQ(cell(lineNumber, 0)->text().size(), longLine ? 30 : 28);
    }
    QGuiApplication::clipboard()->setText(QString(60, QLatin1Char('C')));
    cell(38, 0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(38, 0), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(38, 0)->text(), QString(50, QLatin1Char('C')));
    // Tab moves on from the name.
    QTest::keyClick(cell(38, 0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cell(38, 1));
}

} // namespace

namespace {

// A key in the first-name box never types: it gives the hint while the box is blank and
// opens the holder's screen once a name is shown, whether or not the SSN and date of
// birth are filled.
TEST_F(Frm1095B, AKeyInTheFirstNameBoxOpensTheHoldersScreenOnceANameIsShown)
{
    RecordingHost host;
    screen->setHost(&host);
    showActive();
    navigator.state.newEnabled = true;
    focus(screen->txt_FName);
    QTest::keyClick(screen->txt_FName, Qt::Key_A);
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(host.calls.isEmpty());
    screen->txt_FName->setText(QStringLiteral("PAT"));
    QTest::keyClick(screen->txt_FName, Qt::Key_A);
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("recipient Edit Policy Holder 5")});
    EXPECT_EQ(screen->txt_FName->text(), QStringLiteral("PAT"));

    // Enter, Escape and Ctrl+V are keys as well, as the desktop sends them; a paste by
    // the box's menu is refused as a key is. Delete and the arrows type nothing.
    host.calls.clear();
    QApplication::clipboard()->setText(QStringLiteral("ZED"));
    X11Keys::enter(screen->txt_FName);
    X11Keys::escape(screen->txt_FName);
    X11Keys::ctrlV(screen->txt_FName);
    screen->txt_FName->paste();
    QTest::qWait(0);
    screen->txt_FName->setCursorPosition(2);
    X11Keys::deleteKey(screen->txt_FName);
    EXPECT_EQ(host.calls, QStringList(4, QStringLiteral("recipient Edit Policy Holder 5")));
    EXPECT_EQ(screen->txt_FName->text(), QStringLiteral("PA"));
    screen->setHost(nullptr);
}

// The void and corrected marks take X and nothing else, not even Backspace or a paste.
TEST_F(Frm1095B, TheVoidAndCorrectedMarksTakeXAlone)
{
    showActive();
    ExpectMarksTakeXAlone({screen->txtVoid, screen->txtCorrected});
}

} // namespace
