#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "Eventually.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ProgressHost.h"
#include "ReturnFixture.h"
#include "TinFormats.h"
#include "frmW2.h"
#include "modW2.h"

namespace {

class FakeNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override { ++deletePresses; }

    NavigatorState state;
    int deletePresses = 0;
};

class FrmW2Screen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("W2");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frmW2>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to another box.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next = nullptr)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        leaveFor(next ? next : screen->txt2);
    }
    void leaveFor(QWidget* next)
    {
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // The employer and employee put on the screen by code, as the hand-over loads do.
    void showEmployerAndEmployee()
    {
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->txtComp_ID->setText(QStringLiteral("12-3456789"));
        screen->txtAddress1->setText(QStringLiteral("Acme Supply"));
        screen->txtState_Zip->setText(QStringLiteral("Springfield, IL 62701"));
        screen->txtSSN->setText(QStringLiteral("234-56-7891"));
        screen->txtFName->setText(QStringLiteral("Pat"));
        screen->txtLName->setText(QStringLiteral("O'Neil"));
        screen->txtSuffix->setText(QStringLiteral("Jr"));
        screen->txtEmp_Address1->setText(QStringLiteral("12 Main St"));
        screen->txtEmp_City->setText(QStringLiteral("Peoria, IL 61602"));
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    FakeNavigator navigator;
    std::unique_ptr<frmW2> screen;
};

TEST_F(FrmW2Screen, AmountsTakeNineDigitsAndShowTwoDecimals)
{
    const struct {
        const char* typed;
        const char* shown;   // null: refused, kept as typed
    } cases[] = {
        {"123456789.12", "123,456,789.12"},
        {"1234567890", nullptr},
        {"1234567890.", nullptr},
        {"1234567890.1", nullptr},
        {"0000000001", nullptr},   // the length counts, not the value
        {"12..5", "12.00"},
        {".5", "0.50"},
        {"0", "0.00"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.shown.clear();
        screen->txt2->clear();
        typeInto(screen->txt2, QString::fromLatin1(c.typed), screen->txt8);
        if (c.shown) {
            EXPECT_EQ(screen->txt2->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_EQ(screen->txt2->text(), QString::fromLatin1(c.typed));
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text,
                  QStringLiteral("The maximum amount allowed in this field is 999,999,999.99."));
        EXPECT_EQ(prompter.shown.first().title, QStringLiteral("W-2 Tax"));
        EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
        EXPECT_EQ(QApplication::focusWidget(), screen->txt2);
    }
    // Twelve characters while typed; a loaded amount shows whole, however long.
    screen->txt2->clear();
    typeInto(screen->txt2, QStringLiteral("1234567890123"), screen->txt8);
    EXPECT_EQ(screen->txt2->text(), QStringLiteral("123456789012"));
    screen->txt2->clear();
    leaveFor(screen->txt8);
    screen->txt10->setText(QStringLiteral("12345678.5"));
    screen->txt11->setText(QStringLiteral("1234567890.5"));
    screen->formatAmounts();
    EXPECT_EQ(screen->txt10->text(), QStringLiteral("12,345,678.50"));
    EXPECT_EQ(screen->txt11->text(), QStringLiteral("1,234,567,890.50"));

    // Box 1 drops the commas of a pasted amount before its length is tested.
    prompter.shown.clear();
    for (QLineEdit* amount : {screen->txt1, screen->txt8}) {
        amount->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        amount->setText(QStringLiteral("123,456,789"));
        leaveFor(screen->txt10);
    }
    EXPECT_EQ(screen->txt1->text(), QStringLiteral("123,456,789.00"));
    EXPECT_EQ(screen->txt8->text(), QStringLiteral("123,456,789"));
    EXPECT_EQ(prompter.shown.size(), 1);
}

TEST_F(FrmW2Screen, BoxesThreeToSevenKeepThe2015LimitsAndComputeTheTaxes)
{
    // Over the wage base: box 3 takes the base, box 4 the largest tax.
    typeInto(screen->txt3, QStringLiteral("120000"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Year 2015 Maximum Social Security Earnings Taxable is $118,500.00"));
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Information);
    EXPECT_EQ(screen->txt3->text(), QStringLiteral("118,500.00"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("7,347.00"));

    // 3, 5 and 7 in that order; each computed tax shows rounded to cents.
    prompter.shown.clear();
    typeInto(screen->txt3, QStringLiteral("10000"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("620.00")) << shownTexts().join(QLatin1Char('|')).toStdString();
    typeInto(screen->txt5, QStringLiteral("12000"));
    EXPECT_EQ(screen->txt6->text(), QStringLiteral("174.00"));
    typeInto(screen->txt7, QStringLiteral("2000"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("744.00"));
    typeInto(screen->txt3, QStringLiteral("20000"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("1,364.00")) << "box 3 plus box 7";
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();

    screen->txt7->clear();
    typeInto(screen->txt3, QStringLiteral("12345.67"));
    typeInto(screen->txt5, QStringLiteral("12345.67"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("765.43"));
    EXPECT_EQ(screen->txt6->text(), QStringLiteral("179.01"));

    // Box 5 below boxes 3 and 7: the message, box 5 as typed, box 6 untouched.
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    typeInto(screen->txt3, QStringLiteral("50000"));
    typeInto(screen->txt5, QStringLiteral("40000"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Medicare wages and tips (Box 5) must be greater than OR "
                                                          "equal to\r\nSocial Security Wage (Box 3) + Social Security "
                                                          "Tips (Box 7)."));
    EXPECT_EQ(screen->txt5->text(), QStringLiteral("40000"));
    EXPECT_EQ(screen->txt6->text(), QStringLiteral("179.01"));

    // Boxes 3 and 7 over the wage base: the message, box 4 as it was.
    prompter.shown.clear();
    typeInto(screen->txt5, QStringLiteral("130000"));
    const QString box4 = screen->txt4->text();
    typeInto(screen->txt7, QStringLiteral("80000"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text,
              QStringLiteral("Social Security Wage (Box 3) + Social Security Tips (Box 7)\r\nmust not be more than "
                             "$118,500.00"));
    EXPECT_EQ(screen->txt4->text(), box4);

    // Box 4 above its maximum: the message and the focus back.
    prompter.shown.clear();
    typeInto(screen->txt4, QStringLiteral("7347.01"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Social security tax withheld (Box 4) cannot exceed $7,347.00."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txt4);
    // Back in the box formatted and not selected: a digit typed is an edit of the amount.
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("7,347.01"));
    EXPECT_FALSE(screen->txt4->hasSelectedText());
}

TEST_F(FrmW2Screen, WithoutTheComputationNothingIsComputedButZeroStillEmpties)
{
    typeInto(screen->txt3, QStringLiteral("10000"));
    ASSERT_EQ(screen->txt4->text(), QStringLiteral("620.00"));
    QTest::mouseClick(screen->optNo, Qt::LeftButton);
    typeInto(screen->txt3, QStringLiteral("20000"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("620.00"));
    typeInto(screen->txt5, QStringLiteral("20000"));
    EXPECT_EQ(screen->txt6->text(), QString());
    typeInto(screen->txt3, QStringLiteral("0"));
    EXPECT_EQ(screen->txt4->text(), QString());
    screen->txt6->setText(QStringLiteral("5.00"));
    screen->txt5->clear();
    typeInto(screen->txt5, QString());
    EXPECT_EQ(screen->txt6->text(), QString());
}

TEST_F(FrmW2Screen, TheFirstStateLineTakesThePayersIdAndBoxOnesWages)
{
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "NY"}, {"StateID", "123-456"}});
    showEmployerAndEmployee();
    typeInto(screen->txt1, QStringLiteral("40000"));
    typeInto(screen->txtState1, QStringLiteral("ny"), screen->txtStateID1);
    EXPECT_EQ(screen->txtState1->text(), QStringLiteral("NY"));
    EXPECT_EQ(screen->txtStateID1->text(), QStringLiteral("123-456"));
    EXPECT_EQ(screen->txt16_1->text(), QStringLiteral("40,000.00"));
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();

    // A state that is not one: the message and the focus back.
    typeInto(screen->txtState2, QStringLiteral("zz"), screen->txtStateID2);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please select a proper state."));
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("W-2"));
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Information);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtState2);

    // A state without its ID: the pair message, and the payer's list keeps the state.
    prompter.shown.clear();
    screen->txtState2->clear();
    typeInto(screen->txtState2, QStringLiteral("NJ"), screen->txtStateID2);
    leaveFor(screen->txt16_2);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("For Box 15 Both State Code and ID must be entered."));
    EXPECT_EQ(count(QStringLiteral("StateID"), QStringLiteral("State = 'NJ' AND StateID = ''")), 1);
}

// Line 1's state ID of blanks alone, with no state code, draws the pair message as it is
// left; line 2 counts blanks as text beside an empty code too.
TEST_F(FrmW2Screen, AStateIdOfBlanksWithoutACodeDrawsThePairMessage)
{
    showEmployerAndEmployee();
    for (QLineEdit* id : {screen->txtStateID1, screen->txtStateID2}) {
        SCOPED_TRACE(id->objectName().toStdString());
        prompter.shown.clear();
        id->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        id->setText(QStringLiteral("   "));
        leaveFor(screen->txt2);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.first().text, QStringLiteral("For Box 15 Both State Code and ID must be entered."));
    }
}

// An SSN box holding "APPLIED FOR", eleven characters that are no SSN, shows the
// employee's invalid-SSN message as it is left, as the check before saving refuses it.
TEST_F(FrmW2Screen, LeavingAnSsnBoxHoldingAppliedForShowsTheInvalidSsnMessage)
{
    showEmployerAndEmployee();
    screen->txtSSN->setText(QStringLiteral("APPLIED FOR"));
    screen->txtSSN->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    prompter.shown.clear();
    leaveFor(screen->txtControl);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, InvalidSSNMessage(true).text);
}

// Every change of a box is an edit while an SSN is shown, typed or set by the screen
// (a code picked, the year box's prompt coming and going); with no SSN nothing is.
TEST_F(FrmW2Screen, EveryChangeIsAnEditWhileAnSsnIsShown)
{
    typeInto(screen->txt1, QStringLiteral("5"));
    screen->txtControl->setText(QStringLiteral("C0"));
    EXPECT_FALSE(screen->bChange()) << "no SSN shown: nothing to save";
    showEmployerAndEmployee();
    screen->SetBChange(false);
    screen->txt1->setText(QStringLiteral("500"));
    EXPECT_TRUE(screen->bChange());
    screen->SetBChange(false);
    screen->cbo13_1->setCurrentIndex(3);
    EXPECT_TRUE(screen->bChange());
    // Tabbing through an empty year box: its prompt comes and goes.
    screen->SetBChange(false);
    screen->txtYear1->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    leaveFor(screen->txt13Line1);
    EXPECT_TRUE(screen->bChange());

    screen->SetBChange(false);
    typeInto(screen->Text14_1, QStringLiteral("union dues 250.00"));
    EXPECT_EQ(screen->Text14_1->text(), QStringLiteral("UNION DUES 250.0")) << "sixteen characters, in capitals";
    EXPECT_TRUE(screen->bChange());
    screen->SetBChange(false);
    QTest::mouseClick(screen->txtRetire, Qt::LeftButton);
    EXPECT_TRUE(screen->bChange());

    // The employee clear empties the control number and the void mark before the SSN,
    // the boxes after it: only a control number it empties marks the screen.
    screen->txtControl->clear();
    screen->SetBChange(false);
    screen->ClearW2Emp();
    EXPECT_TRUE(screen->txt1->text().isEmpty());
    EXPECT_FALSE(screen->bChange()) << "the boxes are emptied after the SSN";
    showEmployerAndEmployee();
    screen->txtControl->setText(QStringLiteral("C1"));
    screen->SetBChange(false);
    screen->ClearW2Emp();
    EXPECT_TRUE(screen->bChange());
}

TEST_F(FrmW2Screen, PromptsCodesAndMarks)
{
    // The year box shows its prompt while it is empty and entered; the prompt is never kept.
    screen->txtYear1->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtYear1->text(), QStringLiteral("Yr"));
    EXPECT_EQ(screen->txtYear1->selectedText(), QStringLiteral("Yr"));
    EXPECT_EQ(screen->valuesFromScreen().text(QStringLiteral("txtYear1")), QString());
    leaveFor(screen->txt13Line1);
    EXPECT_EQ(screen->txtYear1->text(), QString());
    typeInto(screen->txtYear1, QStringLiteral("1a-4"), screen->txt13Line1);
    EXPECT_EQ(screen->txtYear1->text(), QStringLiteral("14"));

    // The city box refuses to be left empty after a street line.
    showEmployerAndEmployee();
    screen->txtEmp_City->clear();
    screen->txtEmp_City->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtEmp_City->text(), QStringLiteral("City, State and ZIP code"));
    leaveFor(screen->txt1);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please enter a valid City, State and ZIP code.\r\n"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtEmp_City);
    screen->txtEmp_City->setText(QStringLiteral("Peoria, IL 61602"));
    leaveFor(screen->txt1);
    EXPECT_EQ(prompter.shown.size(), 1);

    // Box 12 codes: picked from the list only.
    ASSERT_EQ(screen->cbo13_1->count(), 28);
    EXPECT_EQ(screen->cbo13_1->itemText(0), QString());
    EXPECT_EQ(screen->cbo13_1->itemText(27), QStringLiteral("EE"));
    EXPECT_EQ(screen->cbo13_1->findText(QStringLiteral("I")), -1);

    // Box 13: a click or X marks it, Backspace empties it; the void mark takes no Backspace.
    QTest::mouseClick(screen->txtStat_E, Qt::LeftButton);
    EXPECT_EQ(screen->txtStat_E->text(), QStringLiteral("X"));
    QTest::keyClick(screen->txtStat_E, Qt::Key_End);
    QTest::keyClick(screen->txtStat_E, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtStat_E->text(), QString());
    typeInto(screen->txtStat_E, QStringLiteral("x"), screen->txt1);
    EXPECT_EQ(screen->txtStat_E->text(), QStringLiteral("X"));
    screen->txtVoid->setText(QStringLiteral("X"));
    screen->txtVoid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(screen->txtVoid, Qt::Key_End);
    QTest::keyClick(screen->txtVoid, Qt::Key_Backspace);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
}

TEST_F(FrmW2Screen, TheStateNoticeBlinksInStateBoxesAndGivesWayElsewhere)
{
    const QString notice = QStringLiteral(
        "It looks like you are about to enter state information for this employee.  If you decide to e-file this "
        "form, NO state information will be transmitted to the SSA or state.  All state information must be filed "
        "separately by paper.");
    const QString blank = QStringLiteral("   ");
    const auto noticeText = [this] { return screen->lblW2Msg->text(); };
    ASSERT_FALSE(screen->lblEfileMsg->isHidden());

    // With no employee's SSN shown a state box brings no notice.
    screen->txtState1->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_FALSE(screen->lblEfileMsg->isHidden());
    EXPECT_TRUE(eventuallyEquals(noticeText, QString()));
    EXPECT_FALSE(screen->lblEfileMsg->isHidden());
    screen->txt1->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    ASSERT_TRUE(eventuallyEquals(noticeText, QString()));

    // With one the notice blinks: blank, notice, blank, notice, and stays.
    screen->txtSSN->setText(QStringLiteral("212-34-5678"));
    screen->txtState1->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_TRUE(screen->lblEfileMsg->isHidden());
    QStringList shown = {noticeText()};
    EXPECT_TRUE(eventually([&] {
        if (noticeText() != shown.last())
            shown.append(noticeText());
        return shown.size() >= 4;
    })) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown, (QStringList{blank, notice, blank, notice}));

    // The employer's and employee's boxes leave it alone.
    for (QLineEdit* party : {screen->txtState_Zip, screen->txtFName}) {
        party->setFocus(Qt::MouseFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(noticeText(), notice) << party->objectName().toStdString();
        EXPECT_TRUE(screen->lblEfileMsg->isHidden());
    }

    // Another box takes it away and brings the e-file note back.
    screen->txt1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(eventually([&] { return noticeText().isEmpty() && !screen->lblEfileMsg->isHidden(); }))
        << noticeText().toStdString();
}

TEST_F(FrmW2Screen, ASavedW2LoadsBackAsTyped)
{
    showEmployerAndEmployee();
    // Box d keeps an apostrophe typed into it; the save stores it as a double quote, on the
    // W-2 and on the employee's row.
    typeInto(screen->txtControl, QStringLiteral("o'k-1"), screen->txt1);
    EXPECT_EQ(screen->txtControl->text(), QStringLiteral("O'K-1"));
    typeInto(screen->txt1, QStringLiteral("50000"));
    typeInto(screen->txt3, QStringLiteral("50000"));
    typeInto(screen->txt5, QStringLiteral("50000"));
    screen->cbo13_1->setCurrentIndex(screen->cbo13_1->findText(QStringLiteral("DD")));
    typeInto(screen->txtYear1, QStringLiteral("14"), screen->txt13Line1);
    typeInto(screen->txt13Line1, QStringLiteral("300"));
    typeInto(screen->Text14_1, QStringLiteral("Union's dues"));
    ASSERT_EQ(screen->txt4->text(), QStringLiteral("3,100.00"));
    ASSERT_EQ(screen->txt6->text(), QStringLiteral("725.00"));
    ASSERT_TRUE(screen->VerifyW2()) << shownTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(screen->SaveNewEmp()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New W-2 form added."));
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("YEAR = 'X'")), 1);
    EXPECT_EQ(count(QStringLiteral("W3"), QStringLiteral("COMPFEDID = 5 AND FILING = 'P' AND WAGES = '50000.00'")), 1);
    EXPECT_EQ(count(QStringLiteral("W2"), QStringLiteral("CONTR_NO = 'O\"K-1'")), 1);
    // The employee's row keeps the control number as the W-2 does, with the double quote.
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("CONTROLID = 'O\"K-1'")), 1);

    screen->ClearW2();
    EXPECT_EQ(screen->txt1->text(), QString());
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSNW2(QStringLiteral("234-56-7891"));
    screen->SetLineObjW2();
    EXPECT_EQ(screen->txtLName->text(), QStringLiteral("O'Neil"));
    // Box d is not among the boxes the load shows with apostrophes: it shows what is stored.
    EXPECT_EQ(screen->txtControl->text(), QStringLiteral("O\"K-1"));
    EXPECT_EQ(screen->txt1->text(), QStringLiteral("50,000.00"));
    EXPECT_EQ(screen->txt4->text(), QStringLiteral("3,100.00"));
    EXPECT_EQ(screen->cbo13_1->currentText(), QStringLiteral("DD"));
    EXPECT_EQ(screen->txtYear1->text(), QStringLiteral("14"));
    EXPECT_EQ(screen->txt13Line1->text(), QStringLiteral("300.00"));
    EXPECT_EQ(screen->Text14_1->text(), QStringLiteral("UNION'S DUES"));
    EXPECT_FALSE(screen->bChange());
}

