#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "OfferGrid1095C.h"
#include "Aca1095CFixture.h"
#include "AcaScreenFakes.h"
#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "EntryScreenHost.h"
#include "Eventually.h"
#include "FaceDrawing.h"
#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "X11Keys.h"
#include "X11Mouse.h"
#include "frm1095C.h"

namespace {

class Frm1095C : public Aca1095CDataFile {
protected:
    void SetUp() override
    {
        Aca1095CDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1095C");
        navigator.state.payerKey = 5;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
        screen = std::make_unique<frm1095C>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
    }
    void TearDown() override
    {
        screen.reset();
        Aca1095CDataFile::TearDown();
    }

    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    QLineEdit* line(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QLineEdit* cell(int lineNumber, int index) { return screen->grid()->cellOfLine(lineNumber, index); }

    // Types into a box as a user does: focus in, keys, then on to `next`.
    void typeInto(QLineEdit* target, const QString& keys, QWidget* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    void storeSample()
    {
        addPair(QStringLiteral("1"));
        ASSERT_TRUE(Update1095C(db, sample()));
    }

    TestNavigator navigator;
    std::unique_ptr<frm1095C> screen;
};

TEST_F(Frm1095C, ALoadShowsTheSavedReturnCleanedAndUnchanged)
{
    storeSample();
    screen->SetSSN1095C(QStringLiteral("234-56-7890"));
    screen->BindRecord();
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_LName")), QStringLiteral("OLEE"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txtCompName")), QStringLiteral("ACMES SUPPLY"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txtCostAll")), QStringLiteral("1,234.50"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("cbo14_All")), QStringLiteral("1B"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt28")), QStringLiteral("CHILD O28"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt34(1)")), QStringLiteral("234-56-7034"));
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("3"));
    EXPECT_TRUE(screen->Picture2->isEnabled());
    EXPECT_TRUE(screen->Picture3->isEnabled());

    // A return without its continuation row shows no covered lines 23-34 of the one before.
    insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "2"}, {"R_SSN", "234-56-7890"}});
    navigator.state.clientId = 2;
    screen->BindRecord();
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt23")), QString());
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt17")), QString());
    EXPECT_FALSE(screen->Picture3->isEnabled());
}

TEST_F(Frm1095C, TheHandOverFoldsAForeignAddressAndJoinsTheEmployerName)
{
    exec(QStringLiteral("UPDATE PERSON SET Province = 'ON', PostalCode = 'K1A 0B1', CountryName = 'CANADA'"));
    insertRow(QStringLiteral("TempInfo"),
              {{"CompanyID", 5}, {"PersID", 3}, {"SSN", "234-56-7890"}, {"Comp_ID", "12-3456789"}, {"Name", "ACME"},
               {"E_Name2", "HOLDINGS, INC."}, {"FName", "MARY-JANE"}, {"LName", "LEE"}, {"EE_Address1", " 5 BAY ST "},
               {"EE_Address2", "APT 2"}, {"EE_City", "WINSTON-SALEM"}, {"EE_State", "NC"}, {"EE_Zip", "27101-"}});
    screen->SetSSN1095C(QStringLiteral("234-56-7890"));
    screen->SetBChange(true);
    screen->SetInfo();
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_FName")), QStringLiteral("MARYJANE"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_City")), QStringLiteral("WINSTON-SALEM"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_Address")), QStringLiteral("5 BAY ST APT 2"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_State")), QStringLiteral("ON"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txt_Postal")), QStringLiteral("CANADA K1A 0B1"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txtCompName")), QStringLiteral("ACME HOLDINGS INC"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("txtCompEIN")), QStringLiteral("12-3456789"));
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("3"));
    EXPECT_FALSE(screen->bChange());
}

// The employer's address is tidied before its foreign country is joined to the postal
// code, so the comma between them stays; without a postal code the country still ends
// with it.
TEST_F(Frm1095C, TheEmployersForeignPostalLineKeepsItsComma)
{
    insertRow(QStringLiteral("TempInfo"),
              {{"CompanyID", 5}, {"Comp_ID", "12-3456789"}, {"Name", "ACME"}, {"Zip", "K1A-"}});
    for (const auto& [postal, shown] : {std::pair{"K1A 0B1", "CANADA, K1A 0B1"}, std::pair{"", "CANADA, "}}) {
        SCOPED_TRACE(shown);
        exec(QStringLiteral("UPDATE COMPANY SET Province = 'ON', PostalCode = ?, CountryName = 'CANADA' "
                            "WHERE COMPANYID = 5"),
             {QString::fromLatin1(postal)});
        screen->txtCompanyID->setText(QStringLiteral("5"));
        screen->SetCompInfo();
        EXPECT_EQ(screen->BoxText(QStringLiteral("txtCompState")), QStringLiteral("ON"));
        EXPECT_EQ(screen->BoxText(QStringLiteral("txtCompPostal")), QString::fromLatin1(shown));
    }
}

