// A 1095-B from the main window to the data file and back: the real main window,
// navigator panel and entry screen, answered through the fake Prompter.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "HealthEntryFixture.h"
#include "frm1095B.h"

namespace {

using Entry1095BEndToEnd = HealthEntryEndToEnd;

TEST_F(Entry1095BEndToEnd, AHoldersReturnIsEnteredSavedAndReopened)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnu1095B"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    frm1095B* entry = screen<frm1095B>();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(panel()->cboCompany->count(), 1);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    // The payer is the issuer of Part III.
    EXPECT_EQ(entry->txtIssuerName->text(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(entry->box(QStringLiteral("txtIssuerEIN"))->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(entry->box(QStringLiteral("txtIssuerContact"))->text(), QStringLiteral("217 5550100"));
    ASSERT_EQ(panel()->lstEmployee->count(), 1);
    prompter.shown.clear();

    // The holder on file: Part I from the hand-over, line 23 with the holder.
    pick(panel()->lstEmployee, 0);
    EXPECT_EQ(entry->txt_SSN->text(), QStringLiteral("212-34-5678"));
    // The tidy after the hand-over takes the comma out of the postal box.
    EXPECT_EQ(entry->box(QStringLiteral("txt_Postal"))->text(), QStringLiteral("CANADA K1A 0B1"));
    CoveredGrid* grid = entry->grid();
    EXPECT_EQ(grid->cellOfLine(23, 0)->text(), QStringLiteral("Pat Lee"));
    EXPECT_EQ(grid->cellOfLine(23, 1)->text(), QStringLiteral("212-34-5678"));
    EXPECT_FALSE(entry->bChange());

    // Employer-sponsored coverage with a short employer EIN, then a good one.
    activate(entry);
    entry->cboCode->setCurrentIndex(2);
    Q_EMIT entry->cboCode->activated(2);
    typeInto(entry->txtCompEIN, QStringLiteral("12345678"), entry->txtCompName);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("You have entered an invalid EIN in Box 11. Please enter a valid EIN.")});
    prompter.shown.clear();
    entry->txtCompEIN->clear();
    typeInto(entry->txtCompEIN, QStringLiteral("361234567"), entry->txtCompName);
    EXPECT_EQ(entry->txtCompEIN->text(), QStringLiteral("36-1234567"));
    entry->tab1095B->setCurrentIndex(1);
    settle();
    QTest::mouseClick(grid->cellOfLine(23, 3), Qt::LeftButton);
    EXPECT_EQ(grid->cellOfLine(23, 3)->text(), QStringLiteral("X"));
    EXPECT_TRUE(entry->bChange());

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->lblRecordUpdated->text(), QStringLiteral("1095-B form updated."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT POLICY_ORIGIN || '|' || EMPLOYER_EIN || '|' || PART4_23A || '|' || "
                                    "PART4_23D || '|' || FINISHED FROM [1095B]")),
              QVariant(QStringLiteral("B|36-1234567|Pat Lee|X|-1")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PayerName FROM EFileLog WHERE TaxForm = '1095B'")),
              QVariant(QStringLiteral("Acme Supply")));
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);

    // Reopened from the finished list onto an emptied screen.
    entry->Clear1095Bform();
    pick(panel()->lstFinishedW2, 0);
    EXPECT_EQ(entry->cboCode->currentText(), QStringLiteral("B. Employer-sponsored coverage"));
    EXPECT_EQ(entry->txtCompEIN->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(grid->cellOfLine(23, 3)->text(), QStringLiteral("X"));
    EXPECT_FALSE(entry->bChange());
}

} // namespace