TEST_F(FrmW2Screen, TheDisplayPassesShowNamesWithApostrophesAndEveryAmountInItsDisplayForm)
{
    // The names, addresses, Box 14 lines 1 to 3 and the locality names show an apostrophe
    // for a stored double quote; the middle initial, suffix, box d and Box 14 line 4 keep it.
    const QList<QLineEdit*> unquoted = {screen->txtAddress1,     screen->txtComp2,        screen->txtAddress2,
                                        screen->txtAddress3,     screen->txtState_Zip,    screen->txtFName,
                                        screen->txtLName,        screen->txtEmp_Address1, screen->txtEmp_Address2,
                                        screen->txtEmp_City,     screen->Text14_1,        screen->Text14_2,
                                        screen->Text14_3,        screen->txt20_1,         screen->txt20_2};
    const QList<QLineEdit*> kept = {screen->txtMI, screen->txtSuffix, screen->txtControl, screen->Text14_4};
    for (QLineEdit* box : unquoted + kept)
        box->setText(QStringLiteral("O\"K"));
    screen->ShowNamesW2();
    for (QLineEdit* box : unquoted)
        EXPECT_EQ(box->text(), QStringLiteral("O'K")) << box->objectName().toStdString();
    for (QLineEdit* box : kept)
        EXPECT_EQ(box->text(), QStringLiteral("O\"K")) << box->objectName().toStdString();

    // Every amount box of the W-2 takes its display form; "0.00" and an empty box stay.
    const QList<QLineEdit*> amounts = {
        screen->txt1,       screen->txt2,       screen->txt3,       screen->txt4,       screen->txt5,
        screen->txt6,       screen->txt7,       screen->txt8,       screen->txt9,       screen->txt10,
        screen->txt11,      screen->txt13Line1, screen->txt13Line2, screen->txt13Line3, screen->txt13Line4,
        screen->txt16_1,    screen->txt16_2,    screen->txt17_1,    screen->txt17_2,    screen->txt18_1,
        screen->txt18_2,    screen->txt19_1,    screen->txt19_2};
    for (QLineEdit* box : amounts)
        box->setText(QStringLiteral("12345678.5"));
    screen->txt2->setText(QStringLiteral("0"));
    screen->txt4->setText(QStringLiteral("0.00"));
    screen->txt6->setText(QString());
    screen->FormatAmountsW2();
    for (QLineEdit* box : amounts) {
        const QString expected = box == screen->txt2   ? QStringLiteral("0.00")
                                 : box == screen->txt4 ? QStringLiteral("0.00")
                                 : box == screen->txt6 ? QString()
                                                       : QStringLiteral("12,345,678.50");
        EXPECT_EQ(box->text(), expected) << box->objectName().toStdString();
    }
    EXPECT_TRUE(eventually([&] { return screen->lblW2Msg->text().isEmpty() && !screen->lblEfileMsg->isHidden(); }));
}

