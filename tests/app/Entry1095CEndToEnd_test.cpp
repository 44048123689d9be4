// A 1095-C from the main window to the data file and back: the real main window,
// navigator panel and entry screen, answered through the fake Prompter.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include "CodeListBox.h"
#include "CoveredGrid.h"
#include "HealthEntryFixture.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "SummaryProcedureTable.h"
#include "ModalAnswer.h"
#include "PdfReportOutput.h"
#include "frm1094C.h"
#include "frm1095C.h"
#include "frmACAmsg.h"
#include "frmCodeDescription.h"
#include "frmTaxPrint.h"
#include "mod1094.h"
#include "frmDataList.h"
#include "modCompany.h"

namespace {

// Adds a shortcut to the shared health entry fixture for tests that start with the 1095-C already
// open for the payer.
class Entry1095CEndToEnd : public HealthEntryEndToEnd {
protected:
    // The main window on the whole screen, the 1095-C opened from its menu item and the
    // payer chosen in the navigator.
    frm1095C* open1095CForThePayer()
    {
        loadWithNavigator();
        screenSized(*window);
        window->menuItem(QStringLiteral("mnu1095C"))->trigger();
        settle();
        // Qt emits activated only for a user's choice, not for a change made in code, so the
        // signal is sent by hand. Index 0 is the payer the fixture put on file.
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        // Null when no such screen is open, so a caller that uses the result asserts it first.
        return screen<frm1095C>();
    }
};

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
    // Drops whatever was shown while opening, so the later checks for no messages cover only the
    // steps from here on.
    prompter.shown.clear();

    // The employee on file: Part I from the hand-over, the Canadian address folded.
    pick(panel()->lstEmployee, 0);
    EXPECT_EQ(entry->txt_SSN->text(), QStringLiteral("212-34-5678"));
    EXPECT_EQ(entry->box(QStringLiteral("txt_State"))->text(), QStringLiteral("ON"));
    EXPECT_EQ(entry->box(QStringLiteral("txt_Postal"))->text(), QStringLiteral("CANADA K1A 0B1"));
    // The trailing space is part of the expected text.
    EXPECT_EQ(entry->txtCompName->text(), QStringLiteral("Acme Supply "));
    EXPECT_EQ(entry->txtCompEIN->text(), QStringLiteral("36-1234567"));
    EXPECT_EQ(entry->lblIDClient->text(), QStringLiteral("1"));
    // Filling the boxes from the hand-over must not count as an edit by the user.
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
    // Rows go by the line number printed on the form. As the saved columns below show, cell 0 is
    // the name, 1 the SSN, 2 the date of birth, 3 all 12 months and 6 March, which makes 5
    // February.
    typeInto(grid->cellOfLine(17, 0), QStringLiteral("Kim Lee"), grid->cellOfLine(17, 1));
    typeInto(grid->cellOfLine(17, 1), QStringLiteral("234567890"), grid->cellOfLine(17, 2));
    EXPECT_EQ(grid->cellOfLine(17, 1)->text(), QStringLiteral("234-56-7890"));
    // A month is marked first so that the click on the all-months cell has something to clear:
    // February's X must go when cell 3 is marked.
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
    // Joining with || gives NULL as soon as one part is NULL, so this single comparison also
    // proves that each of the seven columns was written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT AMT_15_ALL || '|' || CODE_14_ALL || '|' || PART3_17B || '|' || PART3_17D "
                                    "|| '|' || PART3_18C || '|' || PART3_18_MAR || '|' || FINISHED FROM [1095C]")),
              QVariant(QStringLiteral("123.40|1B|234-56-7890|X|01/02/2010|X|-1")));
    // Saving one return also writes one row to the companion table [1095C2].
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1095C2]")).toInt(), 1);
    ASSERT_EQ(panel()->lstFinishedW2->count(), 1);

    // Reopened from the finished list onto an emptied screen: all of it is back.
    entry->Clear1095Cform();
    // The screen object stays the same and is only emptied, so the cost and grid pointers taken
    // earlier are still valid and now show what came from the data file.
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
    // The row still holds 1B from the first save, not the refused 1A. The text 1B| also needs
    // March to be stored as an empty string, since a NULL would make the whole result NULL.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODE_14_ALL || '|' || CODE_14_MAR FROM [1095C]")), QVariant(QStringLiteral("1B|")));
}

} // namespace

