#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "EntryScreenFixture.h"
#include "frmW3C.h"

namespace {

// The W-3C screen beside a navigator with payer 5 chosen: its W-3C of 2014 and the
// W-2Cs behind it.
class W3CScreen : public ReturnDataFile {
protected:
    void SetUp() override
    {
        ReturnDataFile::SetUp();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = QStringLiteral("W3C");
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_NAME", "Acme\"s"},
                                          {"E_FEDIDNO", "12-3456789"}, {"FORMCOUNT", 2}, {"WAGES", "50000.5"},
                                          {"CODE1", "150.00"}, {"CHK941", "X"}});
        for (int person = 1; person <= 2; ++person) {
            const QVariantMap row{{"COMPFEDID", 5}, {"PERSID", person}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                  {"E_FEDIDNO", "12-3456789"}, {"EE_SSN", QStringLiteral("234-56-789%1").arg(person)},
                                  {"YEAR", "X"}, {"STATE1", person == 1 ? "CA" : "OH"},
                                  {"STATE2", person == 1 ? "" : "CA"}, {"STWG1", "100"}, {"STWG2", "200"}};
            insertRow(QStringLiteral("W2C"), row);
        }
        screen = std::make_unique<frmW3C>(db, prompter);
        screen->AttachNavigator(&navigator);
        screen->ListYearsW3C();
        screen->cboYear->setCurrentIndex(screen->cboYear->findText(QStringLiteral("2014")));
        screen->cboYear_Click();
    }
    void TearDown() override
    {
        screen.reset();
        ReturnDataFile::TearDown();
    }

    CountingNavigator navigator;
    std::unique_ptr<frmW3C> screen;
};

TEST_F(W3CScreen, AYearLoadsItsRowAndTheStatesWorkOutTheirPart)
{
    EXPECT_EQ(screen->cboYear->count(), 2);
    EXPECT_EQ(screen->text(QStringLiteral("txtPayer")), QStringLiteral("Acme's"));
    EXPECT_EQ(screen->text(QStringLiteral("txt1a")), QStringLiteral("50,000.50"));
    EXPECT_EQ(screen->text(QStringLiteral("txt12a")), QStringLiteral("150.00"));
    EXPECT_EQ(screen->text(QStringLiteral("chk941")), QStringLiteral("X"));
    // All states: both W-2Cs, both lines.
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("2"));
    EXPECT_EQ(screen->text(QStringLiteral("txtStwg_a")), QStringLiteral("600.00"));
    EXPECT_FALSE(screen->bChange());

    // CA stands on line 1 of one W-2C and on line 2 of the other.
    ASSERT_EQ(screen->cboState->count(), 3);
    screen->cboState->setCurrentIndex(screen->cboState->findText(QStringLiteral("CA")));
    screen->cboState_Click();
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("2"));
    EXPECT_EQ(screen->text(QStringLiteral("txtStwg_a")), QStringLiteral("300.00"));
}

TEST_F(W3CScreen, SavingAndDeletingWithAStateChosen)
{
    screen->setText(QStringLiteral("txtContact"), QStringLiteral("Pat O'Neil"));
    ASSERT_TRUE(screen->UpdateW3C());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CONTACT FROM W3C WHERE COMPFEDID = 5")).toString(),
              QStringLiteral("Pat O\"Neil"));
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Tax form has been saved."));

    // OH shows a count of 1; the delete still removes the year's W-2Cs and the row.
    screen->cboState->setCurrentIndex(screen->cboState->findText(QStringLiteral("OH")));
    screen->cboState_Click();
    EXPECT_EQ(screen->text(QStringLiteral("txtTotal")), QStringLiteral("1"));
    prompter.answers.enqueue(MsgResult::Yes);
    screen->DeleteW3C();
    EXPECT_EQ(count(QStringLiteral("W2C")), 0);
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    EXPECT_EQ(screen->text(QStringLiteral("txtFedID")), QString());
}

} // namespace