TEST_F(FrmW2Screen, TheThreeClearsEmptyTheirBoxes)
{
    showEmployerAndEmployee();
    screen->txtPersID->setText(QStringLiteral("3"));
    screen->txtVoid->setText(QStringLiteral("X"));
    screen->txtControl->setText(QStringLiteral("C"));
    screen->txt1->setText(QStringLiteral("1.00"));
    screen->txtState1->setText(QStringLiteral("NY"));
    screen->Clear2();
    EXPECT_EQ(screen->txt1->text(), QString());
    EXPECT_EQ(screen->txtState1->text(), QString());
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txtControl->text(), QStringLiteral("C"));
    EXPECT_EQ(screen->txtSSN->text(), QStringLiteral("234-56-7891"));

    screen->ClearW2Emp();
    EXPECT_EQ(screen->txtVoid->text(), QString());
    EXPECT_EQ(screen->txtControl->text(), QString());
    EXPECT_EQ(screen->txtSSN->text(), QString());
    EXPECT_EQ(screen->txtPersID->text(), QString());
    EXPECT_EQ(screen->txtAddress1->text(), QStringLiteral("Acme Supply"));

    screen->ClearW2();
    EXPECT_EQ(screen->txtAddress1->text(), QString());
    EXPECT_EQ(screen->txtCompanyID->text(), QStringLiteral("5"));

    // The employee's hidden holders are the employee clear's: the full clear keeps them.
    screen->txtPersID->setText(QStringLiteral("3"));
    screen->txtFull->setText(QStringLiteral("Pat O'Neil"));
    screen->txtEE_City->setText(QStringLiteral("Peoria"));
    screen->ClearW2();
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("3"));
    EXPECT_EQ(screen->txtFull->text(), QStringLiteral("Pat O'Neil"));
    EXPECT_EQ(screen->txtEE_City->text(), QStringLiteral("Peoria"));
    screen->ClearW2Emp();
    EXPECT_EQ(screen->txtPersID->text(), QString());
    EXPECT_EQ(screen->txtFull->text(), QString());
    EXPECT_EQ(screen->txtEE_City->text(), QString());
}