namespace {

// A code chosen on line 16 or line 14 opens its descriptions inside the workspace, clear
// of the screen and the navigator; their close box closes them, and so does closing the
// screen.
TEST_F(Entry1095CEndToEnd, TheCodeDescriptionsStandClearOfTheScreenAndClose)
{
    frm1095C* entry = open1095CForThePayer();
    ASSERT_NE(entry, nullptr);
    // Does by hand what a user's choice does: the click may leave the drop-down open, so it is
    // hidden, and since setCurrentIndex does not emit activated, the signal follows separately.
    const auto choose = [this](CodeListBox* list) {
        clickAsUser(list);
        list->hidePopup();
        list->setCurrentIndex(2);
        Q_EMIT list->activated(2);
        settle();
    };
    choose(entry->codeList(QStringLiteral("cbo16_Dec")));
    auto* codes = window->findChild<frmCodeDescription*>();
    ASSERT_NE(codes, nullptr);
    EXPECT_TRUE(codes->isVisible());
    EXPECT_EQ(codes->lblCaption->text(), QStringLiteral("Part II: Code 16 - Descriptions"));
    EXPECT_TRUE(codes->fraCode16->isVisible());
    // geometry() is relative to the parent widget, so these three checks mean something only while
    // the description window and both frames share the workspace viewport as parent.
    EXPECT_TRUE(window->MDIClient->viewport()->rect().contains(codes->geometry()));
    EXPECT_FALSE(codes->geometry().intersects(frameOf(entry)->geometry()));
    EXPECT_FALSE(codes->geometry().intersects(frameOf(panel())->geometry()));

    clickAsUser(codes->cmdCloseBox);
    // Finding no child proves the window was destroyed, not just hidden.
    EXPECT_EQ(window->findChild<frmCodeDescription*>(), nullptr);
    // Closing the descriptions must leave the screen open; entry is used again below.
    ASSERT_EQ(screen<frm1095C>(), entry);

    choose(entry->codeList(QStringLiteral("cbo14_Jan")));
    codes = window->findChild<frmCodeDescription*>();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->lblCaption->text(), QStringLiteral("Part II: Code 14 - Descriptions"));
    // With the change mark cleared, the close is tested for a screen without unsaved edits.
    entry->SetBChange(false);
    clickCloseBox(frameOf(entry));
    EXPECT_EQ(screen<frm1095C>(), nullptr);
    EXPECT_EQ(window->findChild<frmCodeDescription*>(), nullptr);
}

// "Update Form" of the 1094-C print reminder: the print goes on as for "Continue to
// Print", and then the 1094-C of the payer opens beside the navigator.
TEST_F(Entry1095CEndToEnd, UpdateFormOnThe1094CPrintReminderOpensThePayers1094C)
{
    exec(QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE PersID = 1"));
    // A 1095-C printed, not yet counted in a printed 1094-C.
    exec(QStringLiteral("INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, FINISHED, CORRECTED, "
                        "PRINTED, YEAR) VALUES (1, 1, '1', '212-34-5678', 'Pat', 'Lee', -1, '', -1, '94')"));
    // Built after the insert, so that the 1095-C row is there when the payer's 1094-C is put
    // together.
    ASSERT_TRUE(Build1094C(db, 1));
    open1095CForThePayer();
    window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
    settle();
    auto* print = window->findChild<frmTaxPrint*>();
    ASSERT_NE(print, nullptr);
    const int form = print->cboTaxForm->findText(QStringLiteral("1094-C"));
    // findText gives -1 when the form is not offered, which must stop the test before the index is
    // used.
    ASSERT_GE(form, 0);
    print->cboTaxForm->setCurrentIndex(form);
    Q_EMIT print->cboTaxForm->activated(form);
    settle();
    const int payer = print->cboPayer->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
    ASSERT_GE(payer, 0);
    print->cboPayer->setCurrentIndex(payer);
    Q_EMIT print->cboPayer->activated(payer);
    settle();
    ASSERT_GE(print->lstPayees->count(), 1);
    print->optPreprinted->setChecked(true);
    print->chkCopies[CopyA]->setChecked(true);
    print->lstPayees->item(0)->setSelected(true);
    const QString pdf = inProgramFolder(QStringLiteral("1094c.pdf"));
    // Replaces the print output with a PDF file, whose existence later proves that the print ran.
    // The path is captured by value, so the stored function does not depend on this local
    // variable.
    print->reportOutputs = [pdf](bool) { return std::make_unique<PdfReportOutput>(pdf); };
    prompter.shown.clear();

    bool reminded = false;
    // Must exist before the print click, because the modal reminder runs inside that click and
    // would otherwise wait for an answer. The button's visibility is noted here while the reminder
    // is up and checked afterwards.
    const ModalAnswer<frmACAmsg> update([&](frmACAmsg* reminder) {
        reminded = reminder->cmdUpdate->isVisible();
        QTest::mouseClick(reminder->cmdUpdate, Qt::LeftButton);
    });
    QTest::mouseClick(print->cmdPrint, Qt::LeftButton);
    settle();
    // Fails if the reminder never came, which the checks on the PDF alone would not show.
    EXPECT_TRUE(update.answered());
    EXPECT_TRUE(reminded);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(window->findChild<frmTaxPrint*>(), nullptr);
    auto* transmittal = screen<frm1094C>();
    ASSERT_NE(transmittal, nullptr);
    // The navigator has to switch to the 1094-C as well, not only the entry screen.
    EXPECT_EQ(panel()->navigator().State().formKey, QStringLiteral("1094C"));
    // Trimmed because the payer name can carry a trailing space, as on the 1095-C.
    EXPECT_EQ(transmittal->box(QStringLiteral("txt_ALE_Name"))->text().trimmed(), QStringLiteral("Acme Supply"));
    EXPECT_EQ(transmittal->box(QStringLiteral("txt_ALE_EIN"))->text(), QStringLiteral("36-1234567"));
}

} // namespace