TEST_F(Frm1095C, EditsCountWhileAnEmployeeIsShownAndTheClearsTreatTheFlagApart)
{
    showActive();
    screen->txtCompanyID->setText(QStringLiteral("5"));
    screen->codeList(QStringLiteral("cbo14_Jan"))->showCode(QStringLiteral("1A"));
    EXPECT_FALSE(screen->bChange());   // no employee on the screen yet
    typeInto(screen->txt_SSN, QStringLiteral("234-56-7890"), screen->txt_FName);
    EXPECT_TRUE(screen->bChange());
    EXPECT_EQ(screen->txt_SSN->text(), QStringLiteral("234-56-7890"));
    // Typing stops at the box's limit.
    screen->txt_SSN->setFocus();
    screen->txt_SSN->end(false);
    QTest::keyClicks(screen->txt_SSN, QStringLiteral("1"));
    EXPECT_EQ(screen->txt_SSN->text(), QStringLiteral("234-56-7890"));

    screen->Clear1095Cemployee();
    EXPECT_TRUE(screen->bChange());
    EXPECT_EQ(screen->txtCompanyID->text(), QStringLiteral("5"));
    EXPECT_EQ(screen->BoxText(QStringLiteral("cbo14_Jan")), QString());
    EXPECT_EQ(screen->codeList(QStringLiteral("cbo14_Jan"))->count(), 10);
    screen->Clear1095Cform();
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(screen->txtCompanyID->text(), QString());
    EXPECT_FALSE(screen->cmdSave->isEnabled());

    // The unsaved-data question is not asked of a screen without SSN and EIN.
    screen->SetBChange(true);
    EXPECT_FALSE(screen->DataEditted1095C());
    EXPECT_FALSE(screen->bChange());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Frm1095C, Line15TakesAnAmountOnlyUnderACodeThatTakesOne)
{
    showActive();
    screen->txt_FName->setText(QStringLiteral("ANN"));
    screen->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
    QLineEdit* all = line("txtCostAll");
    QLineEdit* jan = line("txtCost_Jan");
    typeInto(all, QStringLiteral("1234.5"), screen->txtMonthStart);
    EXPECT_EQ(all->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // Ctrl+A, with the code X11 sends, selects the whole amount, as in every amount box:
    // the next digit replaces it.
    all->setFocus();
    all->setText(QStringLiteral("100"));
    all->setCursorPosition(3);
    X11Keys::ctrlA(all);
    EXPECT_EQ(all->selectedText(), QStringLiteral("100"));
    X11Keys::type(all, QStringLiteral("5"));
    EXPECT_EQ(all->text(), QStringLiteral("5"));
    typeInto(all, QString(), screen->txtMonthStart);

    // A month obeys its own code: under All 12 Months alone a typed key brings the notice
    // and is dropped. A click into the box, Delete (which X11 sends with the text DEL)
    // and the arrows type nothing and bring nothing.
    QTest::mouseClick(jan, Qt::LeftButton);
    X11Keys::deleteKey(jan);
    X11Keys::press(jan, Qt::Key_Left, Qt::NoModifier, QString());
    EXPECT_TRUE(prompter.shown.isEmpty());
    typeInto(jan, QStringLiteral("5"), screen->txtMonthStart);
    EXPECT_EQ(jan->text(), QString());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Notice"));

    // Over four digits before the point: the message, and the focus stays in the box.
    prompter.shown.clear();
    typeInto(all, QStringLiteral("12345"), screen->txtMonthStart);
    ASSERT_EQ(shown(), QStringList{QStringLiteral("1095-C|The maximum amount allowed in this field is 9,999.99.")});
    EXPECT_EQ(all->text(), QStringLiteral("12345"));
    EXPECT_TRUE(all->hasFocus());
    // What is no amount is refused with its own message, the text kept.
    prompter.shown.clear();
    all->clear();
    typeInto(all, QStringLiteral("1.2.3"), screen->txtMonthStart);
    const Message notAnAmount = NotAnAmount1095C();
    ASSERT_EQ(shown(), QStringList{notAnAmount.title + u'|' + notAnAmount.text});
    EXPECT_EQ(all->text(), QStringLiteral("1.2.3"));
    EXPECT_TRUE(all->hasFocus());

    // Leaving the code box with a code that takes no amount empties it.
    all->setText(QStringLiteral("5.00"));
    screen->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1A"));
    screen->codeList(QStringLiteral("cbo14_All"))->setFocus();
    QTest::qWait(0);
    screen->txtMonthStart->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(all->text(), QString());
}

TEST_F(Frm1095C, OnlyEnteringABoxOrACellSelectsIt)
{
    showActive();
    ExpectOnlyEnteringSelects({screen->txtMonthStart, line("txtCostAll")});
}

TEST_F(Frm1095C, ThePlanStartMonthIsCheckedOnlyWithAnEmployeeShown)
{
    showActive();
    typeInto(screen->txtMonthStart, QStringLiteral("7a"), line("txtCostAll"));
    EXPECT_EQ(screen->txtMonthStart->text(), QStringLiteral("7"));
    screen->txt_FName->setText(QStringLiteral("ANN"));
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    typeInto(screen->txtMonthStart, QStringLiteral("7"), line("txtCostAll"));
    EXPECT_EQ(screen->txtMonthStart->text(), QStringLiteral("07"));
    typeInto(screen->txtMonthStart, QStringLiteral("13"), line("txtCostAll"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-C|Please enter a correct month.")});
    EXPECT_TRUE(screen->txtMonthStart->hasFocus());
    EXPECT_EQ(screen->txtMonthStart->text(), QStringLiteral("13"));
}

// The plan start month takes digits and Backspace alone, while the editing keys work as in
// every box: Ctrl+X cuts the month to the clipboard, Ctrl+Z brings it back, and Ctrl+V
// pastes through the month's typing rule, so a letter pasted with a digit is dropped.
// Ctrl+A selects the whole month and the next digit takes its place.
TEST_F(Frm1095C, ThePlanStartMonthTakesDigitsAndTheEditingKeysWorkOnIt)
{
    showActive();
    QLineEdit* month = screen->txtMonthStart;
    month->setFocus();
    month->setText(QStringLiteral("1"));
    month->selectAll();
    X11Keys::press(month, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    EXPECT_EQ(month->text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
    X11Keys::press(month, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(month->text(), QStringLiteral("1"));
    month->setCursorPosition(1);
    X11Keys::type(month, QStringLiteral("2"));
    EXPECT_EQ(month->text(), QStringLiteral("12"));
    X11Keys::backspace(month);
    EXPECT_EQ(month->text(), QStringLiteral("1"));
    X11Keys::ctrlA(month);
    EXPECT_EQ(month->selectedText(), QStringLiteral("1"));
    X11Keys::type(month, QStringLiteral("3"));
    EXPECT_EQ(month->text(), QStringLiteral("3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
    X11Keys::ctrlA(month);
    X11Keys::press(month, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(month->text(), QStringLiteral("1"));
}

TEST_F(Frm1095C, TheSelfInsuredMarkOpensAndEmptiesTheGridAndTheMarksFollowTheirClicks)
{
    showActive();
    EXPECT_FALSE(screen->Picture2->isEnabled());
    QTest::mouseClick(screen->txtSelfInsured, Qt::LeftButton);
    EXPECT_EQ(screen->txtSelfInsured->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->Picture2->isEnabled());
    EXPECT_TRUE(screen->Picture3->isEnabled());

    screen->tab1095C->setCurrentIndex(1);
    cell(17, 0)->setText(QStringLiteral("BO"));
    cell(17, 5)->setText(QStringLiteral("X"));
    QTest::mouseClick(cell(17, 3), Qt::LeftButton);
    EXPECT_EQ(cell(17, 3)->text(), QStringLiteral("X"));
    EXPECT_EQ(cell(17, 5)->text(), QString());

    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->SetBChange(false);
    QTest::mouseClick(screen->txtSelfInsured, Qt::LeftButton);
    EXPECT_TRUE(screen->bChange());
    EXPECT_EQ(cell(17, 0)->text(), QString());
    EXPECT_FALSE(screen->Picture2->isEnabled());

    // VOID toggles and presses the navigator's Delete; CORRECTED only sets.
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(navigator.deletePresses, 1);
    // While the navigator would refuse the press (another command runs), VOID stays as it is.
    navigator.takesDeletePress = false;
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(navigator.deletePresses, 1);
    navigator.takesDeletePress = true;
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
}

// A double click is one click: a month, the self-insured box and VOID change once.
TEST_F(Frm1095C, ADoubleClickedMarkChangesOnce)
{
    showActive();
    X11Mouse::doubleClick(screen->txtSelfInsured);
    EXPECT_EQ(screen->txtSelfInsured->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->Picture2->isEnabled());

    screen->tab1095C->setCurrentIndex(1);
    QTest::qWait(0);
    cell(17, 0)->setText(QStringLiteral("BO"));
    X11Mouse::doubleClick(cell(17, 3));
    EXPECT_EQ(cell(17, 3)->text(), QStringLiteral("X"));

    // Unmarking the box empties the grid once and leaves it unmarked.
    X11Mouse::doubleClick(screen->txtSelfInsured);
    EXPECT_EQ(screen->txtSelfInsured->text(), QString());
    EXPECT_EQ(cell(17, 0)->text(), QString());
    EXPECT_FALSE(screen->Picture2->isEnabled());

    X11Mouse::doubleClick(screen->txtVoid);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(navigator.deletePresses, 1);
}

TEST_F(Frm1095C, GridCellsFormatAsTypedAndTwoRefusedCellsNeverTradeTheFocus)
{
    showActive();
    QTest::mouseClick(screen->txtSelfInsured, Qt::LeftButton);
    screen->tab1095C->setCurrentIndex(1);
    QTest::qWait(0);
    cell(17, 0)->setText(QStringLiteral("BO"));
    cell(18, 0)->setText(QStringLiteral("CY"));
    cell(18, 1)->setFocus();
    QTest::qWait(0);
    QTest::keyClicks(cell(18, 1), QStringLiteral("2345"));
    EXPECT_EQ(cell(18, 1)->text(), QStringLiteral("234-5"));
    EXPECT_EQ(cell(18, 1)->cursorPosition(), 5);

    // Line 18's short SSN is refused; line 17's bad date waits in its box meanwhile.
    cell(17, 2)->setText(QStringLiteral("13/45/2000"));
    cell(17, 2)->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid SSN|Please enter a valid SSN.")});
    EXPECT_TRUE(cell(18, 1)->hasFocus());
    EXPECT_EQ(cell(18, 1)->text(), QStringLiteral("234-5"));
}

// A leave refused, in Part II (an amount too long or none, a month that is none) and in
// the covered grid (a short SSN, a date that is none), puts the focus back into the box
// with its whole text selected: the next key replaces it.
TEST_F(Frm1095C, ARefusedBoxOrCellComesBackWithItsWholeTextSelected)
{
    showActive();
    screen->txt_FName->setText(QStringLiteral("ANN"));
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
    struct Case {
        const char* name;
        std::function<QLineEdit*()> box;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {"amount over four digits", [&] { return line("txtCostAll"); }, QStringLiteral("12345"), QStringLiteral("12345")},
        {"no amount", [&] { return line("txtCostAll"); }, QStringLiteral("1.2.3"), QStringLiteral("1.2.3")},
        {"no month", [&] { return screen->txtMonthStart; }, QStringLiteral("13"), QStringLiteral("13")},
        {"short SSN", [&] { return cell(18, 1); }, QStringLiteral("2345"), QStringLiteral("234-5")},
        {"no date", [&] { return cell(18, 2); }, QStringLiteral("13452000"), QStringLiteral("13/45/2000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* box = c.box();
        QWidget* next = screen->txtMonthStart;
        if (box == screen->txtMonthStart) {
            next = line("txtCostAll");
        } else if (box == cell(18, 1) || box == cell(18, 2)) {
            if (screen->tab1095C->currentIndex() != 1) {
                QTest::mouseClick(screen->txtSelfInsured, Qt::LeftButton);
                screen->tab1095C->setCurrentIndex(1);
                QTest::qWait(0);
                cell(18, 0)->setText(QStringLiteral("CY"));
            }
            if (box == cell(18, 2))
                cell(18, 1)->setText(QStringLiteral("234-56-7890"));
            next = cell(18, 3);
        }
        prompter.shown.clear();
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->clear();
        for (const QChar typed : c.typed)
            X11Keys::type(box, QString(typed));
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        EXPECT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), c.kept);
        EXPECT_EQ(box->selectedText(), c.kept);
        X11Keys::type(box, QStringLiteral("1"));
        EXPECT_EQ(box->text(), QStringLiteral("1"));
        box->clear();
    }
}

TEST_F(Frm1095C, SavesTellTheUserAndAFailureKeepsTheEditsUnsaved)
{
    storeSample();
    screen->BindRecord();
    screen->txtSelfInsured->setText(QString());
    screen->SetBChange(true);
    ASSERT_TRUE(screen->Update1095C());
    EXPECT_FALSE(screen->bChange());
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("1095-C form updated."));
    EXPECT_FALSE(screen->lblRecordUpdated->isHidden());
    EXPECT_EQ(column("1095C", "PART3_COVERAGE").toString(), QString());

    // The employee's key is gone from the screen: nothing is stored.
    screen->txtPersID->setText(QString());
    screen->SetBChange(true);
    EXPECT_FALSE(screen->Update1095C());
    EXPECT_TRUE(screen->bChange());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-C|The 1095-C form was not saved.")});
}

TEST_F(Frm1095C, ClicksOpenTheEditorsTheSheetAndTheCodeDescriptions)
{
    RecordingHost host;
    screen->setHost(&host);
    showActive();
    // An employee box with no SSN before New: the quick-reference hint instead.
    QTest::mouseClick(screen->txt_FName, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("Quick Reference"));
    // An employer box while the employer name is blank: nothing.
    QTest::mouseClick(screen->txtCompEIN, Qt::LeftButton);
    EXPECT_TRUE(host.calls.isEmpty());

    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->txtCompName->setText(QStringLiteral("ACME"));
    QTest::mouseClick(screen->txt_FName, Qt::LeftButton);
    navigator.state.mode = NavigatorMode::New;
    QTest::mouseClick(screen->box(QStringLiteral("txt_City")), Qt::LeftButton);
    QTest::mouseClick(screen->box(QStringLiteral("txtCompContact")), Qt::LeftButton);
    QTest::mouseClick(screen->lblInstruction, Qt::LeftButton);
    Q_EMIT screen->codeList(QStringLiteral("cbo16_May"))->activated(2);
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("recipient Edit Employee 5"), QStringLiteral("recipient Add Employee 5"),
                                       QStringLiteral("payer Edit Company"), QStringLiteral("sheet i109495c.pdf"),
                                       QStringLiteral("codes 16")}));
    screen->setHost(nullptr);
}

TEST_F(Frm1095C, TheSaveCheckNamesTheMissingCodeOrTheSsn)
{
    showActive();
    EXPECT_FALSE(screen->Verify1095C());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-C|Please enter valid SSN for the employee.")});
    EXPECT_TRUE(screen->txt_SSN->hasFocus());
    prompter.shown.clear();
    screen->txt_SSN->setText(QStringLiteral("234-56-7890"));
    screen->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1A"));
    screen->codeList(QStringLiteral("cbo14_Mar"))->showCode(QStringLiteral("1A"));
    EXPECT_FALSE(screen->Verify1095C());
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "1095-C|You can only select All or one or more months in Part II.  You cannot select both.")});
    // A line 15 amount the box would not take is refused before anything else, into its box.
    prompter.shown.clear();
    line("txtCost_Mar")->setText(QStringLiteral("1234567"));
    EXPECT_FALSE(screen->Verify1095C());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("1095-C|The maximum amount allowed in this field is 9,999.99.")});
    EXPECT_TRUE(line("txtCost_Mar")->hasFocus());
}

} // namespace

