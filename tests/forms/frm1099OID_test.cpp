/*
 * Drives the 1099-OID screen through key presses and focus changes, then checks box contents,
 * message prompts, the focused widget and the change flag. The fixture builds each test its own
 * screen on the fixture's database and a recording prompter, with a navigator already pointing at
 * payer 5. Leaving a box is what triggers most of the behaviour under test, so typing goes through
 * a helper that moves focus on afterwards. The tests cover the state lookup, the checks before
 * saving, and a full save, clear and reload.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "NavigatorGlobals.h"
#include "NavigatorLink.h"
#include "ReturnFixture.h"
#include "frm1099OID.h"

namespace {

class Frm1099OidScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the row insert below needs its database ready.
        ReturnDataFile::SetUp();
        navigator.state.formKey = QStringLiteral("1099OID");
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        screen = std::make_unique<frm1099OID>(db, prompter);
        screen->AttachNavigator(&navigator);
        // These flags are global and outlive a test. Without the reset, a true left by an earlier
        // save would satisfy the later check that this save finished.
        gNewFormSaved = false;
        gFormUpdateDone = false;
        // The only state number on file. Its Comp_ID equals the payer TIN that
        // showPayerAndRecipient puts in txtFedID, so CA finds CA-777 while NY finds nothing.
        insertRow(QStringLiteral("StateID"), {{QStringLiteral("Comp_ID"), QStringLiteral("12-3456789")},
                                              {QStringLiteral("State"), QStringLiteral("CA")},
                                              {QStringLiteral("StateID"), QStringLiteral("CA-777")}});
    }
    void TearDown() override
    {
        // The screen was built on the base fixture's database and prompter, so it goes before the
        // base tears down.
        screen.reset();
        ReturnDataFile::TearDown();
    }

    // Key and focus checks depend on an active window: until then QApplication::focusWidget() need
    // not report the box that was given focus.
    void showActive()
    {
        screen->show();
        QApplication::setActiveWindow(screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Types as a user would: selecting all first makes the keys replace the old text, and moving
    // to next fires the leave handling of target. The zero waits let queued events run, so a focus
    // change posted by the screen has happened before the caller checks it.
    void typeInto(QLineEdit* target, const QString& keys, QLineEdit* next)
    {
        target->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        target->selectAll();
        QTest::keyClicks(target, keys);
        next->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
    }

    // Fills the boxes directly, with no typing or leaving, and sets no amount, state or account,
    // so each test adds just what it is about.
    void showPayerAndRecipient()
    {
        screen->txtCompanyID->setText(QStringLiteral("5"));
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

    // Declared before screen, so it is destroyed after the screen that was handed its address.
    StillNavigator navigator;
    std::unique_ptr<frm1099OID> screen;
};

// Leaving a state box: nothing without a payer or recipient, an unknown code refused
// with the focus back, the payer's number filled into an empty number box only, and
// the number box left as typed.
TEST_F(Frm1099OidScreen, StateBoxesLookTheCodeUpAndFillOnlyAnEmptyNumber)
{
    showActive();
    const struct {
        const char* name;
        bool payerShown;
        const char* typed;
        const char* numberBefore;
        const char* message;    // null: none
        const char* numberAfter;
    } cases[] = {
        {"no payer or recipient shown", false, "zz", "", nullptr, ""},
        {"unknown code", true, "zz", "", "Please select a proper state.", ""},
        {"known code, empty number", true, "ca", "", nullptr, "CA-777"},
        {"known code, number kept", true, "ca", "OWN-1", nullptr, "OWN-1"},
        {"no number on file", true, "ny", "", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one screen; without this clear, a payer or number from one row would carry
        // into the next.
        screen->Clear1099OID();
        if (c.payerShown)
            showPayerAndRecipient();
        screen->txtStateID2->setText(QString::fromLatin1(c.numberBefore));
        // Emptied right before the typing, so a recorded message can only come from this entry.
        prompter.shown.clear();
        typeInto(screen->txtState2, QString::fromLatin1(c.typed), screen->txtStateID2);
        // Upper-casing happens in every row, even when the code is refused: "zz" stays in the box
        // as "ZZ".
        EXPECT_EQ(screen->txtState2->text(), QString::fromLatin1(c.typed).toUpper());
        EXPECT_EQ(screen->txtStateID2->text(), QString::fromLatin1(c.numberAfter));
        if (!c.message) {
            EXPECT_TRUE(prompter.shown.isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), screen->txtStateID2);
            continue;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown.at(0).text, QString::fromLatin1(c.message));
        EXPECT_EQ(prompter.shown.at(0).title, QStringLiteral("1099-OID"));
        EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Information);
        // typeInto had moved focus to txtStateID2, so finding it in txtState2 shows the screen
        // pulled it back.
        EXPECT_EQ(QApplication::focusWidget(), screen->txtState2);
    }

    // The number box neither checks the pair nor trims.
    screen->txtState2->clear();
    prompter.shown.clear();
    // The payer from the last row is still shown and the state box is empty, yet a number without
    // a state passes silently. Only the case changes; both outer spaces stay.
    typeInto(screen->txtStateID2, QStringLiteral(" ab1 "), screen->txtStateTax2);
    EXPECT_EQ(screen->txtStateID2->text(), QStringLiteral(" AB1 "));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Frm1099OidScreen, ChecksBeforeSavingLeaveTheFocusWhereItIs)
{
    showActive();
    showPayerAndRecipient();
    // A state alone is not enough: with no amount entered, the check fails with a single message.
    screen->txtState->setText(QStringLiteral("CA"));
    screen->txtAcct->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_FALSE(screen->Verify1099OID());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter at least one amount in Box 1, 2 and 8."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtAcct);
}

TEST_F(Frm1099OidScreen, ASavedNewReturnLoadsBackAsTyped)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtDiscount2000, QStringLiteral("1250"), screen->txtInterest);
    typeInto(screen->txtMarket, QStringLiteral("7.5"), screen->txtAcquisition);
    typeInto(screen->txtDesc1, QStringLiteral("Bond's coupon"), screen->txtDesc2);
    // Leaving the state box also fills the empty txtStateID with CA-777. Nothing is typed there,
    // yet the value is expected back after the reload.
    typeInto(screen->txtState, QStringLiteral("ca"), screen->txtStateID);
    typeInto(screen->txtStateTax, QStringLiteral("12"), screen->txtState2);
    typeInto(screen->txtTIN2, QStringLiteral("x"), screen->txtDiscount2000);
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099OID()) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());

    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone) << (prompter.shown.isEmpty() ? "" : prompter.shown.at(0).text.toStdString());
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-OID form added."));
    EXPECT_EQ(screen->cboAmount->count(), 1);

    // Emptying the screen first means the values checked below come from the load and not from the
    // earlier typing.
    screen->Clear1099OID();
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    screen->SetSSN1099OID(QStringLiteral("212-34-5678"));
    screen->SetLineObj1099OID();
    EXPECT_EQ(screen->txtDiscount2000->text(), QStringLiteral("1,250.00"));
    EXPECT_EQ(screen->txtMarket->text(), QStringLiteral("7.50"));
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("Bond's coupon"));
    EXPECT_EQ(screen->txtState->text(), QStringLiteral("CA"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("CA-777"));
    EXPECT_EQ(screen->txtStateTax->text(), QStringLiteral("12.00"));
    EXPECT_EQ(screen->txtTIN2->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    // Loading fills many boxes but must not count as an edit.
    EXPECT_FALSE(screen->bChange());

    // The recipient clear keeps the payer, its hidden city pieces included.
    screen->txtCity->setText(QStringLiteral("Springfield"));
    screen->Clear1099OIDEmp();
    EXPECT_EQ(screen->txtCity->text(), QStringLiteral("Springfield"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_TRUE(screen->txtDesc1->text().isEmpty());
    EXPECT_TRUE(screen->txt_EE_SSN->text().isEmpty());
}

} // namespace
