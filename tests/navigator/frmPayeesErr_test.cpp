/*
 * Runs the import error viewer against a few stored error rows of two payers and checks its boxes,
 * grid, count label and messages. A test first changes the stored rows if it needs to, then calls
 * open(), which builds and loads the viewer on them. Answers to questions are queued in the
 * prompter before the delete that asks, and the prompter's shown list then tells what the user
 * would have seen. The fixture owns the viewer and deletes it after each test.
 */
#include "frmPayeesErr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "ImportErrorFixture.h"

namespace {

class frmPayeesErrTest : public ImportErrorFixture {
protected:
    // The base set-up comes first, since the rows go into its database. Payer 12 gets three errors
    // in two file types and payer 13 a single one, so the table starts with 2 + 1 + 1 = 4 rows;
    // the counts expected below follow from that.
    void SetUp() override
    {
        ImportErrorFixture::SetUp();
        addPayer(12, "ACME", "12-3456789", {}, "0001", "CORP");
        addPayer(13, "Other", "98-7654321");
        addError(12, "1099MISC", "111-11-1111");
        addError(12, "1099MISC", "222-22-2222");
        addError(12, "Recipients List", "333-33-3333");
        addError(13, "W2", "444-44-4444");
    }

    // The viewer, loaded.
    frmPayeesErr* open()
    {
        // The null parent leaves ownership with the fixture. The callback only counts its calls.
        viewer = new frmPayeesErr(db, prompter, nullptr, [this] { ++unloads; });
        viewer->Form_Load();
        return viewer;
    }

    void TearDown() override
    {
        // Must precede the base clean-up, because the viewer was given the fixture's db and
        // prompter. In a test that never calls open() the pointer is still null and the delete
        // does nothing.
        delete viewer;
        ImportErrorFixture::TearDown();
    }

    frmPayeesErr* viewer = nullptr;
    int unloads = 0;
};

TEST_F(frmPayeesErrTest, LoadingShowsTheFirstPayersFirstFileType)
{
    open();
    EXPECT_EQ(viewer->windowTitle(), "Imported Data Error List");
    // The callback handed over in open() has run exactly once by the end of loading.
    EXPECT_EQ(unloads, 1);
    ASSERT_EQ(viewer->cboCompany->count(), 2);
    // The payers by their names; the key travels beside them.
    EXPECT_EQ(viewer->cboCompany->itemText(0), "ACME CORP");
    // This payer was added without a second name part, and the joining space stays: "Other" plus
    // nothing gives "Other ".
    EXPECT_EQ(viewer->cboCompany->itemText(1), "Other ");
    EXPECT_EQ(viewer->cboCompany->itemData(1).toLongLong(), 13);
    EXPECT_EQ(viewer->txtCompanyID->text(), "12");
    EXPECT_EQ(viewer->txtCompName->text(), "ACME CORP");
    EXPECT_EQ(viewer->cboList->currentText(), "1099MISC");
    EXPECT_EQ(viewer->grdError->rowCount(), 2);
    EXPECT_EQ(viewer->grdError->item(1, 0)->text(), "222-22-2222");
    EXPECT_EQ(viewer->lblCount->text(), "Total: 2");

    // Choosing the other payer shows its only file type at once.
    viewer->cboCompany->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    Q_EMIT viewer->cboCompany->activated(1);
    EXPECT_EQ(viewer->txtCompanyID->text(), "13");
    EXPECT_EQ(viewer->cboList->currentText(), "W2");
    EXPECT_EQ(viewer->grdError->rowCount(), 1);
    EXPECT_EQ(viewer->lblCount->text(), "Total: 1");
}

TEST_F(frmPayeesErrTest, DeleteAsksFirstAndRemovesOnlyTheListTheBoxesName)
{
    open();
    // Queued before the click, because the question comes up while the click is being handled.
    prompter.answers.enqueue(MsgResult::No);
    QTest::mouseClick(viewer->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("TempPayeeErr"), 4);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, "Are you sure to delete this recipient/payee's Error List?");
    EXPECT_EQ(prompter.shown[0].title, "Import Data Error List");
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Critical);

    // Each round: the type in the box (typed over the one shown, or chosen) and the rows
    // of every list left after "Yes".
    struct Case {
        const char* fileType;
        bool typed;
        int acmeMisc, acmeRecipients, otherW2;
    };
    // The rounds share one table that is not refilled, so each row continues from the one before:
    // 2, 1, 1 at the start, then ACME's single Recipients List row goes, then its two 1099MISC
    // rows. Payer 13's W2 row must outlive all three.
    const Case cases[] = {
        {"W2", true, 2, 1, 1},                // typed, ACME has no such rows: nothing goes
        {"Recipients List", true, 2, 0, 1},   // typed after 1099MISC was shown
        {"1099MISC", false, 0, 0, 1},         // chosen from the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileType);
        if (c.typed) {
            // Changes the text of the box without choosing an entry, so the grid may still show
            // another list. The deletion has to go by the text.
            viewer->cboList->setEditText(c.fileType);
        } else {
            viewer->cboList->setCurrentIndex(viewer->cboList->findText(c.fileType));
            // Called directly, since setCurrentIndex does not emit activated.
            viewer->cboList_Click();
        }
        // Stops the test if the type was not in the list: findText would then give -1, and index
        // -1 clears the box.
        ASSERT_EQ(viewer->cboList->currentText(), c.fileType);
        prompter.answers.enqueue(MsgResult::Yes);
        QTest::mouseClick(viewer->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(errorRows(12, "1099MISC"), c.acmeMisc);
        EXPECT_EQ(errorRows(12, "Recipients List"), c.acmeRecipients);
        EXPECT_EQ(errorRows(13, "W2"), c.otherW2);
        // The lists are rebuilt from the first payer; the count stays blank.
        EXPECT_EQ(viewer->lblCount->text(), "");
    }
}