namespace {

// Part II in the Tab order: the whole of line 14, then line 15, then line 16.
TEST_F(Frm1095C, TheTabKeyWalksPartTwoLineByLine)
{
    showActive();
    QStringList expected = Code14Boxes();
    expected << CostBoxes() << Code16Boxes();
    QWidget* at = screen->codeList(Code14Box(0));
    at->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, expected);
}

} // namespace

namespace {

// Part III: Tab walks a line from its name to December and on to the next line; the name
// cell takes the keyboard's copy and paste, a paste as the name rule and the 28-character
// limit take it; the other cells drop them.
TEST_F(Frm1095C, TheCoveredLinesTakeTabAndTheEditKeys)
{
    showActive();
    screen->tab1095C->setCurrentIndex(1);
    QTest::qWait(0);
    screen->txtSelfInsured_Click();   // the covered individuals are entered
    cell(17, 0)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QStringList walked;
    for (int step = 0; step <= kCoveredCells; ++step) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expected;
    for (int index = 0; index < kCoveredCells; ++index)
        expected << QStringLiteral("txt17(%1)").arg(index);
    expected << QStringLiteral("txt18(0)");
    EXPECT_EQ(walked, expected);

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("Kid O'Lee!\n"));
    QTest::keyClick(cell(18, 0), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(18, 0)->text(), QStringLiteral("Kid OLee"));
    cell(18, 0)->setFocus(Qt::TabFocusReason);
    cell(18, 0)->selectAll();
    clipboard->clear();
    QTest::keyClick(cell(18, 0), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Kid OLee"));

    clipboard->setText(QString(40, QLatin1Char('A')));
    cell(19, 0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(19, 0), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(cell(19, 0)->text(), QString(28, QLatin1Char('A')));

    // An SSN cell takes Ctrl+V, as the desktop sends it, as a paste, through its typing
    // rule.
    clipboard->setText(QStringLiteral("234567890"));
    cell(17, 1)->setFocus(Qt::TabFocusReason);
    X11Keys::ctrlV(cell(17, 1));
    EXPECT_EQ(cell(17, 1)->text(), QStringLiteral("234-56-7890"));
}

} // namespace

namespace {

// The keyboard's paste, the cell's menu and a drop take a text by one rule, the cell's
// typing rule: a name cell what the name rule lets through within its limit, an SSN cell
// its digits laid out as typed, a month mark an X.
TEST_F(Frm1095C, EveryWayOfPastingKeepsToTheCellsRules)
{
    showActive();
    screen->tab1095C->setCurrentIndex(1);
    QTest::qWait(0);
    screen->txtSelfInsured_Click();
    const std::function<void(QLineEdit*, const QString&)> ways[] = {
        [](QLineEdit* target, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        },
        [](QLineEdit* target, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            QContextMenuEvent request(QContextMenuEvent::Mouse, target->rect().center(),
                                      target->mapToGlobal(target->rect().center()));
            QApplication::sendEvent(target, &request);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The menu's Paste is the one entry that puts the clipboard into the cell.
            for (QAction* entry : menu->actions()) {
                if (entry->text().startsWith(QStringLiteral("&Paste")) && entry->isEnabled())
                    entry->trigger();
            }
            menu->close();
        },
        [](QLineEdit* target, const QString& text) {
            QMimeData dragged;
            dragged.setText(text);
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        },
    };
    const struct {
        int index;
        QString text;
        QString kept;
    } cells[] = {
        {0, QString(40, QLatin1Char('A')) + QStringLiteral("!"), QString(28, QLatin1Char('A'))},
        {0, QStringLiteral("Kid O'Lee!"), QStringLiteral("Kid OLee")},
        {1, QStringLiteral("234567890"), QStringLiteral("234-56-7890")},
        {1, QStringLiteral("234 56\t789"), QStringLiteral("234-56-789")},
        {4, QStringLiteral("Q"), QString()},
        {4, QStringLiteral("x"), QStringLiteral("X")},
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        for (const auto& each : cells) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", cell " << each.index << ", " << each.text.toStdString());
            QLineEdit* target = cell(20, each.index);
            target->clear();
            target->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            ways[way](target, each.text);
            EXPECT_EQ(target->text(), each.kept);
        }
    }
}

