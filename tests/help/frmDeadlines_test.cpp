/*
 * Checks the window that lists the filing deadlines from the data file. The constructor reads the
 * FilingDeadlines table into the grid, so the table has to be in its intended state before the
 * window is built. An empty table is a normal case and gives a grid with headers only, while a
 * failed read leaves the grid without rows and sends one message through the prompter.
 */
#include "frmDeadlines.h"

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "FilingDeadlinesView.h"
#include "GuidanceFixture.h"
#include "ReferenceFills.h"
#include "RichTextBox.h"
#include "ScreenFonts.h"

using frmDeadlinesTest = GuidanceTest;

TEST_F(frmDeadlinesTest, TheListIsReadOnlyInIdOrderWithItsNotes)
{
    ASSERT_TRUE(FillFilingDeadlines(db));
    auto* window = new frmDeadlines(workspace.get(), db, prompter);
    window->show();
    QTableWidget* grid = window->grdDeadlines;
    EXPECT_EQ(window->windowTitle(), "Important Filing Deadlines");
    ASSERT_EQ(grid->rowCount(), FilingDeadlineRows().size());
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "      Paper Filing to      IRS/SSA Due Date");
    // Cells in Arial 8.25 point, the heads in bold Arial 9 point, whatever face the
    // application draws in.
    const QString arial = QFontInfo(ScreenFonts::font(ScreenFace::Arial)).family();
    // If the application itself drew in Arial, the checks below would pass without the window
    // setting a font. QFontInfo names the face really used, so a substitute for Arial is compared
    // with itself.
    ASSERT_NE(QFontInfo(QApplication::font()).family(), arial);
    EXPECT_EQ(QFontInfo(grid->font()).family(), arial);
    EXPECT_EQ(QFontInfo(grid->horizontalHeader()->font()).family(), arial);
    // A cell's font holds only what was set on the cell; resolve() fills in the rest from the
    // grid, which gives the font the cell is drawn with.
    EXPECT_EQ(QFontInfo(grid->item(0, 0)->font().resolve(grid->font())).family(), arial);
    EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(grid->horizontalHeader()->font().pointSizeF(), 9);
    EXPECT_TRUE(grid->horizontalHeader()->font().bold());
    for (int row = 0; row < grid->rowCount(); ++row) {
        const FilingDeadline& expected = FilingDeadlineRows().at(row);
        EXPECT_EQ(grid->item(row, 0)->text(), expected.FormType);
        EXPECT_EQ(grid->item(row, 1)->text(), expected.RecipientCopy);
        EXPECT_EQ(grid->item(row, 3)->text(), expected.ElectronicFiling);
    }

    // Nothing can be changed: no cell is editable and typing changes nothing.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < grid->rowCount(); ++row) {
        // The triggers stop the user from starting an editor; without this flag, a call from code
        // to edit a cell is refused too.
        for (int column = 0; column < 4; ++column)
            EXPECT_FALSE(grid->item(row, column)->flags() & Qt::ItemIsEditable);
    }
    const QString before = grid->item(0, 0)->text();
    // The keys need a current cell to act on, or the unchanged text would prove nothing.
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    QTest::keyClicks(grid->viewport(), "XYZ");
    QTest::keyClick(grid->viewport(), Qt::Key_Return);
    EXPECT_EQ(grid->item(0, 0)->text(), before);
    EXPECT_EQ(grid->rowCount(), FilingDeadlineRows().size());

    EXPECT_TRUE(window->lblTallyformNote->text().startsWith("*Form 1099-B, 1099-MISC and 1099-S"));
    EXPECT_TRUE(window->lblTallyformNote->text().contains("by March 16.\n\n**Traditional IRA"));
    const QTextDocument& note = window->txtDeadlines->document();
    // The format read is that of the last character found: the colon is bold, and in the next
    // check the full stop after "holiday" is red.
    EXPECT_EQ(note.find("Note:").charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(note.find("legal holiday.").charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(note.find("business day").charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(frmDeadlinesTest, AnEmptyTableShowsHeadersAndNotesAndAnUnreadableOneIsReported)
{
    auto* empty = new frmDeadlines(workspace.get(), db, prompter);
    // The window is not shown in this test: the grid and a possible message are there once the
    // constructor returns.
    EXPECT_EQ(empty->grdDeadlines->rowCount(), 0);
    EXPECT_EQ(empty->grdDeadlines->columnCount(), 4);
    EXPECT_FALSE(empty->lblTallyformNote->text().isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty());

    exec("DROP TABLE FilingDeadlines");
    auto* broken = new frmDeadlines(workspace.get(), db, prompter);
    EXPECT_EQ(broken->grdDeadlines->rowCount(), 0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "The filing deadlines could not be read from the data file.");
    EXPECT_EQ(prompter.shown[0].title, "Important Filing Deadlines");
}