TEST_F(frmPayeesErrTest, DeletingTheLastListEmptiesTheViewer)
{
    // Leaves just the two 1099MISC rows of payer 12, so a single deletion empties the table.
    exec("DELETE FROM TempPayeeErr WHERE CompanyID = 13 OR FILETYPE = 'Recipients List'");
    open();
    prompter.answers.enqueue(MsgResult::Yes);
    viewer->cmdDelete_Click();
    EXPECT_EQ(count("TempPayeeErr"), 0);
    // The test removes error rows, not payers, so an empty box shows that it lists payers having
    // errors rather than every payer.
    EXPECT_EQ(viewer->cboCompany->count(), 0);
    // An editable box keeps its own text apart from its entries, so zero entries alone would not
    // prove that the old name is gone.
    EXPECT_EQ(viewer->cboCompany->currentText(), "");
    EXPECT_EQ(viewer->cboList->currentText(), "");
    EXPECT_EQ(viewer->txtCompName->text(), "");
    EXPECT_EQ(viewer->grdError->rowCount(), 0);
    EXPECT_EQ(viewer->lblCount->text(), "");

    // Nothing left to delete or print: no question, no message.
    prompter.shown.clear();
    // The first deletion left its question in the shown list, hence the clearing just before. No
    // answer is queued for this second call.
    viewer->cmdDelete_Click();
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(frmPayeesErrTest, ViewPrintWithoutAPayerAsksForOne)
{
    exec("DELETE FROM TempPayeeErr");
    open();
    viewer->cmdPrint_Click();
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text,
              "Please select the payer/company that \r\nyou would like to view its payees/recipients list.");
    EXPECT_EQ(prompter.shown[0].title, "Import Data Error List");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::OKOnly);
}

TEST_F(frmPayeesErrTest, FocusOnTheNameSelectsTheTrimmedName)
{
    open();
    viewer->show();
    viewer->activateWindow();
    // A widget gets keyboard focus only in the active window, so setFocus has to wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    viewer->txtCompName->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(viewer->txtCompName->selectedText(), "ACME CORP");
}

TEST_F(frmPayeesErrTest, ControlsCarryTheirNames)
{
    open();
    // findChild searches by object name, so this fails for a control that exists but was not given
    // its name.
    for (const char* name : {"Label1", "cboCompany", "txtCompName", "txtCompanyID", "Label3", "cboList", "grdError",
                             "lblCount", "cmdPrint", "cmdDelete", "cmdClose"})
        EXPECT_NE(viewer->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(viewer->objectName(), "frmPayeesErr");
    EXPECT_EQ(viewer->cmdPrint->text(), "View / Print");
    // isHidden is true only for a widget hidden explicitly; isVisible would be false for every
    // control here, as the viewer is never shown.
    EXPECT_TRUE(viewer->txtCompanyID->isHidden());
}

// The viewer opens at the size its contents need: the payer's name and the file type
// whole, every column of the grid as wide as its heading and its longest text and all
// of them in view, within the screen's work area.
TEST_F(frmPayeesErrTest, OpensWithThePayerAndEveryColumnWhole)
{
    addPayer(14, "Bluebird Bakery LLC", "45-6789012", {}, "0002", "Wholesale Division");
    insertRow(QStringLiteral("TempPayeeErr"),
              {{QStringLiteral("CompanyID"), 14},
               {QStringLiteral("FILETYPE"), QStringLiteral("Recipients List")},
               {QStringLiteral("SSN"), QStringLiteral("555-55-5555")},
               {QStringLiteral("FirstName"), QStringLiteral("Margaret")},
               {QStringLiteral("LastName"), QStringLiteral("Worthington-Smythe")},
               {QStringLiteral("Address1"), QStringLiteral("1234 North Longstreet Boulevard")},
               {QStringLiteral("City"), QStringLiteral("Springfield")},
               {QStringLiteral("Phone"), QStringLiteral("(217) 555-0100")}});
    // With the other errors gone, payer 14 is the one the viewer opens on.
    exec(QStringLiteral("DELETE FROM TempPayeeErr WHERE CompanyID <> 14"));
    open();
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    ASSERT_EQ(viewer->txtCompName->text(), "Bluebird Bakery LLC Wholesale Division");

    // A line edit scrolls to keep its cursor in view, so position 0 means the text is seen from
    // its start; the width check then covers its end.
    auto showsWhole = [](const QLineEdit* box) {
        return box->cursorPosition() == 0
               && box->contentsRect().width() >= box->fontMetrics().horizontalAdvance(box->text());
    };
    EXPECT_TRUE(showsWhole(viewer->txtCompName));
    EXPECT_TRUE(showsWhole(viewer->cboCompany->lineEdit()));
    EXPECT_TRUE(showsWhole(viewer->cboList->lineEdit()));

    QTableWidget* grid = viewer->grdError;
    ASSERT_EQ(grid->rowCount(), 1);
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* cell = grid->item(0, column);
        // A cell without an item counts as empty text, which leaves the heading to set the least
        // width.
        const QString text = cell ? cell->text() : QString();
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text)) << column;
        EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)) << column;
    }
    const QRect area = viewer->screen()->availableGeometry();
    // Asked only where the screen has room. Columns of 1000 pixels must all be in view on a screen
    // 1280 wide, but not on one 1024 wide, since 1060 exceeds it.
    if (grid->horizontalHeader()->length() + 60 < area.width()) {
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    }
    // frameGeometry includes the title bar and borders, so the window as a whole has to fit.
    EXPECT_LE(viewer->frameGeometry().width(), area.width());
    EXPECT_LE(viewer->frameGeometry().height(), area.height());
}

} // namespace