// Delete, which X11 sends with the text DEL, deletes in every cell: it types nothing into
// a name, and takes a mark or a digit away where no other key may. A character outside
// the basic plane is typed whole.
TEST_F(Frm1095C, DeleteDeletesInEveryCellAndACharacterIsTypedWhole)
{
    showActive();
    screen->tab1095C->setCurrentIndex(1);
    QTest::qWait(0);
    screen->txtSelfInsured_Click();
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QLineEdit* name = cell(17, 0);
    name->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    for (const QString& key : {QStringLiteral("K"), QStringLiteral("i"), emoji, QStringLiteral("m")})
        X11Keys::type(name, key);
    EXPECT_EQ(name->text(), QStringLiteral("Ki") + emoji + QStringLiteral("m"));
    name->setCursorPosition(0);
    X11Keys::deleteKey(name);
    EXPECT_EQ(name->text(), QStringLiteral("i") + emoji + QStringLiteral("m"));
    const struct {
        int index;
        QString held;
        int caret;
        QString left;
    } cells[] = {
        {1, "234-56-7890", 0, "34-56-7890"},
        {2, "01/02/1980", 0, "1/02/1980"},
        {3, "X", 0, ""},
        {7, "X", 0, ""},
    };
    for (const auto& each : cells) {
        SCOPED_TRACE(each.index);
        QLineEdit* target = cell(17, each.index);
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->setText(each.held);
        target->setCursorPosition(each.caret);
        X11Keys::deleteKey(target);
        EXPECT_EQ(target->text(), each.left);
    }
}

