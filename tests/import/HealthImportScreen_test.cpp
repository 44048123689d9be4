#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <memory>

#include "AcaScreenFakes.h"
#include "FakeFileChooser.h"
#include "HealthImportFixture.h"
#include "WorkbookFiles.h"
#include "frm1095C.h"
#include "ImportSheetGrid.h"
#include "frmDataImportPrep.h"

namespace {

class HealthImportScreen : public HealthImportFixture {
protected:
    void SetUp() override
    {
        HealthImportFixture::SetUp();
        screen = std::make_unique<frmDataImportPrep>(db, prompter, files);
        screen->Form_Load();
    }
    void TearDown() override
    {
        screen.reset();
        HealthImportFixture::TearDown();
    }

    FakeFileChooser files;
    std::unique_ptr<frmDataImportPrep> screen;
};

TEST_F(HealthImportScreen, AnImportedEmployeeOpensOnThe1095CScreenWithItsGrids)
{
    const QString workbook = inProgramFolder(QStringLiteral("employees.xlsx"));
    WriteTextWorkbook(workbook, QStringLiteral("y151095C"),
                      {employee("234-56-7890", "ANN", "LEE",
                                {{"MONTH_START", "1"},
                                 {"CODE_14_ALL", "1B"},
                                 {"AMT_15_ALL", "1,234.56"},
                                 {"CODE_16_ALL", "2C"},
                                 {"PART3_COVERAGE", "T"},
                                 {"PART3_17A", "KID LEE"},
                                 {"PART3_17B", "345678901"},
                                 {"PART3_17D", "T"}}),
                       employee("345-67-8901", "BO", "DAY", {{"CODE_14_ALL", "1E"}}),
                       employee("456-78-9012", "CY", "DOE")},
                      10);
    screen->cboCompany->setEditText(QStringLiteral("acm"));
    screen->cboCompany_Click();
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(QStringLiteral("1095-C")));
    QTest::keyClicks(screen->txtExcelRecord, QStringLiteral("3"));
    ASSERT_EQ(screen->formList(), QStringLiteral("1095C"));
    prompter.answers.enqueue(MsgResult::Yes);   // overwrite
    files.answers.enqueue(workbook);
    screen->cmdImport->click();

    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.last().title, QStringLiteral("Errors Found"));
    EXPECT_EQ(screen->txtOriginal->text(), QStringLiteral("3"));
    EXPECT_EQ(screen->txtErrors->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->txtTotal->text(), QStringLiteral("2"));
    EXPECT_EQ(notes(), QStringList{QStringLiteral("Amount in Part II, Box 15 for All 12 Month is required")});
    EXPECT_EQ(count(QStringLiteral("y151095C")), 0);

    TestNavigator navigator;
    navigator.state.formKey = QStringLiteral("1095C");
    navigator.state.payerKey = 1;
    navigator.state.persId = 1;
    navigator.state.clientId = 1;
    frm1095C form(db, prompter);
    form.AttachNavigator(&navigator);
    form.SetSSN1095C(QStringLiteral("234-56-7890"));
    form.BindRecord();
    const QList<QPair<const char*, const char*>> shown = {
        {"txt_FName", "ANN"}, {"txt_LName", "LEE"},        {"txt_SSN", "234-56-7890"}, {"txtMonthStart", "01"},
        {"cbo14_All", "1B"},  {"txtCostAll", "1,234.56"}, {"cbo16_All", "2C"},        {"txtSelfInsured", "X"},
        {"txt17", "KID LEE"},
    };
    for (const auto& [box, text] : shown)
        EXPECT_EQ(form.BoxText(QString::fromLatin1(box)), QString::fromLatin1(text)) << box;
}

// While the sheet is read the grid shows every column of the form's sheet: the 1095-B's
// to DP and the 1095-C's to ER, the last without a letter; the column after it is not
// read, and nothing of those columns is staged.
TEST_F(HealthImportScreen, TheGridShowsTheSheetToItsLastColumn)
{
    struct Case {
        const char* caption;
        const char* worksheet;
        std::function<QStringList()> row;
        int columns;
        const char* lastLettered;
    };
    const QList<Case> cases{
        {"1095-B", "y151095B", [] { return insured("234-56-7890", "ANN", "LEE"); }, 120, "DO"},
        {"1095-C", "y151095C", [] { return employee("234-56-7890", "ANN", "LEE"); }, 148, "EQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QStringList row = c.row();
        ASSERT_LT(row.size(), c.columns);
        while (row.size() < c.columns + 1)
            row.append(QStringLiteral("X") + QString::number(row.size() + 1));
        const QString workbook = inProgramFolder(QStringLiteral("%1.xlsx").arg(QString::fromLatin1(c.worksheet)));
        WriteTextWorkbook(workbook, QString::fromLatin1(c.worksheet), {row}, 10);

        // What the grid holds once its first sheet row is shown.
        ImportSheetGrid* grid = screen->sheetGrid();
        int columns = 0;
        QStringList letters;
        QStringList firstRow;
        const QMetaObject::Connection seen = QObject::connect(grid, &QAbstractItemModel::rowsInserted, [&] {
            if (columns != 0)
                return;
            columns = grid->columnCount();
            for (int column = 0; column < columns; ++column) {
                letters.append(grid->headerData(column, Qt::Horizontal).toString());
                firstRow.append(grid->index(1, column).data().toString());
            }
        });
        screen->cboCompany->setEditText(QStringLiteral("acm"));
        screen->cboCompany_Click();
        screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(QString::fromLatin1(c.caption)));
        QTest::keyClicks(screen->txtExcelRecord, QStringLiteral("1"));
        prompter.answers.enqueue(MsgResult::Yes);   // overwrite
        files.answers.enqueue(workbook);
        screen->cmdImport->click();
        QObject::disconnect(seen);

        ASSERT_EQ(columns, c.columns);
        EXPECT_EQ(letters[c.columns - 2], QString::fromLatin1(c.lastLettered));
        EXPECT_EQ(letters.last(), QString());
        EXPECT_EQ(firstRow.first(), row.first());
        EXPECT_EQ(firstRow.last(), QStringLiteral("X") + QString::number(c.columns));
        EXPECT_FALSE(firstRow.contains(QStringLiteral("X") + QString::number(c.columns + 1)));
        // The columns past the staged ones change nothing of the return.
        EXPECT_EQ(screen->txtTotal->text(), QStringLiteral("1"));
    }
}

} // namespace
