// A 1095-C from the main window to the data file and back: the real main window,
// navigator panel and entry screen, answered through the fake Prompter.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "HealthEntryFixture.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "frm1095C.h"
#include "frmDataList.h"
#include "modCompany.h"

namespace {

using Entry1095CEndToEnd = HealthEntryEndToEnd;

TEST_F(Entry1095CEndToEnd, AnEmployeesReturnIsEnteredSavedAndReopened)
{
    loadWithNavigator();
    window->menuItem(QStringLiteral("mnu1095C"))->trigger();
    settle();
    ASSERT_NE(panel(), nullptr);
    frm1095C* entry = screen<frm1095C>();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(panel()->cboCompany->count(), 1);
    Q_EMIT panel()->cboCompany->activated(0);
    settle();
    ASSERT_EQ(panel()->lstEmployee->count(), 1);
    prompter.shown.clear();

    // The employee on file: Part I from the hand-over, the Canadian address folded.
    pick(panel()->lstEmployee, 0);
    EXPECT_EQ(entry->txt_SSN->text(), QStringLiteral("212-34-5678"));
    EXPECT_EQ(entry->box(QStringLiteral("txt_State"))->text(), QStringLiteral("ON"));
    EXPECT_EQ(entry->box(QStringLiteral("txt_Postal"))->text(), QStringLiteral("CANADA, K1A 0B1"));
    EXPECT_EQ(entry->txtCompName->text(), QStringLiteral("Acme Supply "));
    EXPECT_EQ(entry->txtCompEIN->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(entry->lblIDClient->text(), QStringLiteral("1"));
    EXPECT_FALSE(entry->bChange());

    // 1B for All 12 Months and its amount; self-insured with two covered individuals.
    activate(entry);
    entry->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
    QLineEdit* cost = entry->box(QStringLiteral("txtCostAll"));
    typeInto(cost, QStringLiteral("123.4"), entry->txtMonthStart);
    EXPECT_EQ(cost->text(), QStringLiteral("123.40"));
    entry->tab1095C->setCurrentIndex(1);
    settle();
    QTest::mouseClick(entry->txtSelfInsured, Qt::LeftButton);
    CoveredGrid* grid = entry->grid();
    typeInto(grid->cellOfLine(17, 0), QStringLiteral("Kim Lee"), grid->cellOfLine(17, 1));
    typeInto(grid->cellOfLine(17, 1), QStringLiteral("234567890"), grid->cellOfLine(17, 2));
    EXPECT_EQ(grid->cellOfLine(17, 1)->text(), QStringLiteral("234-56-7890"));
    grid->cellOfLine(17, 5)->setText(QStringLiteral("X"));
    QTest::mouseClick(grid->cellOfLine(17, 3), Qt::LeftButton);
    EXPECT_EQ(grid->cellOfLine(17, 5)->text(), QString());
    typeInto(grid->cellOfLine(18, 0), QStringLiteral("Jo Lee"), grid->cellOfLine(18, 2));
    typeInto(grid->cellOfLine(18, 2), QStringLiteral("01022010"), grid->cellOfLine(18, 0));
    QTest::mouseClick(grid->cellOfLine(18, 6), Qt::LeftButton);
    EXPECT_TRUE(entry->bChange());
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(entry->lblRecordUpdated->text(), QStringLiteral("1095-C form updated."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AMT_15_ALL || '|' || CODE_14_ALL || '|' || PART3_17B || '|' || PART3_17D "
                                    "|| '|' || PART3_18C || '|' || PART3_18_MAR || '|' || FINISHED FROM [1095C]")),
              QVariant(QStringLiteral("123.40|1B|234-56-7890|X|01/02/2010|X|-1")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1095C2]")).toInt(), 1);
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);

    // Reopened from the finished list onto an emptied screen: all of it is back.
    entry->Clear1095Cform();
    pick(panel()->lstFinishedW2, 0);
    EXPECT_EQ(entry->txt_SSN->text(), QStringLiteral("212-34-5678"));
    EXPECT_EQ(cost->text(), QStringLiteral("123.40"));
    EXPECT_EQ(entry->BoxText(QStringLiteral("cbo14_All")), QStringLiteral("1B"));
    EXPECT_EQ(grid->cellOfLine(18, 0)->text(), QStringLiteral("Jo Lee"));
    EXPECT_EQ(grid->cellOfLine(18, 6)->text(), QStringLiteral("X"));
    EXPECT_TRUE(entry->Picture2->isEnabled());
    EXPECT_FALSE(entry->bChange());

    // All 12 Months and March together: refused, nothing stored.
    entry->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1A"));
    entry->codeList(QStringLiteral("cbo14_Mar"))->showCode(QStringLiteral("1A"));
    prompter.shown.clear();
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    settle();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral(
                                "You can only select All or one or more months in Part II.  You cannot select both.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODE_14_ALL || '|' || CODE_14_MAR FROM [1095C]")), QVariant(QStringLiteral("1B|")));
}

} // namespace