TEST_F(Frm1095C, TheVoidAndCorrectedMarksTakeXAlone)
{
    showActive();
    ExpectMarksTakeXAlone({screen->txtVoid, screen->txtCorrected});
}

// The employer's line numbers stand in labels of their own, just left of their captions
// on the same line; line 12 keeps its number in its caption.
TEST_F(Frm1095C, TheEmployersLineNumbersStandBesideTheirCaptions)
{
    screen->resize(1100, 760);
    screen->show();
    QTest::qWait(0);
    QHash<QString, const QLabel*> labels;
    for (const QLabel* label : screen->Picture1->findChildren<QLabel*>())
        labels.insert(label->text(), label);
    const std::pair<const char*, const char*> lines[] = {
        {"7", "Name of employer"},
        {"8", "Employer identification number (EIN)"},
        {"9", "Street address (including room or suite no.)"},
        {"10", "Contact telephone number"},
        {"11", "City or town"},
        {"13", "Country and ZIP or foreign postal code "},
    };
    for (const auto& [number, text] : lines) {
        SCOPED_TRACE(text);
        const QLabel* head = labels.value(QString::fromLatin1(number));
        const QLabel* caption = labels.value(QString::fromLatin1(text));
        ASSERT_NE(head, nullptr);
        ASSERT_NE(caption, nullptr);
        const QRect headAt(head->mapTo(screen->Picture1, QPoint(0, 0)), head->size());
        const QRect captionAt(caption->mapTo(screen->Picture1, QPoint(0, 0)), caption->size());
        EXPECT_LT(headAt.right(), captionAt.left());
        EXPECT_LT(captionAt.left() - headAt.right(), 40);
        EXPECT_EQ(headAt.center().y(), captionAt.center().y());
    }
    EXPECT_NE(labels.value(QStringLiteral("12    State or province ")), nullptr);
}

