/*
 * Drives the 1099-INT entry screen through the shared entry-screen fixture, with keystrokes,
 * pastes, direct calls and a database round trip. Input goes in through the boxes, and the tests
 * then read back the box texts, the recorded messages, the focus and the stored row. Checks that
 * run when a box is left need an active window and a move of the focus, which is why those tests
 * begin with showActive and end their typing in another box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "EntryScreenFixture.h"
#include "frm1099INT.h"

namespace {

using Frm1099IntScreen = EntryScreenFixture<frm1099INT>;

TEST_F(Frm1099IntScreen, ATypedReturnIsSavedAndLoadsBackAsTyped)
{
    showActive();
    showPayerAndRecipient();
    // The last argument of typeInto is the box the focus moves to, so each entry is also left. Of
    // the keys "12a3-4.5" only the digits stay, giving 12345.
    typeInto(screen->txtRTN, QStringLiteral("12a3-4.5"), screen->txtInterest);
    typeInto(screen->txtInterest, QStringLiteral("1000"), screen->txtPenalty);
    typeInto(screen->txtPossession, QStringLiteral("guam"), screen->txtExempt);
    typeInto(screen->txtExempt, QStringLiteral("300"), screen->txtPrivateBond);
    typeInto(screen->txtPrivateBond, QStringLiteral("300"), screen->txtMarket);
    typeInto(screen->txtCUSIP, QStringLiteral("98x76"), screen->txtState);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(screen->txtRTN->text(), QStringLiteral("12345"));
    EXPECT_EQ(screen->txtCUSIP->text(), QStringLiteral("9876"));
    EXPECT_EQ(screen->txtPossession->text(), QStringLiteral("GUAM"));
    ASSERT_TRUE(screen->Verify1099INT());

    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-INT form added."));
    // Amounts are stored with two decimals and no separators: 1000 becomes "1000.00" here, while
    // the loaded screen shows "1,000.00".
    EXPECT_EQ(rows(QStringLiteral("SELECT P_RTN, INTEREST, POSSESSION, TAX_EXEMPT_INT, PRIVATE_BOND, CUSIP, FINISHED "
                                  "FROM [1099INT] WHERE COMPFEDID = 5 AND PERSID = 1")),
              (QList<QVariantList>{{"12345", "1000.00", "GUAM", "300.00", "300.00", "9876", -1}}));

    // The screen is emptied first, so what the next checks read can only have come from the stored
    // row.
    screen->Clear1099INT();
    load(QStringLiteral("212-34-5678"), 1, 1);
    EXPECT_EQ(screen->txtRTN->text(), QStringLiteral("12345"));
    EXPECT_EQ(screen->txtInterest->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(screen->txtPrivateBond->text(), QStringLiteral("300.00"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_FALSE(screen->bChange());

    // Box 9 above box 8 stops the save, the focus staying where it is.
    screen->txtPrivateBond->setText(QStringLiteral("300.01"));
    // The focus is parked in a box that has no part in the check, so a move by Verify1099INT would
    // show.
    screen->txtAcct->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_FALSE(screen->Verify1099INT());
    EXPECT_EQ(shownTexts(),
              QStringList{"The amount entered in Box 9 cannot be greater than the amount entered in Box 8."});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtAcct);
}

// The RTN and the CUSIP take digits from the keyboard and a pasted text as it stands:
// leaving the RTN drops its points, the CUSIP keeps its letters.
TEST_F(Frm1099IntScreen, PastedRoutingAndCusipNumbersStandAsPasted)
{
    showActive();
    QApplication::clipboard()->setText(QStringLiteral("123.456.789"));
    screen->txtRTN->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    screen->txtRTN->paste();
    EXPECT_EQ(screen->txtRTN->text(), QStringLiteral("123.456.789"));
    QApplication::clipboard()->setText(QStringLiteral("912828ZL9"));
    screen->txtCUSIP->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtRTN->text(), QStringLiteral("123456789"));
    screen->txtCUSIP->paste();
    // The keys come after the pasted text: the letter is dropped and the digit appended, so
    // "912828ZL9" becomes "912828ZL91".
    QTest::keyClicks(screen->txtCUSIP, QStringLiteral("a1"));
    screen->txtRTN->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtCUSIP->text(), QStringLiteral("912828ZL91"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Leaving box 4 above box 1, and a state tax without its line's state: the messages;
// only box 4 takes the focus back.
TEST_F(Frm1099IntScreen, Box4AndTheStateTaxAreCheckedOnLeaving)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtInterest, QStringLiteral("100"), screen->txtPenalty);
    typeInto(screen->txtFedTax, QStringLiteral("100.01"), screen->txtExpenses);
    // One cent is enough: 100.01 withheld against 100.00 of interest brings the message.
    ASSERT_EQ(shownTexts(),
              QStringList{"Tax withheld (box 4) must not be greater than the income amounts reported."});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtFedTax);

    // The box 4 message is removed from the record, so the first entry below belongs to the state
    // tax.
    prompter.shown.clear();
    screen->txtFedTax->clear();
    typeInto(screen->txtStateTax, QStringLiteral("5"), screen->txtState2);
    // This must stop the test when nothing was shown, because first() may not be called on an
    // empty list.
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("Please enter State in Box 15 and Payer's State No. in Box 16."));
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-INT"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtState2);
    EXPECT_EQ(screen->txtStateTax->text(), QStringLiteral("5.00"));
}

// The 1099-INT's return clear empties the account number, the RTN and the CUSIP; its
// recipient clear empties the payer's city pieces too.
TEST_F(Frm1099IntScreen, TheClearsEmptyTheAccountAndThePayersCity)
{
    showPayerAndRecipient();
    for (QLineEdit* box : {screen->txtAcct, screen->txtRTN, screen->txtCUSIP, screen->txtCity, screen->txtInterest})
        box->setText(QStringLiteral("12"));
    screen->Clear99INT();
    // Joining the three texts lets one comparison prove that each of them is empty.
    EXPECT_EQ(screen->txtAcct->text() + screen->txtRTN->text() + screen->txtCUSIP->text(), QString());
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("212-34-5678"));
    EXPECT_EQ(screen->txtCity->text(), QStringLiteral("12"));
    screen->Clear1099INTEmp();
    EXPECT_TRUE(screen->txtCity->text().isEmpty());
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(screen->txtCompanyID->text(), QStringLiteral("5"));
}

} // namespace
