/*
 * Drives the 1099-DIV entry screen as a user would and checks three results: the text in the
 * boxes, the rows in the 1099DIV table and the messages collected in prompter.shown. Formatting
 * and cross-box rules take effect when a box is left, so the tests type, move the focus on and
 * only then look. Tests that rely on focus call showActive() first; those that set text by code
 * skip it. The full path runs from typing through Verify1099DIV and SaveNewEmp to a clear, a load
 * and Update1099DIV, each step working on what the one before left.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "EntryScreenFixture.h"
#include "frm1099DIV.h"

namespace {

using Frm1099DivScreen = EntryScreenFixture<frm1099DIV>;

// Follows one return through the screen, the table and back. The three forms of a value differ:
// "1500" typed is stored as "1500.00" and shown as "1,500.00", and an apostrophe is stored as a
// double quote and shown as an apostrophe again.
TEST_F(Frm1099DivScreen, ATypedReturnIsSavedAndLoadsBackAsTyped)
{
    showActive();
    showPayerAndRecipient();
    // The test never types a state ID, so the CA-9 expected below can only come from this row,
    // found once the state box holds CA.
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "CA"}, {"StateID", "CA-9"}});
    typeInto(screen->txtDividends, QStringLiteral("1500"), screen->txtQualifiedDiv);
    typeInto(screen->txtQualifiedDiv, QStringLiteral("1200.5"), screen->txtTotalGain);
    typeInto(screen->txtFedTax, QStringLiteral("150"), screen->txtExpenses);
    typeInto(screen->txtPossession, QStringLiteral("cote d'ivoire"), screen->txtLiquidation);
    typeInto(screen->txtAcct, QStringLiteral("AC-1"), screen->txtFATCA);
    typeInto(screen->txtState, QStringLiteral("ca"), screen->txtStateID);
    typeInto(screen->txtStateTax, QStringLiteral("25"), screen->txtAcct);
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(screen->txtPossession->text(), QStringLiteral("COTE D'IVOIRE"));
    EXPECT_EQ(screen->txtStateID->text(), QStringLiteral("CA-9"));
    EXPECT_TRUE(screen->bChange());
    ASSERT_TRUE(screen->Verify1099DIV());

    screen->SaveNewEmp();
    EXPECT_TRUE(gFormUpdateDone);
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1099-DIV form added."));
    EXPECT_EQ(rows(QStringLiteral("SELECT ORD_DIV, QUA_DIV, FEDTX_WH, FORUS_POS, ACCT_NO, STATE, STATEID, STATETAX, "
                                  "R_LNAME, FINISHED FROM [1099DIV] WHERE COMPFEDID = 5 AND PERSID = 1")),
              (QList<QVariantList>{{"1500.00", "1200.50", "150.00", "COTE D\"IVOIRE", "AC-1", "CA", "CA-9", "25.00",
                                    "O\"Neil", -1}}));

    // Emptying the screen first means the texts checked next must come from the stored row, not
    // from what was typed.
    screen->Clear1099DIV();
    load(QStringLiteral("212-34-5678"), 1, 1);
    EXPECT_EQ(screen->txtDividends->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(screen->txtQualifiedDiv->text(), QStringLiteral("1,200.50"));
    EXPECT_EQ(screen->txtPossession->text(), QStringLiteral("COTE D'IVOIRE"));
    EXPECT_EQ(screen->txt_EE_LName->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(screen->txtStateTax->text(), QStringLiteral("25.00"));
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("AC-1"));
    // Filling the boxes from a stored row does not count as an edit.
    EXPECT_FALSE(screen->bChange());

    // Saved again as it stands: the same row, box 7 stored as before.
    gNewFormSaved = false;
    ASSERT_TRUE(screen->Update1099DIV());
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("1099-DIV form updated."));
    // Still one row: the update rewrites the return in place instead of adding a second one.
    EXPECT_EQ(count(QStringLiteral("1099DIV")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT FORUS_POS FROM [1099DIV]")), QVariant(QStringLiteral("COTE D\"IVOIRE")));
    EXPECT_EQ(screen->cboAmount->count(), 1);
}

// A TIN may be the words APPLIED FOR instead of digits; such a return must load, pass the check
// and be found again by the update.
TEST_F(Frm1099DivScreen, AReturnStoredAppliedForIsSavedAgain)
{
    insertRow(QStringLiteral("1099DIV"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", "APPLIED FOR"},
                                          {"FEDERALID", "12-3456789"}, {"P_NAME", "Acme Supply"}, {"R_FNAME", "Jo"},
                                          {"R_LNAME", "Doe"}, {"R_ADDR", "3 Oak St"}, {"R_CSZ", "Peoria, IL 61602"},
                                          {"ORD_DIV", "5"}});
    // The arguments match the R_SSN, PERSID and ID_CLIENT of the row inserted above.
    load(QStringLiteral("APPLIED FOR"), 3, 1);
    ASSERT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
    EXPECT_TRUE(screen->chkSSN->isChecked());
    ASSERT_TRUE(screen->Verify1099DIV()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    screen->txtDividends->setText(QStringLiteral("6.00"));
    ASSERT_TRUE(screen->Update1099DIV());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ORD_DIV FROM [1099DIV] WHERE R_SSN = 'APPLIED FOR'")),
              QVariant(QStringLiteral("6.00")));
}

// Leaving box 4 above box 1a, and box 1b with box 1a blank: the message, and the
// focus in box 4 or box 1a.
TEST_F(Frm1099DivScreen, Box4AndBox1bAreCheckedAgainstBox1aOnLeaving)
{
    showActive();
    showPayerAndRecipient();
    typeInto(screen->txtDividends, QStringLiteral("500"), screen->txtQualifiedDiv);
    // 600 withheld exceeds the 500 in box 1a, so the move to the next box is turned back, yet the
    // amount has already been formatted as 600.00.
    typeInto(screen->txtFedTax, QStringLiteral("600"), screen->txtExpenses);
    ASSERT_EQ(shownTexts(),
              QStringList{"Tax withheld (box 4) must not be greater than the income amounts reported."});
    EXPECT_EQ(prompter.shown.first().title, QStringLiteral("1099-DIV"));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtFedTax);
    EXPECT_EQ(screen->txtFedTax->text(), QStringLiteral("600.00"));

    // Box 4 emptied leaves quietly; box 1b with box 1a blank sends the focus to box 1a.
    screen->txtFedTax->clear();
    // With both amounts gone, only the box 1b rule can add a message below.
    screen->txtDividends->clear();
    prompter.shown.clear();
    typeInto(screen->txtQualifiedDiv, QStringLiteral("50"), screen->txtTotalGain);
    ASSERT_EQ(shownTexts(), QStringList{"Enter an amount in box 1a; Total Ordinary Dividends.\r\n"
                                        "When entering an amount in box 1b, box 1a cannot be zero."});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtDividends);
}

// What the 1099-DIV's clears keep beyond the shared family: the return's clear keeps
// the account number, the recipient's keeps the payer's city pieces.
TEST_F(Frm1099DivScreen, TheClearsKeepTheAccountAndThePayersCity)
{
    showPayerAndRecipient();
    for (QLineEdit* box : {screen->txtAcct, screen->txtCity, screen->txtSt, screen->txtZip, screen->txtDividends,
                           screen->txtPossession, screen->txtState})
        box->setText(QStringLiteral("X1"));
    // The order of the two clears matters: this one keeps the account number, while
    // Clear1099DIVEmp empties it, so the account must be checked in between.
    screen->Clear99DIV();
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("X1"));
    EXPECT_TRUE(screen->txtDividends->text().isEmpty());
    EXPECT_TRUE(screen->txtPossession->text().isEmpty());
    EXPECT_TRUE(screen->txtState->text().isEmpty());
    screen->Clear1099DIVEmp();
    EXPECT_TRUE(screen->txtAcct->text().isEmpty());
    EXPECT_TRUE(screen->txt_EE_SSN->text().isEmpty());
    EXPECT_EQ(screen->txtCity->text() + screen->txtSt->text() + screen->txtZip->text(), QStringLiteral("X1X1X1"));
    EXPECT_EQ(screen->txtPayer->text(), QStringLiteral("Acme Supply"));
}

// A key typed into an amount box whose whole text is selected replaces the amount,
// also in box 4 once its rule has put the focus back.
TEST_F(Frm1099DivScreen, TypingOverASelectedAmountReplacesIt)
{
    showActive();
    showPayerAndRecipient();
    // Entering the box selects this text, so the typed 5 replaces it whole; a caret without a
    // selection would add the digit to the old amount.
    screen->txtDividends->setText(QStringLiteral("1,234.00"));
    typeInto(screen->txtDividends, QStringLiteral("5"), screen->txtQualifiedDiv);
    EXPECT_EQ(screen->txtDividends->text(), QStringLiteral("5.00"));

    // 6 is above the 5 now in box 1a, which makes the rule return the focus to box 4.
    typeInto(screen->txtFedTax, QStringLiteral("6"), screen->txtExpenses);
    ASSERT_EQ(QApplication::focusWidget(), screen->txtFedTax);
    EXPECT_EQ(screen->txtFedTax->text(), QStringLiteral("6.00"));
    prompter.shown.clear();
    // The key goes straight to the box without focusing it again, so it tests the selection left
    // by the returned focus. The result is 4, not 6.004, and as 4 is below 5 the box can then be
    // left without a message.
    QTest::keyClicks(screen->txtFedTax, QStringLiteral("4"));
    screen->txtExpenses->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(screen->txtFedTax->text(), QStringLiteral("4.00"));
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// The TIN kind box, changed by code, recaptions itself and lays the TIN's digits out
// again; a TIN without digits stays as it is; none of it is an edit.
TEST_F(Frm1099DivScreen, TheTinKindLaysTheTinOutAgain)
{
    // The box starts checked and disabled, so a click cannot change it; the toggles below work
    // because setChecked ignores the disabled state.
    EXPECT_TRUE(screen->chkSSN->isChecked());
    EXPECT_FALSE(screen->chkSSN->isEnabled());
    screen->txt_EE_SSN->setText(QStringLiteral("123456789"));
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("12-3456789"));
    screen->chkSSN->setChecked(true);
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    // The digits are regrouped from the text already laid out: 12-3456789 becomes 123-45-6789, so
    // the old dash does not survive.
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
    screen->txt_EE_SSN->setText(QStringLiteral("APPLIED FOR"));
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("APPLIED FOR"));
    EXPECT_FALSE(screen->bChange());
}

} // namespace