// Each covered-individuals grid stands between two heavy rules, each running from the
// grid's first column to its last, as the paper form rules it: drawn in black from the
// first cell's left edge to the last cell's right edge.
TEST_F(Frm1095C, EachCoveredGridStandsBetweenTwoHeavyRulesAcrossItsWholeWidth)
{
    screen->resize(1100, 760);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    const FaceDrawing* drawing = FaceDrawing::of(*screen);
    ASSERT_NE(drawing, nullptr);
    const struct {
        int tab;
        QWidget* page;
        int firstLine;
        int lastLine;
    } grids[] = {{1, screen->Picture2, 17, 22}, {2, screen->Picture3, 23, 34}};
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.firstLine);
        screen->tab1095C->setCurrentIndex(grid.tab);
        ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
        const QImage shot = screen->grab().toImage();
        const auto at = [&](QWidget* widget) { return QRect(widget->mapTo(screen.get(), QPoint()), widget->size()); };
        const int left = at(cell(grid.firstLine, 0)).left();
        const int right = at(cell(grid.firstLine, kCoveredCells - 1)).right();
        QList<int> heavy;
        for (qsizetype index = 0; index < drawing->face().Rules.size(); ++index) {
            if (drawing->face().Rules.at(index).Width != 3 || !grid.page->isAncestorOf(drawing->ruleWidget(index)))
                continue;
            const QRect drawn = drawing->drawnRule(index);
            heavy << drawn.top();
            int gaps = 0;
            for (int x = left; x <= right; ++x)
                gaps += shot.pixelColor(x, drawn.top()) != QColor(Qt::black);
            EXPECT_EQ(gaps, 0) << "the heavy rule at " << drawn.top() << " runs " << drawn.left() << " to "
                               << drawn.right() << ", the grid " << left << " to " << right;
        }
        ASSERT_EQ(heavy.size(), 2);
        const int top = at(cell(grid.firstLine, 0)).top();
        const int bottom = at(cell(grid.lastLine, 0)).bottom();
        EXPECT_LT(std::min(heavy[0], heavy[1]), top);
        EXPECT_GT(std::max(heavy[0], heavy[1]), bottom);
    }
}

