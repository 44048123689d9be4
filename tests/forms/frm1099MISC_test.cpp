/*
 * Exercises the 1099-MISC entry screen against a test database, with a recording prompter and a
 * fake navigator in place of the windows around it. The fake's state tells the screen which payer,
 * person and record are chosen, and its counters show what the screen asked of it. Tests fill
 * boxes by keys, paste, drop or direct calls, then compare the box texts, messages, focus, edit
 * flag and stored rows. Loading takes a fixed sequence: set the navigator's person and record,
 * call SetSSN1099MISC, then SetLineObj1099MISC. The form globals outlive a screen, so they are
 * reset for each test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "WindowShowWatch.h"
#include "ProgressHost.h"
#include "X11Mouse.h"
#include "frm1099MISC.h"

namespace {

// The navigator beside the screen: a state the test sets and a count of its buttons.
class FakeNavigator : public NavigatorLink {
public:
    // The reference leads to the public member below, so a test that changes navigator.state
    // changes what the screen gets from its next call, with no further notice.
    const NavigatorState& State() const override { return state; }
    void PressNew() override { ++newPresses; }
    void PressSave() override { ++savePresses; }
    void PressDelete() override { ++deletePresses; }
    bool TakesDeletePress() const override { return takesDeletePress; }
    void ScreenEditedByUser() override { ++edits; }

    NavigatorState state;
    int newPresses = 0;
    int savePresses = 0;
    int deletePresses = 0;
    // Presses are accepted by default; only a test about refusal turns this off. The press
    // counters go up whatever this says, so a screen that ignored TakesDeletePress would be caught
    // by its count.
    bool takesDeletePress = true;
    int edits = 0;
};

// Every box that holds a value of the return, the payer or the recipient.
const QStringList kAllBoxes = {
    "txtVoid", "txtCorrected", "txtRent", "txtRoyal", "txtOther", "txtFedTax", "txtBoat", "txtMedPay",
    "txtCompen", "txtSubt", "txtSales", "txtCrop", "txtParachute", "txtAttorney", "txtStateTx1", "txtStateTx2",
    "txtStateInc1", "txtStateInc2", "txtIndex", "txtPersID", "txtCompanyID", "txtCity", "txtSt", "txtZip",
    "txtEE_City", "txtEE_State", "txtEE_Zip", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2",
    "txt_E_CSZ", "txt_E_Phone", "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txt_EE_LName", "txtMI",
    "txtSuffix", "txtName2", "txt_EE_Address", "txt_EE_Address2", "txt_EE_CSZ", "txtAcct", "txtFATCA",
    "txtTIN", "txtState1", "txtStateID1", "txtState2", "txtStateID2", "txt409Deferrals", "txt409Income",
    "txtTransIndex", "lblIDClient", "txtForeign", "txtPossession"};

// The boxes no clear touches.
const QStringList kNeverCleared = {"lblIDClient", "txtForeign", "txtPossession"};
// These stay through Clear1099MISCEmp, which empties the recipient and the return but leaves the
// payer chosen.
const QStringList kPayerBoxes = {"txtCompanyID", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2",
                                 "txt_E_CSZ", "txt_E_Phone", "txtFedID"};
// These are the boxes Clear99MISC empties, and it must empty no others. txtAcct is not among them,
// so the account number stays when the return is emptied. A new amount box on the screen belongs
// both here and in kAllBoxes, or the clear tests will not look at it.
const QStringList kReturnBoxes = {"txtVoid", "txtCorrected", "txtFATCA", "txtTIN", "txtRent", "txtRoyal",
                                  "txtOther", "txtFedTax", "txtBoat", "txtMedPay", "txtCompen", "txtSubt",
                                  "txtSales", "txtCrop", "txtParachute", "txtAttorney", "txtStateTx1",
                                  "txtStateTx2", "txtStateInc1", "txtStateInc2", "txtState1", "txtStateID1",
                                  "txtState2", "txtStateID2", "txt409Deferrals", "txt409Income",
                                  "txtTransIndex"};

// Each test gets a new screen over the base fixture's database and prompter, with payer 5 already
// chosen in the navigator. The screen itself is neither shown nor filled here. Tests that depend
// on focus or mouse clicks call showActive, and those that need a complete return call
// showPayerAndRecipient.
class Frm1099MiscScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base has to come first, since the screen is constructed from its db and prompter.
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1099MISC");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099MISC>(db, prompter);
        screen->AttachNavigator(&navigator);
        gNewFormSaved = false;
        gFormUpdateDone = false;
        gBlinkTicks = 0;
    }
    void TearDown() override
    {
        // The screen goes before the base is torn down, because it was built over the base's
        // database and prompter. The navigator is declared before the screen, so it also outlives
        // it.
        screen.reset();
        ReturnDataFile::TearDown();
    }

    QLineEdit* box(const QString& name) const
    {
        QLineEdit* found = screen->findChild<QLineEdit*>(name);
        // An unknown name is reported as a failure, but the null pointer is still returned. A
        // caller that uses the result at once would crash after the report, so a renamed box shows
        // up here first.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Qt reports a focus widget only for an active window, so the focus checks would mean
        // nothing without this wait. A failed ASSERT in a helper leaves only the helper; the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Types into a box the way a user does: focus in, keys, then Tab on to another box.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        // Selecting the old text makes the keys replace it. With no keys to type, the box is only
        // entered and left and its text stays, which is why callers clear a box that must start
        // empty.
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        // One turn of the event loop lets work put off by the focus change finish, such as putting
        // the focus back into a refused box, before the caller looks at the result.
        QTest::qWait(0);
    }

    // The payer and a complete recipient put on the screen by code.
    void showPayerAndRecipient()
    {
        screen->txtCompanyID->setText(QStringLiteral("5"));
        // This federal ID is also the Comp_ID of the StateID rows in the state test, which is how
        // the payer's state number is found there. The two must be kept the same.
        screen->txtFedID->setText(QStringLiteral("12-3456789"));
        screen->txtPayer->setText(QStringLiteral("Acme Supply"));
        screen->txtAddress1->setText(QStringLiteral("1 Main St"));
        screen->txt_E_CSZ->setText(QStringLiteral("Springfield, IL 62704"));
        screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
        screen->chkSSN->setChecked(true);
        screen->txt_EE_FName->setText(QStringLiteral("Pat"));
        screen->txt_EE_LName->setText(QStringLiteral("O'Neil"));
        screen->txt_EE_Address->setText(QStringLiteral("2 Elm St"));
        screen->txt_EE_CSZ->setText(QStringLiteral("Peoria, IL 61602"));
    }

    // The names come back in the order of kAllBoxes, so callers sort before comparing. Each name
    // in that list must exist on the screen, because the found box is used without a check.
    QStringList filledBoxes() const
    {
        QStringList filled;
        for (const QString& name : kAllBoxes)
            if (!screen->findChild<QLineEdit*>(name)->text().isEmpty())
                filled << name;
        return filled;
    }

    FakeNavigator navigator;
    std::unique_ptr<frm1099MISC> screen;
};

// The first list is taken by value, so the shared constant passed in stays whole. A name that is
// not in it is simply passed over.
QStringList without(QStringList all, const QStringList& removed)
{
    for (const QString& name : removed)
        all.removeAll(name);
    return all;
}

// Leaving an amount box adds separators and two decimals, and entering it takes the separators
// away again but keeps the decimals. The largest amount, 9999999999.99, is itself accepted. A
// typed 0 becomes 0.00, so an entered zero stays distinct from a box nobody filled.
TEST_F(Frm1099MiscScreen, TypedAmountsAreFormattedOnLeavingAndBareWhenEntered)
{
    showActive();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1234", "1,234.00"},
        {"0", "0.00"},
        {".5", "0.50"},
        {"5..3", "5.00"},
        {"9999999999.99", "9,999,999,999.99"},
        {"12a,- 3", "123.00"},   // letters, commas, minus and blanks are dropped as typed
        {"", ""},
    };
    for (const auto& each : cases) {
        // The box is emptied for each row because typeInto only replaces text when there are keys
        // to type. A row without keys would otherwise still show the result of the row before,
        // here 123.00.
        screen->txtRent->clear();
        typeInto(screen->txtRent, QString::fromLatin1(each.typed), screen->txtRoyal);
        EXPECT_EQ(screen->txtRent->text(), QString::fromLatin1(each.shown)) << each.typed;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());

    screen->txtRent->clear();
    typeInto(screen->txtRent, QStringLiteral("1234"), screen->txtRoyal);
    // Coming back turns 1,234.00 into 1234.00 and selects the whole of it, ready to be typed over.
    screen->txtRent->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("1234.00"));
    EXPECT_EQ(screen->txtRent->selectedText(), QStringLiteral("1234.00"));
}

// Entering an amount selects it, so what is typed replaces it.
TEST_F(Frm1099MiscScreen, TypingIntoAnEnteredAmountReplacesIt)
{
    showActive();
    screen->txtRent->setText(QStringLiteral("1,234.00"));
    typeInto(screen->txtRent, QStringLiteral("5"), screen->txtRoyal);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("5.00"));
}

// Eleven digits before the point are one more than 9,999,999,999.99 allows. The refused text stays
// exactly as typed, without separators, and the focus returns to the box so that the user can
// correct it.
TEST_F(Frm1099MiscScreen, AmountOverTheMaximumIsRefusedAndTheFocusGoesBack)
{
    showActive();
    typeInto(screen->txtRent, QStringLiteral("12345678901"), screen->txtRoyal);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("12345678901"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRent);

    // Focus lost to another window is not leaving the box.
    QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(screen->txtRent, &toOtherWindow);
    EXPECT_EQ(prompter.shown.size(), 1);

    // State income is left alone while no payer is shown.
    screen->txtRent->clear();
    // The rent was emptied just before because the focus is still in it. Leaving it with eleven
    // digits would show the maximum message again, and the count below would be 2 for the wrong
    // reason.
    typeInto(screen->txtStateInc1, QStringLiteral("12345678901"), screen->txtRoyal);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(screen->txtStateInc1->text(), QStringLiteral("12345678901"));
}

// Every change of a box that marks edits is one while a recipient TIN is shown, typed
// or set by the program (a reformatting, a clear); with no TIN nothing is marked.
TEST_F(Frm1099MiscScreen, EveryChangeOfAMarkingBoxIsAnEditWhileATinIsShown)
{
    showActive();
    typeInto(screen->txtAcct, QStringLiteral("A1"), screen->txtRoyal);
    // With no TIN on the screen even a direct change of an amount raises no flag. The same text,
    // 1234.5, is used below, where formatting it with a TIN shown does raise it.
    screen->txtRent->setText(QStringLiteral("1234.5"));
    EXPECT_FALSE(screen->bChange()) << "no recipient TIN shown: nothing to save";

    screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
    EXPECT_FALSE(screen->bChange()) << "the TIN box marks nothing itself";
    screen->formatAmounts();
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(screen->bChange()) << "the reformatting changed the text";

    // Entering a box that shows separators lays it out bare without marking the screen,
    // and keeps an earlier edit; leaving it formats it again, which marks.
    screen->SetBChange(false);
    // The flag was lowered just before, so the check after this move sees only what entering the
    // box does. Its text does change, from 1,234.50 to 1234.50, and that change must not count as
    // an edit.
    screen->txtRent->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("1234.50"));
    EXPECT_FALSE(screen->bChange()) << "entering";
    screen->txtRoyal->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("1,234.50"));
    EXPECT_TRUE(screen->bChange()) << "leaving";
    screen->txtOther->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_TRUE(screen->bChange()) << "entering keeps the earlier mark";
    screen->SetBChange(false);
    screen->txtOther->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txtRoyal->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_FALSE(screen->bChange()) << "an empty box entered and left changes nothing";

    // The return's clear keeps the TIN: emptying a box that held a value is an edit; so
    // is the recipient clear, which empties the return's boxes before the TIN; the full
    // clear ends unmarked.
    screen->Clear99MISC();
    EXPECT_TRUE(screen->bChange());
    // The second clear finds the boxes already empty. No text changes, so no edit is marked, which
    // shows that it is the change and not the call that counts.
    screen->SetBChange(false);
    screen->Clear99MISC();
    EXPECT_FALSE(screen->bChange()) << "nothing left to empty";
    screen->txtRent->setText(QStringLiteral("5"));
    // Setting the rent raised the flag itself, so it is lowered again; what is seen after the
    // clear then comes from the clear alone.
    screen->SetBChange(false);
    screen->Clear1099MISCEmp();
    EXPECT_TRUE(screen->txt_EE_SSN->text().isEmpty());
    EXPECT_TRUE(screen->bChange());
    screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
    screen->txtRent->setText(QStringLiteral("5"));
    screen->Clear1099MISC();
    EXPECT_FALSE(screen->bChange());

    screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
    typeInto(screen->txtRoyal, QStringLiteral("7"), screen->txtOther);
    EXPECT_TRUE(screen->bChange());

    // The recipient clear empties the return's amounts before the TIN, so emptying one is
    // an edit; the account number and the FATCA and second-TIN marks go after the TIN.
    screen->SetBChange(false);
    screen->Clear1099MISCEmp();
    EXPECT_TRUE(screen->bChange());
    screen->txt_EE_SSN->setText(QStringLiteral("212-34-5678"));
    screen->txtAcct->setText(QStringLiteral("A1"));
    screen->txtFATCA->setText(QStringLiteral("X"));
    screen->txtTIN->setText(QStringLiteral("X"));
    // Now only the account number and the two marks could raise the flag. The recipient clear
    // empties them once the TIN is gone, when changes no longer count. Moving them ahead of the
    // TIN inside Clear1099MISCEmp would make this test fail.
    screen->SetBChange(false);
    screen->Clear1099MISCEmp();
    EXPECT_FALSE(screen->bChange());
}

// Each clear is run on a screen where every listed box holds a value, and the boxes still filled
// afterwards must be exactly the expected ones. A box wrongly emptied and a box wrongly kept both
// show up in the comparison.
TEST_F(Frm1099MiscScreen, TheThreeClearsEmptyExactlyTheirBoxes)
{
    const struct {
        const char* name;
        // A pointer to the member function lets one loop body run the three clears.
        void (frm1099MISC::*clear)();
        QStringList kept;
    } depths[] = {
        {"Clear1099MISC", &frm1099MISC::Clear1099MISC, kNeverCleared},
        {"Clear1099MISCEmp", &frm1099MISC::Clear1099MISCEmp,
         kNeverCleared + kPayerBoxes + QStringList{QStringLiteral("txt_EE_Address2")}},
        {"Clear99MISC", &frm1099MISC::Clear99MISC, without(kAllBoxes, kReturnBoxes)},
    };
    for (const auto& depth : depths) {
        for (const QString& name : kAllBoxes)
            box(name)->setText(QStringLiteral("v"));
        // The notice is shown first, so finding it hidden proves that the clear hid it. isHidden
        // reads the label's own state; isVisible would be false in any case while the screen is
        // not shown.
        screen->lblRecordUpdated->show();
        (screen.get()->*depth.clear)();
        QStringList kept = depth.kept;
        kept.sort();
        // Both lists are sorted because they are put together in different orders and only their
        // content matters.
        QStringList filled = filledBoxes();
        filled.sort();
        EXPECT_EQ(filled, kept) << depth.name;
        EXPECT_TRUE(screen->lblRecordUpdated->isHidden()) << depth.name;
    }
}

TEST_F(Frm1099MiscScreen, TheFullClearDisablesTheRecordButtons)
{
    // The three buttons start enabled, so each disabled one below was turned off by the clear. New
    // is the exception: it depends on whether the navigator has a payer chosen.
    screen->cmdNew->setEnabled(true);
    screen->cmdSave->setEnabled(true);
    screen->cmdDelete->setEnabled(true);
    screen->SetBChange(true);
    screen->Clear1099MISC();
    EXPECT_TRUE(screen->cmdNew->isEnabled()) << "a payer is chosen";
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_FALSE(screen->bChange());

    // Only the text changes to the prompt for choosing a payer; payerKey stays 5. It is therefore
    // the text that makes the clear turn New off.
    navigator.state.payerText = NavigatorState::selectPayerText();
    screen->Clear1099MISC();
    EXPECT_FALSE(screen->cmdNew->isEnabled());
}

TEST_F(Frm1099MiscScreen, TheNavigatorSetsTheRecordButtonsThroughTheContract)
{
    // The calls go through the base type, as the navigator would make them, while the results are
    // read from the real buttons. This ties each call of the contract to the button it must reach.
    ReturnEntryScreen& contract = *screen;
    contract.FullClear();
    navigator.state.payerText = NavigatorState::selectPayerText();
    contract.FullClear();
    ASSERT_FALSE(screen->cmdNew->isEnabled());
    EXPECT_FALSE(contract.NewEnabled());
    contract.EnableNew();
    EXPECT_TRUE(contract.NewEnabled());

    // New mode, then a save whose check refused the screen: its Delete reads "&Cancel".
    contract.EnterNewMode();
    EXPECT_FALSE(contract.NewEnabled());
    EXPECT_FALSE(screen->cmdCompPrint->isEnabled());
    // The caption is painted red beforehand, so the check below shows that setting the caption
    // also takes the red away, and not merely that the text changed.
    QPalette red = screen->cmdDelete->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    screen->cmdDelete->setPalette(red);
    contract.SetDeleteCaption(QStringLiteral("&Cancel"));
    EXPECT_EQ(screen->cmdDelete->text(), QStringLiteral("&Cancel"));
    EXPECT_NE(screen->cmdDelete->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // The stored return gives Print and Delete back; a void's end enables the three buttons.
    contract.EnablePrint();
    contract.SetDeleteCaption(QStringLiteral("&Delete"));
    EXPECT_TRUE(screen->cmdCompPrint->isEnabled());
    EXPECT_EQ(screen->cmdDelete->text(), QStringLiteral("&Delete"));
    // Save and Delete are turned off by hand, so that the enabling calls have something to change.
    screen->cmdSave->setEnabled(false);
    screen->cmdDelete->setEnabled(false);
    contract.SetSaveCaption(QStringLiteral("&Save"));
    contract.EnableSave();
    contract.EnableNew();
    contract.EnableDelete();
    EXPECT_EQ(screen->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_TRUE(screen->cmdNew->isEnabled());
    EXPECT_TRUE(screen->cmdDelete->isEnabled());
}

TEST_F(Frm1099MiscScreen, ListPicksSetTheRecordNumberIndexAndCorrectedBoxWithoutAnEdit)
{
    ReturnEntryScreen& contract = *screen;
    // Edits count only while a TIN is shown. Without this one the flag would stay down whatever
    // the list picks did, and the check on bChange would prove nothing.
    box(QStringLiteral("txt_EE_SSN"))->setText(QStringLiteral("111-22-3333"));
    screen->txtCorrected->setEnabled(false);
    contract.SetRecordNumberText(QStringLiteral("1"));
    contract.SetIndexText(QStringLiteral("4"));
    contract.EnableCorrected();
    EXPECT_EQ(screen->lblIDClient->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->txtIndex->text(), QStringLiteral("4"));
    EXPECT_TRUE(screen->txtCorrected->isEnabled());
    EXPECT_FALSE(contract.bChange());
    // The record number travels into the return the screen writes.
    EXPECT_EQ(screen->valuesFromScreen().IdClient, QStringLiteral("1"));
}

TEST_F(Frm1099MiscScreen, CorrectedEmptiesTheReturnBoxesAndKeepsTheAccount)
{
    showActive();
    showPayerAndRecipient();
    screen->txtAcct->setText(QStringLiteral("ACCT-1"));
    screen->txtRent->setText(QStringLiteral("1,234.00"));
    screen->txtState1->setText(QStringLiteral("CA"));
    screen->txtStateID1->setText(QStringLiteral("123"));
    screen->txtStateTx1->setText(QStringLiteral("10.00"));
    screen->txtFATCA->setText(QStringLiteral("X"));

    // The first click sets the X and empties the return's boxes, so the corrected figures are
    // entered afresh. The mark is itself one of kReturnBoxes, so it is taken out of the list
    // before the check for empty boxes.
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    for (const QString& name : without(kReturnBoxes, {QStringLiteral("txtCorrected")}))
        EXPECT_TRUE(box(name)->text().isEmpty()) << name.toStdString();
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("ACCT-1"));
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("212-34-5678"));

    // A second click keeps what was typed since.
    screen->txtRent->setText(QStringLiteral("5.00"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("5.00"));

    // Without a payer the click does nothing.
    screen->Clear1099MISC();
    // The full clear has emptied the payer, and the rent is filled again to show that the click
    // neither sets the mark nor empties an amount.
    screen->txtRent->setText(QStringLiteral("5.00"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_TRUE(screen->txtCorrected->text().isEmpty());
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("5.00"));
}

// The mark goes from empty to X, back to empty and to X again, while the count of presses runs 1,
// 2, 3. Setting the mark and taking it off both press the navigator's Delete, so the count follows
// the clicks and not the state of the mark.
TEST_F(Frm1099MiscScreen, TheVoidBoxTogglesAndPressesTheNavigatorsDeleteOncePerClick)
{
    showActive();
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(navigator.deletePresses, 1);
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_TRUE(screen->txtVoid->text().isEmpty());
    EXPECT_EQ(navigator.deletePresses, 2);
    // A double click is one click: the mark changes once and Delete is pressed once.
    X11Mouse::doubleClick(screen->txtVoid);
    EXPECT_EQ(screen->txtVoid->text(), QStringLiteral("X"));
    EXPECT_EQ(navigator.deletePresses, 3);
}

// While the navigator would refuse a Delete press (another of its commands runs), a click
// on the VOID box changes nothing: the mark stays as it was, nothing is pressed and no
// edit is told, whether an Undelete is offered for the screen or not.
TEST_F(Frm1099MiscScreen, AVoidClickTheNavigatorWouldRefuseLeavesTheMarkAlone)
{
    showActive();
    navigator.takesDeletePress = false;
    // Both modes are combined with both marks, four passes in all. The counters are never reset
    // between them, so they must still be 0 at the end.
    for (const NavigatorMode mode : {NavigatorMode::Normal, NavigatorMode::Undelete}) {
        for (const QString& mark : {QString(), QStringLiteral("X")}) {
            SCOPED_TRACE((mode == NavigatorMode::Undelete ? "offered, " : "not offered, ") + mark.toStdString());
            navigator.state.mode = mode;
            screen->txtVoid->setText(mark);
            QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
            EXPECT_EQ(screen->txtVoid->text(), mark);
            EXPECT_EQ(navigator.deletePresses, 0);
            EXPECT_EQ(navigator.edits, 0);
        }
    }
    // Once the press would be taken, the same click toggles and presses.
    navigator.takesDeletePress = true;
    // The last pass left an X in the box, so the accepted click empties it.
    QTest::mouseClick(screen->txtVoid, Qt::LeftButton);
    EXPECT_EQ(screen->txtVoid->text(), QString());
    EXPECT_EQ(navigator.deletePresses, 1);
}

// Saving a return marked void rebuilds the payer's 1096 and shows what that writes in the
// main window's progress display, which it leaves empty.
TEST_F(Frm1099MiscScreen, SavingAVoidReturnShowsThe1096RebuildInTheProgressDisplay)
{
    ProgressHost host;
    screen->setHost(&host);
    // Another finished paper return of the payer, which the 1096 totals.
    addReturn(5, 4, QStringLiteral("1"), QStringLiteral("212-34-0000"),
              {{QStringLiteral("RENTS"), QStringLiteral("10.00")}, {QStringLiteral("FINISHED"), -1},
               {QStringLiteral("EFILE"), QStringLiteral("N")}, {QStringLiteral("VOID"), QString()}});
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("212-34-5678"),
              {{QStringLiteral("R_LNAME"), QStringLiteral("Doe")}, {QStringLiteral("R_FNAME"), QStringLiteral("Jo")},
               {QStringLiteral("RENTS"), QStringLiteral("5")}, {QStringLiteral("P_NAME"), QStringLiteral("Acme Supply")},
               {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}});
    // Person 3 and record 1 name the row just added, together with payer 5 from SetUp. The TIN is
    // handed over separately, and then the row is loaded.
    navigator.state.persId = 3;
    navigator.state.clientId = 1;
    screen->SetSSN1099MISC(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099MISC();
    screen->txtVoid->setText(QStringLiteral("X"));
    ASSERT_TRUE(screen->Update1099MISC());
    // The progress display gets two texts in order: the step, then an empty one that takes it off
    // again.
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Create 1096 info"), QString()}));

    // The rebuild of a 1096 already on file updates it.
    host.texts.clear();
    addReturn(5, 3, QStringLiteral("2"), QStringLiteral("212-34-5678"),
              {{QStringLiteral("RENTS"), QStringLiteral("5")}, {QStringLiteral("P_NAME"), QStringLiteral("Acme Supply")},
               {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}});
    // The first save has already made the payer's 1096, so voiding record 2 finds one on file and
    // the step reads "Update" where it read "Create" before.
    navigator.state.clientId = 2;
    screen->SetLineObj1099MISC();
    screen->txtVoid->setText(QStringLiteral("X"));
    ASSERT_TRUE(screen->Update1099MISC());
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("Update 1096 info"), QString()}));
}

TEST_F(Frm1099MiscScreen, AStateOutsideTheCombinedProgramShowsTheNotice)
{
    showActive();
    showPayerAndRecipient();
    // A number is stored for NY as well, so the single blank expected in the state number box
    // below is a decision of the screen and not the result of having no row to read.
    insertRow(QStringLiteral("StateID"), {{QStringLiteral("Comp_ID"), QStringLiteral("12-3456789")},
                                          {QStringLiteral("State"), QStringLiteral("NY")},
                                          {QStringLiteral("StateID"), QStringLiteral("NY-555")}});
    insertRow(QStringLiteral("StateID"), {{QStringLiteral("Comp_ID"), QStringLiteral("12-3456789")},
                                          {QStringLiteral("State"), QStringLiteral("CA")},
                                          {QStringLiteral("StateID"), QStringLiteral("CA-777")}});

    // Closes the modal notice as soon as it shows, noting what it showed.
    QString noticeTitle;
    bool statePanelShown = false;
    // The watch has to be in place before the state is typed, because the notice opens while
    // typeInto is still running. It writes to the local variables by reference, so those must
    // outlive it.
    auto closer = std::make_unique<WindowShowWatch>(WindowShowWatch::Kind::Modal, [&](QWidget* notice) {
        noticeTitle = notice->windowTitle();
        QWidget* panel = notice->findChild<QWidget*>(QStringLiteral("picStateMsg"));
        // The panel is looked up by name and tested for null first, so a notice without it fails
        // the check instead of crashing.
        statePanelShown = panel && panel->isVisible();
        notice->close();
    });
    typeInto(screen->txtState1, QStringLiteral("ny"), screen->txtStateID1);
    EXPECT_EQ(screen->txtState1->text(), QStringLiteral("NY"));
    EXPECT_EQ(noticeTitle, QStringLiteral("1099-MISC"));
    EXPECT_TRUE(statePanelShown);
    EXPECT_EQ(screen->txtStateID1->text(), QStringLiteral(" "));
    // The watch ends here, so it cannot close a window in the steps that follow.
    closer.reset();
    showActive();   // the closed notice may leave no window active

    // A participating state takes the payer's number and shows nothing.
    typeInto(screen->txtState2, QStringLiteral("ca"), screen->txtStateID2);
    EXPECT_EQ(screen->txtStateID2->text(), QStringLiteral("CA-777"));
    EXPECT_TRUE(prompter.shown.isEmpty());

    // An unknown state is refused and the focus goes back.
    screen->txtState2->clear();
    screen->txtStateID2->clear();
    // Lower-case "zz" is no state, so it is refused, where "ca" was raised to CA and accepted.
    // This is also the first message through the prompter in this test; the NY notice was a window
    // of its own.
    typeInto(screen->txtState2, QStringLiteral("zz"), screen->txtStateID2);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter a proper state."));
    EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-MISC"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtState2);
}

// Each row starts from a complete return and spoils one thing, so the single message shown belongs
// to that fault. Passing exactly one message also shows that the check stops at the first problem
// it finds.
TEST_F(Frm1099MiscScreen, ChecksBeforeSavingShowTheMessageAndPutTheFocusBack)
{
    showActive();
    const struct {
        const char* what;
        std::function<void(frm1099MISC&)> spoil;
        const char* title;
        QString textStart;
        const char* focused;
    } cases[] = {
        {"bad SSN", [](frm1099MISC& s) { s.txt_EE_SSN->setText(QStringLiteral("000-12-3456")); },
         "Invalid SSN", QString(), "txt_EE_SSN"},
        {"no name", [](frm1099MISC& s) { s.txt_EE_LName->clear(); },
         "1099-MISC", QStringLiteral("- Recipient identification number is required."), "txt_EE_LName"},
        {"no amount", [](frm1099MISC& s) { s.txtRent->clear(); },
         "1099-MISC", QStringLiteral("Please enter at least one amount."), nullptr},
    };
    // The payer, recipient and rent are put back on each pass, because the row before has spoiled
    // one of them.
    for (const auto& each : cases) {
        showPayerAndRecipient();
        screen->txtRent->setText(QStringLiteral("10.00"));
        screen->txtAcct->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        each.spoil(*screen);
        // Messages are dropped after the spoiling and just before the check, so only those of
        // Verify1099MISC are counted.
        prompter.shown.clear();
        EXPECT_FALSE(screen->Verify1099MISC()) << each.what;
        ASSERT_EQ(prompter.shown.size(), 1) << each.what;
        EXPECT_EQ(prompter.shown.at(0).title, QString::fromLatin1(each.title)) << each.what;
        EXPECT_TRUE(prompter.shown.at(0).text.startsWith(each.textStart)) << each.what;
        // A null name means that the row expects nothing about the focus, as for the return
        // without an amount.
        if (each.focused) {
            EXPECT_EQ(QApplication::focusWidget(), box(QString::fromLatin1(each.focused))) << each.what;
        }
    }
    // The same return, unspoiled, must pass without a message. Without this the refusals above
    // could have come from something else in the shared data.
    showPayerAndRecipient();
    screen->txtRent->setText(QStringLiteral("10.00"));
    prompter.shown.clear();
    EXPECT_TRUE(screen->Verify1099MISC());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A round trip through the tables: values are typed, checked, saved, cleared and loaded.
// Formatting and upper case are applied on the way, so 12.5 comes back as 12.50, "ca" as CA and
// "ca-1" as CA-1.
TEST_F(Frm1099MiscScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtRent, QStringLiteral("1234"), screen->txtRoyal);
    typeInto(screen->txtAcct, QStringLiteral("ACCT-9"), screen->txtFATCA);
    typeInto(screen->txtStateTx1, QStringLiteral("12.5"), screen->txtState1);
    typeInto(screen->txtState1, QStringLiteral("ca"), screen->txtStateID1);
    typeInto(screen->txtStateID1, QStringLiteral("ca-1"), screen->txtStateInc1);
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099MISC());

    // The payer has no persons or returns yet, so the new person and the new record both get
    // number 1. The save also adds the recipient to PERSON once, lowers the edit flag and shows
    // the notice.
    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_FALSE(screen->bChange());
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-MISC form added."));
    EXPECT_TRUE(screen->lblRecordUpdated->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->txtPersID->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->lblIDClient->text(), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 5 AND SSN = '212-34-5678'")), 1);

    // The notice blinks for two ticks and is gone.
    screen->Timer1_Timer();
    screen->Timer1_Timer();
    EXPECT_TRUE(screen->lblRecordUpdated->isHidden());
    // The ticks are called by hand, so the test need not wait for real ones. The second must stop
    // the timer as well as hide the notice.
    EXPECT_FALSE(screen->Timer1->isActive());

    screen->Clear1099MISC();
    // The numbers the save handed out are now set in the navigator, as if the user had picked the
    // return from its list.
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099MISC(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099MISC();
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("1,234.00"));
    EXPECT_EQ(screen->txtStateTx1->text(), QStringLiteral("12.50"));
    EXPECT_EQ(screen->txtState1->text(), QStringLiteral("CA"));
    EXPECT_EQ(screen->txtStateID1->text(), QStringLiteral("CA-1"));
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("ACCT-9"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(screen->txt_EE_CSZ->text(), QStringLiteral("Peoria, IL 61602"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(screen->txtCompanyID->text(), QStringLiteral("5"));
    EXPECT_TRUE(screen->chkSSN->isChecked());
    EXPECT_TRUE(screen->lblSSNMessage->isHidden());
    // The load fills many boxes while a TIN is shown, yet it must end with the flag down, or a
    // return merely looked at would count as edited.
    EXPECT_FALSE(screen->bChange());
}

// A recipient still waiting for a number is stored with these words in place of a TIN. The load
// must show them unchanged, and the check before saving must accept them although they hold no
// digits.
TEST_F(Frm1099MiscScreen, AReturnStoredAppliedForCanBeSavedAgain)
{
    addReturn(5, 3, QStringLiteral("1"), QStringLiteral("APPLIED FOR"),
              {{QStringLiteral("R_LNAME"), QStringLiteral("Doe")}, {QStringLiteral("R_FNAME"), QStringLiteral("Jo")},
               {QStringLiteral("R_ADDR"), QStringLiteral("3 Oak St")},
               {QStringLiteral("R_CSZ"), QStringLiteral("Peoria, IL 61602")}, {QStringLiteral("RENTS"), QStringLiteral("5")},
               {QStringLiteral("P_NAME"), QStringLiteral("Acme Supply")}, {QStringLiteral("FEDERALID"), QStringLiteral("12-3456789")}});
    navigator.state.persId = 3;
    navigator.state.clientId = 1;
    screen->SetSSN1099MISC(QStringLiteral("APPLIED FOR"));
    screen->SetLineObj1099MISC();
    ASSERT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
    EXPECT_EQ(screen->txtRent->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(screen->Verify1099MISC()) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());
}

// The save of a loaded return: what stays on the screen when nothing could be stored.
TEST_F(Frm1099MiscScreen, AFailedSaveStoresNothingSaysSoAndKeepsTheEdits)
{
    // The first row makes the update find nothing and the second makes a statement fail. The
    // second drops a table that stays gone for the rest of the test, so it has to remain the last
    // one.
    const struct {
        const char* name;
        qint64 persId;
        const char* spoil;
        const char* told;
    } cases[] = {
        // The stored row's payer TIN differs from the one on the screen: the update
        // finds no row to write.
        {"update matches no row", 3, "UPDATE [1099MISC] SET FEDERALID = '45-6789012' WHERE PERSID = 3",
         "The 1099-MISC form was not saved."},
        // A statement in the middle of the save fails: told with the engine's reason.
        {"a statement fails", 4, "DROP TABLE EfileLog",
         "The 1099-MISC form was not saved.\r\nThe database engine reports: no such table: EFileLog."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a recipient of its own: 3 gives 234-56-7893 and 4 gives 234-56-7894, so
        // the second does not meet the return of the first.
        const QString tin = QStringLiteral("234-56-789%1").arg(c.persId);
        addReturn(5, c.persId, QStringLiteral("1"), tin,
                  {{QStringLiteral("R_LNAME"), QStringLiteral("Doe")}, {QStringLiteral("R_FNAME"), QStringLiteral("Jo")},
                   {QStringLiteral("R_ADDR"), QStringLiteral("3 Oak St")},
                   {QStringLiteral("R_CSZ"), QStringLiteral("Peoria, IL 61602")},
                   {QStringLiteral("RENTS"), QStringLiteral("5")},
                   {QStringLiteral("P_NAME"), QStringLiteral("Acme Supply")}});
        navigator.state.persId = c.persId;
        navigator.state.clientId = 1;
        screen->SetSSN1099MISC(tin);
        screen->SetLineObj1099MISC();
        ASSERT_EQ(screen->txtRent->text(), QStringLiteral("5.00"));
        screen->txtRent->setText(QStringLiteral("700.00"));
        screen->SetBChange(true);
        // The database is spoiled only after the load. Before it, the screen would have read the
        // changed payer TIN and there would be no difference between the two.
        exec(QString::fromLatin1(c.spoil));
        prompter.shown.clear();

        EXPECT_FALSE(screen->Update1099MISC());
        EXPECT_FALSE(gFormUpdateDone);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.at(0).text.toStdString(), c.told);
        // The screen keeps the typed 700.00 and its edit flag, so the user can try again, while
        // the table still holds the 5 it was loaded from.
        EXPECT_EQ(screen->txtRent->text(), QStringLiteral("700.00"));
        EXPECT_TRUE(screen->bChange());
        EXPECT_TRUE(screen->lblRecordUpdated->isHidden());
        EXPECT_EQ(returnColumn(5, c.persId, "1", "RENTS").toString(), QStringLiteral("5"));
        // An empty ControlID shows that the failed save left nothing behind there either.
        EXPECT_EQ(count(QStringLiteral("ControlID")), 0);
    }
}

// An object that counts the events delivered to it: an event posted before a save and
// delivered during it shows that the save let the event loop run.
class EventCounter : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            ++delivered;
        // The event is still passed to the base class after counting, so the object behaves like a
        // plain QObject otherwise.
        return QObject::event(event);
    }
    int delivered = 0;
};

// Posted events wait in a queue until the event loop runs. The boxes are therefore filled by
// direct calls: typeInto waits on the event loop and would deliver the event itself.
TEST_F(Frm1099MiscScreen, NoEventIsProcessedWhileAReturnIsSaved)
{
    showPayerAndRecipient();
    screen->txtRent->setText(QStringLiteral("10.00"));
    EventCounter counter;
    // The queue takes ownership of a posted event and deletes it after delivery, so it must be
    // created with new.
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    ASSERT_TRUE(screen->Verify1099MISC());
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    screen->SetLineObj1099MISC();
    EXPECT_EQ(counter.delivered, 0);
    // Running the loop now delivers the event. That proves it was waiting all along and that the 0
    // above was not due to a lost event.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.delivered, 1);
}

// What the user pastes or drops is taken only as typing could have put it there, and
// refused whole with a message otherwise: the box keeps what it held. What the program
// puts into a box (a load) stays as it stands, however long and whatever it holds. The
// payer's and recipient's boxes take nothing but what the program puts there.
TEST_F(Frm1099MiscScreen, PastedAndDroppedTextIsTakenOrRefusedWhileLoadedTextStays)
{
    showActive();
    // These are the four ways text gets into a box without being typed: the paste key, the paste
    // call of the menu, a drop and the program's own setText. The first three are filtered; the
    // last is not.
    enum class Way { ShiftInsert, MenuPaste, Drop, Load };
    const QString amountOnly = QStringLiteral("The text was not entered: an amount takes only digits and a decimal point, not ");
    const QString notTaken = QStringLiteral("The text was not entered: this box does not take ");
    const QString maxAmount = QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99.");
    // The length is given because the text has a zero character inside and would otherwise end
    // there. The six units are 1, 2, the zero, 9, 9 and 9.
    const QString nul = QString::fromUtf16(u"12\u0000999", 6);
    // Sixty characters are three times what the account box takes from a user, so a paste is
    // refused while a load keeps them all.
    const QString longText(60, u'A');
    const struct {
        const char* box;
        QString text;
        Way way;
        // held is the text expected afterwards and message the one expected, if any. The message
        // names the first character not taken: "1 234,56" is refused for its blank, not its comma.
        // Control characters are dropped without a message, so a tab between A and B disappears
        // and a line break after 1234.50 does no harm. The recipient's TIN and the payer's name
        // turn a paste away in silence.
        QString held;
        QString message;
    } cases[] = {
        {"txtRent", "12abc", Way::ShiftInsert, "", amountOnly + "\"a\"."},
        {"txtRent", "1e3", Way::MenuPaste, "", amountOnly + "\"e\"."},
        {"txtRent", "-9E16", Way::Drop, "", amountOnly + "\"-\"."},
        {"txtRent", "(100.00)", Way::MenuPaste, "", amountOnly + "\"(\"."},
        {"txtRent", "1 234,56", Way::MenuPaste, "", amountOnly + "a blank."},
        {"txtRent", "12345678901234567890", Way::MenuPaste, "", maxAmount},
        {"txtRent", "1234.50\n", Way::ShiftInsert, "1234.50", ""},
        {"txtRent", "1,234.50", Way::Load, "1,234.50", ""},
        {"txtRent", "-5.00", Way::Load, "-5.00", ""},
        {"txtRent", nul, Way::Load, nul, ""},
        {"txtState1", "ny", Way::ShiftInsert, "NY", ""},
        {"txtState1", "1n", Way::Drop, "", notTaken + "\"1\"."},
        {"txtFATCA", "yes", Way::MenuPaste, "", notTaken + "\"y\"."},
        {"txtFATCA", "x", Way::Drop, "x", ""},
        {"txtAcct", "A\tB\x01" "C", Way::ShiftInsert, "ABC", ""},
        {"txtAcct", longText, Way::MenuPaste, "", "The text was not entered: this box takes at most 20 characters."},
        {"txtAcct", longText, Way::Load, longText, ""},
        {"txt_EE_SSN", "999-99-9999", Way::ShiftInsert, "", ""},
        {"txt_EE_SSN", "123-45-6789", Way::Drop, "", ""},
        {"txtPayer", "Someone Else", Way::Drop, "", ""},
        {"txtPayer", "Someone Else", Way::ShiftInsert, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text.toStdString());
        QLineEdit* target = box(QString::fromLatin1(c.box));
        target->clear();
        // Anything set off by emptying the box is allowed to finish before the record of messages
        // is cleared, so it is not counted against this row.
        QTest::qWait(0);
        prompter.shown.clear();
        const QString& text = c.text;
        switch (c.way) {
        case Way::ShiftInsert:
            QApplication::clipboard()->setText(text);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::MenuPaste:
            QApplication::clipboard()->setText(text);
            // paste() is called directly, without giving the box the focus, so the filter must
            // work without a key press.
            target->paste();
            break;
        case Way::Drop: {
            QMimeData mime;
            mime.setText(text);
            // A real drag enters a widget before it is dropped, so the two events are sent in that
            // order with the same data.
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            break;
        }
        case Way::Load:
            target->setText(text);
            break;
        }
        QTest::qWait(0);
        EXPECT_EQ(target->text(), c.held);
        // A row without a message expects silence, so an unexpected message fails here too.
        if (c.message.isEmpty()) {
            EXPECT_EQ(shownTexts(prompter), QStringList());
        } else {
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.at(0).text, c.message);
        }
        // The box is left empty, because a later row may move the focus out of it, and leaving an
        // amount box checks and formats what it holds.
        target->clear();
    }

    // Characters a key can type may still make no amount: leaving and the check
    // before saving refuse it, and nothing is stored.
    showPayerAndRecipient();
    prompter.shown.clear();
    // Each character of 1.2.3 is one an amount can contain, so the paste lets it in. Only reading
    // it as a whole shows the second point, and that happens on leaving the box.
    QApplication::clipboard()->setText(QStringLiteral("1.2.3"));
    screen->txtRent->clear();
    screen->txtRent->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->txtRent, Qt::Key_Insert, Qt::ShiftModifier);
    screen->txtRoyal->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    const QString notAnAmount =
        QStringLiteral("This is not an amount: an amount is made of digits with at most one decimal point.");
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, notAnAmount);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtRent);
    // The message from leaving is dropped, so the next one can only come from the check before
    // saving, which must refuse the same text independently.
    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify1099MISC());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, notAnAmount);
    EXPECT_EQ(count(QStringLiteral("1099MISC")), 0);
}

} // namespace