// Box 16 takes box 1's wages only after a state code was looked up: tabbing through an
// empty code box with a state ID already there fills nothing.
TEST_F(FrmW2Screen, AnEmptyStateCodeGivesTheStateWagesNoDefault)
{
    showEmployerAndEmployee();
    typeInto(screen->txt1, QStringLiteral("40000"));
    screen->txtStateID1->setText(QStringLiteral("123-456"));
    screen->txtStateID2->setText(QStringLiteral("987"));
    typeInto(screen->txtState1, QString(), screen->txtStateID1);
    typeInto(screen->txtState2, QString(), screen->txtStateID2);
    EXPECT_EQ(screen->txt16_1->text(), QString());
    EXPECT_EQ(screen->txt16_2->text(), QString());
}

// While the payer's paper W-3 is written after a W-2 was saved, the main window's
// progress display says so, and it is empty afterwards.
TEST_F(FrmW2Screen, TheW3BeingWrittenIsShownInTheMainWindow)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"E_NAME", "Acme Supply"},
                                     {"YEAR", "X"}, {"EFILE", "N"}, {"WAGES", "1000"}});
    ProgressHost host;
    screen->setHost(&host);
    showEmployerAndEmployee();
    screen->W3Task();
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Create W3 info"), QString()}));
    host.texts.clear();
    screen->W3Task();
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Update W3 info"), QString()}));
    EXPECT_TRUE(prompter.shown.isEmpty());
    screen->setHost(nullptr);
}

} // namespace