// Part II's heading and the plan start month's words are one bold caption, the month's
// box just after it on the same line.
TEST_F(Frm1095C, ThePartTwoHeadingAndThePlanStartMonthAreOneCaption)
{
    screen->resize(1100, 760);
    screen->show();
    QTest::qWait(0);
    QList<const QLabel*> captions;
    for (const QLabel* label : screen->Picture1->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1String("Part II:")) || label->text().contains(QLatin1String("Plan Start")))
            captions << label;
    }
    ASSERT_EQ(captions.size(), 1);
    const QLabel* caption = captions.first();
    EXPECT_TRUE(caption->text().startsWith(QLatin1String("Part II:  Employee Offer and Coverage ")));
    EXPECT_TRUE(caption->text().endsWith(QLatin1String("  Plan Start Month (Enter 2-digit number): ")));
    EXPECT_TRUE(caption->font().bold());
    const QRect captionAt(caption->mapTo(screen->Picture1, QPoint(0, 0)), caption->size());
    const QRect monthAt(screen->txtMonthStart->mapTo(screen->Picture1, QPoint(0, 0)), screen->txtMonthStart->size());
    EXPECT_LT(captionAt.right(), monthAt.left());
    EXPECT_LT(monthAt.left() - captionAt.right(), 40);
    EXPECT_LT(std::abs(monthAt.center().y() - captionAt.center().y()), 4);
}

// The heads of the top strip in the form's dark red: the year large, bold and centred,
// "VOID" and "CORRECTED" small.
TEST_F(Frm1095C, TheHeadsOfTheTopStripAreDarkRed)
{
    const QColor darkRed(192, 0, 0);
    EXPECT_DOUBLE_EQ(screen->lblFormYear->font().pointSizeF(), 21.75);
    EXPECT_TRUE(screen->lblFormYear->font().bold());
    EXPECT_EQ(screen->lblFormYear->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(screen->lblFormYear->palette().color(QPalette::WindowText), darkRed);
    int heads = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() != QLatin1String("VOID") && label->text() != QLatin1String("CORRECTED"))
            continue;
        ++heads;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), darkRed);
    }
    EXPECT_EQ(heads, 2);
}

// The strip under the pages stands as the form arranges it: the link at the left above
// Delete, Delete at the bottom left, the saved notice in the middle (the count notice under
// it), then Print and, last, Save at the bottom right; all of it under the pages.
TEST_F(Frm1095C, TheStripUnderThePagesStandsAsItsFormArrangesIt)
{
    screen->resize(screen->sizeHint());
    showActive();
    screen->lblRecordUpdated->setText(QStringLiteral("1095-C form updated."));
    screen->lblRecordUpdated->show();
    const auto at = [this](const char* name) {
        auto* control = screen->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control ? QRect(control->mapTo(screen.get(), QPoint()), control->size()) : QRect();
    };
    const auto level = [](const QRect& one, const QRect& other) {
        const int shared = std::min(one.bottom(), other.bottom()) - std::max(one.top(), other.top()) + 1;
        return shared * 2 >= std::min(one.height(), other.height());
    };
    enum class Stands { LeftOf, Above, LevelWith, AtTheLeftOf };
    struct Pair {
        const char* one;
        Stands stands;
        const char* other;
    };
    const auto check = [&](const Pair& pair) {
        SCOPED_TRACE(std::string(pair.one) + " and " + pair.other);
        const QRect one = at(pair.one), other = at(pair.other);
        switch (pair.stands) {
        case Stands::LeftOf:
            EXPECT_LE(one.right(), other.left());
            break;
        case Stands::Above:
            EXPECT_LE(one.bottom(), other.top());
            break;
        case Stands::LevelWith:
            EXPECT_TRUE(level(one, other)) << one.y() << " and " << other.y();
            break;
        case Stands::AtTheLeftOf:
            EXPECT_NEAR(one.left(), other.left(), 4);
            break;
        }
    };
    const Pair strip[] = {
        {"tab1095C", Stands::Above, "lblInstruction"},
        {"lblInstruction", Stands::Above, "cmdDelete"},
        {"lblInstruction", Stands::AtTheLeftOf, "cmdDelete"},
        {"tab1095C", Stands::AtTheLeftOf, "cmdDelete"},
        {"cmdDelete", Stands::LeftOf, "lblRecordUpdated"},
        {"lblRecordUpdated", Stands::LevelWith, "cmdDelete"},
        {"lblRecordUpdated", Stands::LeftOf, "cmdCompPrint"},
        {"lblRecordUpdated", Stands::LevelWith, "cmdCompPrint"},
        {"cmdCompPrint", Stands::LeftOf, "cmdSave"},
        {"cmdCompPrint", Stands::LevelWith, "cmdSave"},
    };
    for (const Pair& pair : strip)
        check(pair);
    // The notice's words in the middle between Delete and Print; Save at the pages' right.
    const QRect notice = at("lblRecordUpdated");
    const int words = screen->lblRecordUpdated->fontMetrics().horizontalAdvance(screen->lblRecordUpdated->text());
    EXPECT_GE(notice.width(), words);
    EXPECT_NEAR(notice.center().x(), (at("cmdDelete").right() + at("cmdCompPrint").left()) / 2, 4);
    EXPECT_NEAR(at("cmdSave").right(), at("tab1095C").right(), 8);

    screen->lblTaxCount->show();
    QCoreApplication::processEvents();
    check({"lblRecordUpdated", Stands::Above, "lblTaxCount"});
    check({"cmdDelete", Stands::LeftOf, "lblTaxCount"});
    check({"lblTaxCount", Stands::LeftOf, "cmdCompPrint"});
}

} // namespace

// The 1095-C draws the "$" the form prints left of the All 12 months amount in 9 points
// bold, its SSN, EIN and telephone number in bold, and its VOID and CORRECTED marks in
// bold 8.25 points.
TEST_F(Frm1095C, TheAllYearAmountHasItsDollarSignAndTheNumbersAndMarksAreBold)
{
    showActive();
    QLineEdit* allYear = line(CostBox(0).toLatin1().constData());
    ASSERT_NE(allYear, nullptr);
    const QRect at(allYear->mapTo(screen.get(), QPoint(0, 0)), allYear->size());
    int before = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() != QLatin1String("$") || !label->isVisible())
            continue;
        const QRect sign(label->mapTo(screen.get(), QPoint(0, 0)), label->size());
        if (sign.right() < at.left() && at.left() - sign.right() < 12 && sign.top() < at.bottom()
            && at.top() < sign.bottom()) {
            ++before;
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9);
            EXPECT_TRUE(label->font().bold());
        }
    }
    EXPECT_EQ(before, 1);
    const struct {
        const char* name;
        qreal points;   // 0: the size of the boxes around it
    } marks[] = {
        {"txt_SSN", 0}, {"txtCompEIN", 0}, {"txtCompContact", 0}, {"txtVoid", 8.25}, {"txtCorrected", 8.25},
    };
    for (const auto& each : marks) {
        SCOPED_TRACE(each.name);
        QLineEdit* box = line(each.name);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->font().bold());
        if (each.points > 0) {
            EXPECT_DOUBLE_EQ(box->font().pointSizeF(), each.points);
        }
    }
}
