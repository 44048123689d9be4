#include <gtest/gtest.h>

#include <tuple>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "ListRows.h"
#include "PayerDataFile.h"
#include "PrintChoiceRules.h"
#include "Eventually.h"
#include "FakePrintHost.h"
#include "PrintScreenHost.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "frmTaxPrint.h"

namespace {

// Calls `seen` each time the widget is drawn.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& widget, std::function<void()> seen) : m_seen(std::move(seen)) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};


class TaxPrintScreen : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        addPayer(3, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(7, QStringLiteral("Zeta"), QStringLiteral("98-7654321"));
        for (qint64 persId = 1; persId <= 5; ++persId) {
            insertRow(QStringLiteral("PERSON"),
                      {{"COMPANYID", 7}, {"PERSID", persId}, {"SSN", QStringLiteral("123-45-678%1").arg(persId)},
                       {"LNAME", QStringLiteral("Lee%1").arg(persId)}, {"NameList", QStringLiteral("Lee%1").arg(persId)},
                       {"1099MISC", -1}});
            insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"},
                                                   {"FINISHED", -1}, {"CORRECTED", ""}, {"EFILE", "N"},
                                                   {"VOID", ""}});
        }
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "P"}, {"TOTCOUNT", 5},
                                           {"TOTALAMT", "1234.5"}, {"FEDTAX", "12"}});
    }

    std::unique_ptr<frmTaxPrint> open()
    {
        return std::make_unique<frmTaxPrint>(db, prompter, host);
    }

    FakePrintHost host;
};

TEST_F(TaxPrintScreen, TheNavigatorsPayerAndFormAreHandedOver)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_EQ(screen->payerKey(), 7);
    EXPECT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
    EXPECT_EQ(host.link, QStringLiteral("1099MISC"));
    EXPECT_TRUE(screen->opt2Up->isChecked());
    EXPECT_TRUE(screen->optPreprinted->isChecked());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());
    EXPECT_EQ(screen->lstPayees->count(), 5);
    EXPECT_EQ(screen->lstPrinted->count(), 0);
    EXPECT_EQ(screen->alignmentTwips().upDown1, 460);
    EXPECT_EQ(count(QStringLiteral("FormAlignment")), 35);
}

// Opened without a form type, the screen starts with Copy A ticked and the other copies
// clear; a form type handed over presets the copies itself.
TEST_F(TaxPrintScreen, OpenedWithoutAFormTypeCopyAIsTicked)
{
    auto screen = open();
    EXPECT_EQ(screen->cboTaxForm->currentIndex(), -1);
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
    for (int copy : {CopyB, CopyC, CopyD, Copy1, Copy2})
        EXPECT_FALSE(screen->chkCopies[copy]->isChecked()) << copy;
    screen.reset();

    host.caption = QStringLiteral("1095C");
    screen = open();
    EXPECT_FALSE(screen->chkCopies[CopyA]->isChecked());
}

// The screen's lists are chosen from, never typed into: a letter or digit that begins an
// entry picks nothing, closed or open, in every list but the payer's. The list still
// opens with Space or Alt+Down, and an entry is chosen in it with the arrows and Enter.
TEST_F(TaxPrintScreen, ALetterTypedIntoAListChoosesNothing)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    for (QComboBox* years : {screen->cboYear, screen->cboYearW2C})
        years->addItems({QString(), QStringLiteral("2013"), QStringLiteral("2014")});
    for (QComboBox* states : {screen->cboState, screen->cboState3C})
        states->addItems({QString(), QStringLiteral("CA"), QStringLiteral("NY")});
    const struct {
        const char* name;
        QComboBox* list;
        char key;
    } typed[] = {
        {"cboTaxForm", screen->cboTaxForm, 'W'},       {"cboSort", screen->cboSort, 'F'},
        {"cboMethod", screen->cboMethod, 'E'},         {"cboYear", screen->cboYear, '2'},
        {"cboYearW2C", screen->cboYearW2C, '2'},       {"cboState", screen->cboState, 'N'},
        {"cboState3C", screen->cboState3C, 'C'},       {"cboLineUpDown", screen->cboLineUpDown, '1'},
        {"cboLeftRight", screen->cboLeftRight, '2'},   {"cboForm2Alignment", screen->cboForm2Alignment, '1'},
    };
    for (const auto& [name, list, key] : typed) {
        const int index = list->currentIndex();
        const QString text = list->currentText();
        int chosen = 0;
        const QMetaObject::Connection counting = QObject::connect(list, &QComboBox::activated, [&chosen] { ++chosen; });
        QTest::keyClick(list, key);
        list->showPopup();
        const int highlighted = list->view()->currentIndex().row();
        QTest::keyClick(list->view(), key);
        EXPECT_EQ(list->view()->currentIndex().row(), highlighted) << name;
        list->hidePopup();
        EXPECT_EQ(list->currentIndex(), index) << name;
        EXPECT_EQ(list->currentText(), text) << name;
        EXPECT_EQ(chosen, 0) << name;
        QObject::disconnect(counting);
    }
    EXPECT_EQ(host.link, QStringLiteral("1099MISC"));

    QComboBox* forms = screen->cboTaxForm;
    QTest::keyClick(forms, Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(forms->view()->isVisible());
    QTest::keyClick(forms->view(), Qt::Key_Down);
    QTest::keyClick(forms->view(), Qt::Key_Return);
    EXPECT_FALSE(forms->view()->isVisible());
    EXPECT_EQ(forms->currentText(), QStringLiteral("1099-OID"));
    EXPECT_EQ(host.link, QStringLiteral("1099OID"));
    QTest::keyClick(forms, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(forms->view()->isVisible());
    QTest::keyClick(forms->view(), Qt::Key_Escape);
    EXPECT_EQ(host.link, QStringLiteral("1099OID"));
}

TEST_F(TaxPrintScreen, DownMovesTheChosenReturnsAndUpBringsThemBack)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->cmdDown_Click();
    EXPECT_EQ(shown(), QStringList({"Print Tax Form|Please select recipient(s) from the top window first."}));
    for (int row : {0, 2, 4})
        screen->lstPayees->item(row)->setSelected(true);
    screen->cmdDown_Click();
    EXPECT_EQ(screen->lstPayees->count(), 2);
    EXPECT_EQ(screen->lstPrinted->count(), 3);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PRINTED <> 0 AND PERSID IN (1, 3, 5)")), 3);

    // The lists show the recipients, never the returns' keys.
    for (QListWidget* list : {screen->lstPayees, screen->lstPrinted}) {
        for (int row = 0; row < list->count(); ++row) {
            EXPECT_FALSE(list->item(row)->text().contains(QRegularExpression(QStringLiteral("\\d+,\\d+\\s*$"))))
                << list->item(row)->text().toStdString();
            EXPECT_FALSE(list->item(row)->text().contains(QLatin1Char('\t'))) << list->item(row)->text().toStdString();
        }
    }

    screen->lstPrinted->item(0)->setSelected(true);
    screen->cmdUp_Click();
    EXPECT_EQ(screen->lstPrinted->count(), 2);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PRINTED <> 0")), 2);
}

TEST_F(TaxPrintScreen, The1096BoxShowsThePaperTotalsAndPrintsWhenNothingIsLeft)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->opt1096->setChecked(true);
    EXPECT_FALSE(screen->fra96Info->isHidden());
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("5"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("$1,234.50"));
    EXPECT_EQ(screen->txtPrinted->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->cmdPrint->isEnabled());   // five returns still to print

    EXPECT_FALSE(screen->Label8->isHidden());

    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1"));
    screen->cboPayer_Click();
    EXPECT_EQ(screen->txtPrinted->text(), QStringLiteral("5"));
    EXPECT_TRUE(screen->cmdPrint->isEnabled());

    // Totals that cannot be read leave the panel as it was, and the printed count is
    // read all the same.
    exec(QStringLiteral("ALTER TABLE [1096] RENAME TO Stored1096"));
    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = 0 WHERE PERSID = 1"));
    screen->cboPayer_Click();
    EXPECT_FALSE(screen->fra96Info->isHidden());
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("5"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("$1,234.50"));
    EXPECT_EQ(screen->txtPrinted->text(), QStringLiteral("4"));
    EXPECT_FALSE(screen->Label8->isHidden());
    EXPECT_TRUE(screen->lblMessage->isHidden());
    EXPECT_TRUE(screen->fraPayees->isHidden());
    exec(QStringLiteral("ALTER TABLE Stored1096 RENAME TO [1096]"));

    screen->opt1096->setChecked(false);
    EXPECT_TRUE(screen->fra96Info->isHidden());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
}

// Each activation derives the commands from the controls as they stand: a payer with
// returns to list enables them; the 1096 box waits for every return to be printed and
// takes Up and Down away; a payer with nothing listed leaves nothing to do.
TEST_F(TaxPrintScreen, AnActivationDerivesTheCommandsFromTheChoices)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    host.link.clear();
    screen->Form_Activate();
    EXPECT_EQ(host.link, QStringLiteral("1099MISC"));
    for (QPushButton* command : {screen->cmdPreview, screen->cmdPrint, screen->cmdSelectAll, screen->cmdDown})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();

    screen->opt1096->setChecked(true);
    screen->Form_Activate();
    EXPECT_FALSE(screen->cmdPrint->isEnabled());
    EXPECT_TRUE(screen->cmdPreview->isEnabled());
    EXPECT_FALSE(screen->cmdUp->isEnabled());
    EXPECT_FALSE(screen->cmdDown->isEnabled());
    screen->opt1096->setChecked(false);

    screen->cboPayer->setCurrentIndex(0);
    screen->cboPayer_Click();
    screen->Form_Activate();
    for (QPushButton* command : {screen->cmdPreview, screen->cmdPrint, screen->cmdSelectAll, screen->cmdUp})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
}

// After the 1096 screen left "All" behind, the screen opens on paper filing: the 1096
// panel totals the paper returns only. Help shows the printing topic; Close undoes what
// the screen set in the main window, and the main window's Find no longer works for it.
TEST_F(TaxPrintScreen, OpensOnPaperFilingAndCloseUndoesWhatTheScreenSet)
{
    insertRow(QStringLiteral("1096"), {{"COMPFEDID", 7}, {"1099MISC", "X"}, {"FILING", "E"}, {"TOTCOUNT", 3},
                                       {"TOTALAMT", "300"}, {"FEDTAX", "0"}});
    host.caption = QStringLiteral("1099MISC");
    host.method1096 = host.methodW3 = QStringLiteral("A");
    auto screen = open();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Tax Form Printing"));
    EXPECT_EQ(screen->cboMethod->currentText(), QStringLiteral("Paper"));
    EXPECT_EQ(host.method1096, QStringLiteral("P"));
    EXPECT_EQ(host.methodW3, QStringLiteral("P"));
    screen->opt1096->setChecked(true);
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("5"));
    screen->opt1096->setChecked(false);

    host.inUse = false;
    screen->Form_Activate();
    EXPECT_TRUE(host.inUse);
    QTest::mouseClick(screen->cmdHelp, Qt::LeftButton);
    EXPECT_EQ(host.helpTopic, QStringLiteral("Printing0.htm"));

    host.notesOpen = true;
    QTest::mouseClick(screen->cmdExit, Qt::LeftButton);
    EXPECT_TRUE(host.link.isEmpty());
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_EQ(host.index, QStringLiteral("-1"));
    EXPECT_FALSE(host.inUse);
    EXPECT_FALSE(host.notesOpen);
    EXPECT_FALSE(host.noticeOpen);
    EXPECT_EQ(host.tutorialTab, 0);
}

// Closed from its frame, the screen resets the same, the tutorial aside.
TEST_F(TaxPrintScreen, ClosingFromTheFrameResetsTheMainWindowToo)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->Form_Activate();
    screen->close();
    EXPECT_TRUE(host.link.isEmpty());
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_EQ(host.index, QStringLiteral("-1"));
    EXPECT_FALSE(host.inUse);
    EXPECT_EQ(host.tutorialTab, -1);
}

// The payer is the one the main window's payer panel shows, by its key; a panel that
// shows none leaves "Select Payer" and empties the status panel.
TEST_F(TaxPrintScreen, ThePayerIsTheOneThePayerPanelShows)
{
    host.caption = QStringLiteral("1099MISC");
    host.index = QStringLiteral("0");   // a remembered position does not decide
    EXPECT_EQ(open()->payerKey(), 7);
    host.handedOver.reset();
    auto none = open();
    EXPECT_FALSE(none->payerKey());
    EXPECT_TRUE(none->cboPayer->currentText().isEmpty());
    EXPECT_EQ(none->cboPayer->placeholderText(), QStringLiteral("Select Payer"));
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_FALSE(none->cmdPrint->isEnabled());
    none->Form_Activate();
    EXPECT_EQ(none->cboTaxForm->currentIndex(), -1);
    host.handedOver = 99;   // a payer no longer in the data file
    EXPECT_FALSE(open()->payerKey());
}

// The lists show the recipients' names; the return keys are item data, never text. The
// sort list has room for its prompt.
TEST_F(TaxPrintScreen, TheListsShowNamesWithoutTheReturnKeys)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_GE(screen->cboSort->minimumSizeHint().width(),
              screen->cboSort->fontMetrics().horizontalAdvance(QStringLiteral("Select Sort Option")));
    ASSERT_EQ(screen->lstPayees->count(), 5);
    for (int i = 0; i < screen->lstPayees->count(); ++i) {
        const QString text = screen->lstPayees->item(i)->text();
        EXPECT_EQ(text.trimmed(), QStringLiteral("Lee%1").arg(i + 1));
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
    }
    screen->lstPayees->item(2)->setSelected(true);
    const PrintContext chosen = screen->context(screen->lstPayees);
    ASSERT_EQ(chosen.returns.size(), 1);
    EXPECT_EQ(chosen.returns[0].persId, 3);
    EXPECT_EQ(chosen.returns[0].idClient, QStringLiteral("1"));
}

// Every line of a list has one size, so the list lays out without measuring each: the
// size of its widest line, so a name longer than the others shows whole, not cut at the
// width of the rest.
TEST_F(TaxPrintScreen, ALongNameInTheListsShowsWhole)
{
    exec(QStringLiteral("UPDATE PERSON SET NameList = ? WHERE PERSID = 3"),
         {QStringLiteral("Lee3 Wide & Wider Holdings of the Western Waterways Company, "
                         "Warehousing, Wharfage and Waterfront Works of Washington and Wyoming")});
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    const QListWidget* list = screen->lstPayees;
    ASSERT_EQ(list->count(), 5);
    const QListWidgetItem* wide = list->item(2);
    ASSERT_TRUE(wide->text().contains(QStringLiteral("Waterways")));
    EXPECT_GE(list->visualItemRect(wide).width(), list->fontMetrics().horizontalAdvance(wide->text()));
    EXPECT_GT(list->visualItemRect(wide).width(), list->viewport()->width());
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->visualItemRect(list->item(row)).size(), list->visualItemRect(wide).size()) << row;
}

// The alignment lists show a stored text that is none of their items as it stands and
// use it: the 1096 row saved while 1099-G was chosen (1.50 lines) is shown and applied
// with 1099-MISC (0.75-line items), and Save Alignment keeps it.
TEST_F(TaxPrintScreen, AStoredAlignmentOutsideTheOfferedItemsIsShownUsedAndKept)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    exec(QStringLiteral("UPDATE FormAlignment SET UpDown = '1.50 Lines Down', LeftRight = '0.25 Column Left' "
                        "WHERE FormName = '1096'"));
    screen->opt1096->setChecked(true);
    EXPECT_EQ(screen->cboLineUpDown->findText(QStringLiteral("1.50 Lines Down")), -1);
    EXPECT_EQ(screen->cboLineUpDown->currentText(), QStringLiteral("1.50 Lines Down"));
    EXPECT_EQ(screen->alignmentTwips().upDown1, 940 + 300);
    EXPECT_EQ(screen->alignmentTwips().leftRight, 690 - 30);
    screen->cmdAlign_Click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT UpDown FROM FormAlignment WHERE FormName = '1096'")).toString(),
              QStringLiteral("1.50 Lines Down"));
    // Typing changes nothing; picking an item takes it.
    QTest::keyClicks(screen->cboLineUpDown, QStringLiteral("9"));
    EXPECT_EQ(screen->cboLineUpDown->currentText(), QStringLiteral("1.50 Lines Down"));
    screen->cboLineUpDown->setCurrentIndex(screen->cboLineUpDown->findText(QStringLiteral("0.25 Line Up")));
    EXPECT_EQ(screen->cboLineUpDown->currentText(), QStringLiteral("0.25 Line Up"));
    // A text the conversion does not know counts as no shift and shows the zero text.
    exec(QStringLiteral("UPDATE FormAlignment SET UpDown = 'sideways' WHERE FormName = '1096'"));
    screen->cboPayer_Click();
    EXPECT_EQ(screen->cboLineUpDown->currentText(), QStringLiteral("0.00 Line"));
    EXPECT_EQ(screen->alignmentTwips().upDown1, 940);
}

// Each activation takes the 1096 box away from the 1094 forms and the IRS copy from the
// health forms, whose copies carry their own captions; 1099-MISC offers the TIN masking
// and keeps the answer given.
TEST_F(TaxPrintScreen, AnActivationSetsTheHealthCopiesAndKeepsTheMaskingAnswer)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->optLaser->setChecked(true);
    screen->chkCopies[CopyB]->setChecked(true);
    ASSERT_FALSE(screen->FraSSN->isHidden());
    screen->optYes->setChecked(true);
    screen->Form_Activate();
    EXPECT_FALSE(screen->FraSSN->isHidden());
    EXPECT_TRUE(screen->optYes->isChecked());
    EXPECT_TRUE(screen->request().maskedFolder);

    exec(QStringLiteral("UPDATE PERSON SET [1095C] = -1 WHERE PERSID = 1"));
    insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                        {"PRINTED", -1}, {"YEAR", "94"}, {"CORRECTED", ""}});
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findData(QStringLiteral("1094C")));
    screen->cboTaxForm_Click();
    screen->optPreprinted->setChecked(true);
    screen->chkCopies[CopyA]->setChecked(true);
    screen->Form_Activate();
    EXPECT_FALSE(screen->opt1096->isChecked());
    EXPECT_FALSE(screen->opt1096->isEnabled());
    EXPECT_FALSE(screen->chkCopies[CopyA]->isChecked());
    EXPECT_EQ(screen->chkCopies[CopyA]->text(), QStringLiteral("IRS Copy"));
    EXPECT_EQ(screen->chkCopies[CopyC]->text(), QStringLiteral("Employer Copy"));
}

TEST_F(TaxPrintScreen, APayerWithoutReturnsOfTheFormSaysSo)
{
    host.caption = QStringLiteral("1099MISC");
    host.handedOver = 3;
    auto screen = open();
    EXPECT_EQ(screen->payerKey(), 3);
    EXPECT_FALSE(screen->lblMessage->isHidden());
    EXPECT_EQ(screen->lblMessage->text(),
              QStringLiteral("No 1099-MISC tax information for this payer!\r\n\r\nPlease select a proper tax form."));
    EXPECT_FALSE(screen->cmdDown->isEnabled());
    EXPECT_TRUE(screen->fraAlign->isHidden());
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, TheOrientationOfThe1095CopiesOpensItsNotesAndReminds)
{
    host.caption = QStringLiteral("1095C");
    auto screen = open();
    EXPECT_TRUE(screen->fraOrientation->isHidden());
    EXPECT_FALSE(screen->optLandscape->isChecked());
    EXPECT_FALSE(screen->optPortrait->isChecked());
    EXPECT_FALSE(screen->chkContinuation->isHidden());
    EXPECT_FALSE(screen->chkContinuation->isChecked());

    screen->chkCopies[CopyB]->setChecked(true);
    screen->optLandscape->setChecked(true);
    EXPECT_TRUE(host.notesOpen);
    EXPECT_EQ(host.shownNotes.caption, QStringLiteral("Employee Copy - Landscape Layout Notes"));
    EXPECT_EQ(host.shownNotes.heightTwips, 2500);
    EXPECT_EQ(shown(), QStringList({"Printer Settings Reminder|You selected to print in landscape orientation. \r\n"
                                    "Adjust printer settings to landscape orientation.\r\n"}));

    // Blank paper clears the orientation and the copies; clearing Copy B of a 1095 runs
    // its rule, which closes the notes.
    screen->optLaser->setChecked(true);
    EXPECT_FALSE(screen->optLandscape->isChecked());
    EXPECT_FALSE(host.notesOpen);
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());

    screen->optPreprinted->setChecked(true);
    screen->chkCopies[CopyC]->setChecked(true);
    screen->optPortrait->setChecked(true);
    EXPECT_EQ(host.shownNotes.caption, QStringLiteral("Employer Copy - Portrait Layout Notes"));
    EXPECT_EQ(host.shownNotes.heightTwips, 2870);
    EXPECT_EQ(shown().size(), 1);   // no reminder for portrait
}

// The notes tell the layout of a 1095 copy; the user who then picks another form type in
// the list, on the same pre-printed paper, has no such layout any more, and the notes go.
TEST_F(TaxPrintScreen, AnotherFormTypeChosenAfterA1095sLayoutClosesItsNotes)
{
    host.caption = QStringLiteral("1095C");
    auto screen = open();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QComboBox* forms = screen->cboTaxForm;
    // The user picks a form type in the list, with the keyboard.
    const auto pick = [&](const QString& caption) {
        QTest::keyClick(forms, Qt::Key_Space, Qt::NoModifier);
        ASSERT_TRUE(forms->view()->isVisible());
        forms->view()->setCurrentIndex(forms->model()->index(forms->findText(caption), 0));
        QTest::keyClick(forms->view(), Qt::Key_Return);
        ASSERT_EQ(forms->currentText(), caption);
    };
    for (const char* other : {"1099-MISC", "W-2", "1094-C"}) {
        SCOPED_TRACE(other);
        screen->optPreprinted->setChecked(true);
        screen->chkCopies[CopyB]->setChecked(true);
        screen->optPortrait->setChecked(true);
        ASSERT_TRUE(host.notesOpen);
        ASSERT_EQ(host.shownNotes.caption, QStringLiteral("Employee Copy - Portrait Layout Notes"));
        pick(QLatin1String(other));
        EXPECT_FALSE(host.notesOpen);
        pick(QStringLiteral("1095-C"));
    }
}

TEST_F(TaxPrintScreen, CopyAOfA1095ChoosesLandscapeAndRemindsOnlyWithRecipients)
{
    host.caption = QStringLiteral("1095C");
    auto screen = open();
    host.notesOpen = true;
    screen->chkCopies[CopyB]->setChecked(true);
    screen->chkCopies[CopyA]->setChecked(true);
    EXPECT_TRUE(screen->optLandscape->isChecked());
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked());
    EXPECT_FALSE(host.notesOpen);
    EXPECT_TRUE(shown().isEmpty());   // both recipient lists are empty

    screen->chkCopies[CopyA]->setChecked(false);
    screen->lstPayees->addItem(QStringLiteral("Lee"));
    screen->chkCopies[CopyA]->setChecked(true);
    EXPECT_EQ(shown(), QStringList({"Printer Settings Reminder|This copy prints in landscape orientation. \r\n"
                                    "Adjust printer settings to landscape orientation.\r\n"}));
}

TEST_F(TaxPrintScreen, PreprintedPaperForA1099ClosesTheNotesAndBlankPaperDoesNot)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_EQ(screen->optPreprinted->toolTip(), QStringLiteral(" All copies will be printed from pre-printed forms. "));
    EXPECT_TRUE(screen->optLaser->toolTip().startsWith(QStringLiteral(" Copy A of 1099s if selected")));
    // Blank paper itself leaves the notes open; with Copy A ticked, clearing it runs its
    // rule, which closes them.
    screen->chkCopies[CopyA]->setChecked(false);
    host.notesOpen = true;
    screen->optLaser->setChecked(true);
    EXPECT_TRUE(host.notesOpen);
    EXPECT_FALSE(screen->chkCopies[CopyA]->isEnabled());
    EXPECT_FALSE(screen->fraAlign->isEnabled());
    screen->optPreprinted->setChecked(true);
    EXPECT_FALSE(host.notesOpen);
    EXPECT_TRUE(screen->chkCopies[CopyA]->isEnabled());
    EXPECT_TRUE(screen->chkContinuation->isHidden());
}

TEST(OrientationChoice, NotesAndReminderFollowTheTickedCopies)
{
    using Notes = OrientationStep::Notes;
    const auto L = PageOrientation::Landscape;
    const auto P = PageOrientation::Portrait;
    struct Case {
        PageOrientation orientation;
        bool health, a, b, c;
        Notes notes;
        const char* caption;
        bool remind;
    };
    const Case cases[] = {
        {L, false, false, true, false, Notes::Close, "", false},   // no 1095 chosen
        {L, true, false, true, true, Notes::Show, "Employee Copy - Landscape Layout Notes", true},
        {L, true, false, false, true, Notes::Show, "Employer Copy - Landscape Layout Notes", true},
        {L, true, true, false, false, Notes::Close, "", false},
        {L, true, false, false, false, Notes::Leave, "", true},
        {P, true, false, true, false, Notes::Show, "Employee Copy - Portrait Layout Notes", false},
    };
    for (const Case& c : cases) {
        const OrientationStep step = ChooseOrientation(c.orientation, c.health, c.a, c.b, c.c);
        EXPECT_EQ(step.notes, c.notes) << c.caption;
        EXPECT_EQ(step.remind, c.remind) << c.caption;
        if (c.notes == Notes::Show) {
            EXPECT_EQ(step.shown.caption, QString::fromUtf8(c.caption));
        }
    }
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, TheW3StatesAreListedAndAStateChoiceFilesAll)
{
    for (const auto& [ln1, ln2] : {std::pair{"CA", "NY"}, std::pair{"NY", "or"}, std::pair{"", "OR"}})
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"STATE_LN1", ln1}, {"STATE_LN2", ln2}});
    host.caption = QStringLiteral("W3");
    host.method1096 = host.methodW3 = QStringLiteral("E");
    auto screen = open();
    screen->cboPayer_Click();
    QStringList states;
    for (int i = 0; i < screen->cboState->count(); ++i)
        states << screen->cboState->itemText(i);
    EXPECT_EQ(states, QStringList({"", "CA", "NY", "OR"}));   // "OR" sorts before "or"
    EXPECT_FALSE(screen->cboState->isHidden());

    screen->cboMethod->setCurrentIndex(screen->cboMethod->findData(QStringLiteral("E")));
    screen->cboState->setCurrentIndex(1);
    screen->cboState_Click();
    EXPECT_EQ(screen->cboMethod->currentText(), QStringLiteral("All"));
    EXPECT_EQ(host.methodW3, QStringLiteral("A"));
    EXPECT_EQ(screen->context(screen->lstPayees).w3State, QStringLiteral("CA"));
}

// The W-3 panel over all filing methods shows the W-2s' sums, no tax withheld as "$0.00",
// and leaves the main window's progress display empty.
TEST_F(TaxPrintScreen, TheW3OfAllMethodsShowsNoTaxAsNoughtDollars)
{
    for (qint64 persId = 1; persId <= 2; ++persId)
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"YEAR", "X"},
                                        {"EFILE", persId == 1 ? "N" : "Y"}, {"VOID", ""}, {"E_NAME", "Zeta"},
                                        {"WAGES", "1000"}, {"FEDTX_WH", ""}});
    host.caption = QStringLiteral("W3");
    auto screen = open();
    host.updates.clear();
    screen->cboMethod->setCurrentIndex(screen->cboMethod->findData(QStringLiteral("A")));
    screen->cboMethod_Click();
    EXPECT_FALSE(screen->fra96Info->isHidden());
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("$2,000.00"));
    EXPECT_EQ(screen->txtFedTax->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(host.updates, QStringList{QString()});
}

// Choosing another W-2C year refills the lists with nothing chosen: the count of the
// lines chosen before goes with them and the analysis line comes back.
TEST_F(TaxPrintScreen, ChoosingAW2cYearDropsTheCountOfTheChosenLines)
{
    exec(QStringLiteral("UPDATE PERSON SET W2C = -1 WHERE PERSID IN (1, 2)"));
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                      {"YEAR", "X"}, {"EE_SSN", "123-45-6781"}, {"EE_LNAME", "Lee1"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 2}, {"ID_CLIENT", "1"}, {"YR_CORR", "2013"},
                                      {"YEAR", "X"}, {"EE_SSN", "123-45-6782"}, {"EE_LNAME", "Lee2"}});
    host.caption = QStringLiteral("W2C");
    auto screen = open();
    screen->show();
    screen->cboPayer_Click();
    const int year2014 = screen->cboYearW2C->findText(QStringLiteral("2014"));
    const int year2013 = screen->cboYearW2C->findText(QStringLiteral("2013"));
    ASSERT_GE(year2014, 0);
    ASSERT_GE(year2013, 0);
    screen->cboYearW2C->setCurrentIndex(year2014);
    screen->cboYearW2C_Click();
    ASSERT_GT(screen->lstPayees->count(), 0);
    screen->lstPayees->item(0)->setSelected(true);
    EXPECT_EQ(screen->lblCount->text(), QStringLiteral("1 payee(s) selected to print."));
    ASSERT_FALSE(screen->lblCount->isHidden());

    screen->cboYearW2C->setCurrentIndex(year2013);
    screen->cboYearW2C_Click();
    EXPECT_TRUE(screen->lstPayees->selectedItems().isEmpty());
    EXPECT_TRUE(screen->lblCount->isHidden());
    EXPECT_FALSE(screen->lblAnalysis->isHidden());
    EXPECT_EQ(screen->selectedCount(), 0);
}

TEST_F(TaxPrintScreen, AW3CYearListsTheStatesOfThatYear)
{
    for (const char* year : {"2014", "2013"})
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", year}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 1}, {"YR_CORR", "2014"}, {"State1", "TX"}, {"State2", "AZ"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 7}, {"PERSID", 2}, {"YR_CORR", "2013"}, {"State1", "NV"}});
    host.caption = QStringLiteral("W3C");
    auto screen = open();
    screen->cboPayer_Click();
    ASSERT_EQ(screen->cboYear->count(), 3);
    EXPECT_EQ(screen->cboYear->itemText(1), QStringLiteral("2013"));
    screen->cboYear->setCurrentIndex(0);
    screen->cboYear_Click();   // the blank year changes nothing
    EXPECT_EQ(screen->cboState3C->count(), 0);
    screen->cboYear->setCurrentIndex(2);
    screen->cboYear_Click();
    QStringList states;
    for (int i = 0; i < screen->cboState3C->count(); ++i)
        states << screen->cboState3C->itemText(i);
    EXPECT_EQ(states, QStringList({"", "TX", "AZ"}));
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, SelectAllTakesTheBatchSizeFromTheTopAndCountsTheLines)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_EQ(screen->lblAnalysis->text(), QStringLiteral("Total payees: 5     Filed: 5     Printed: 0"));
    EXPECT_FALSE(screen->lblAnalysis->isHidden());

    struct Case {
        const char* batch;
        int selected;
    };
    for (const Case& c : {Case{"2", 2}, Case{"20", 5}, Case{"0", 5}, Case{"", 5}, Case{"00", 0}}) {
        SCOPED_TRACE(c.batch);
        screen->txtThreshold->setText(QLatin1String(c.batch));
        screen->cmdSelectAll_Click();
        EXPECT_EQ(screen->lstPayees->selectedItems().size(), c.selected);
        EXPECT_EQ(screen->cmdSelectAll->text(), QStringLiteral("Deselect All Recipients"));
        EXPECT_EQ(screen->lblCount->text(), QString::number(c.selected) + QStringLiteral(" payee(s) selected."));
        // Nothing selected: the analysis line stays in view, the count stays hidden.
        EXPECT_EQ(screen->lblAnalysis->isHidden(), c.selected > 0);
        EXPECT_EQ(screen->lblCount->isHidden(), c.selected == 0);
        EXPECT_TRUE(screen->topListActive());
        screen->cmdSelectAll_Click();
        EXPECT_TRUE(screen->lstPayees->selectedItems().isEmpty());
        EXPECT_EQ(screen->cmdSelectAll->text(), QStringLiteral("Select All Recipients"));
        EXPECT_TRUE(screen->lblCount->isHidden());
    }

    // Clicking lines: one line offers the total box, every line turns the caption.
    screen->lstPayees->item(0)->setSelected(true);
    EXPECT_EQ(screen->lblCount->text(), QStringLiteral("1 payee(s) selected to print."));
    EXPECT_EQ(screen->selectedCount(), 1);
    EXPECT_FALSE(screen->chkTotal->isHidden());
    EXPECT_FALSE(screen->chkSecondForm->isHidden());   // one 1099-MISC on pre-printed 2-up
    for (int row = 1; row < 5; ++row)
        screen->lstPayees->item(row)->setSelected(true);
    EXPECT_EQ(screen->cmdSelectAll->text(), QStringLiteral("Deselect All Recipients"));
    EXPECT_TRUE(screen->chkSecondForm->isHidden());
    screen->chkTotal->setChecked(true);
    EXPECT_TRUE(screen->chkVoid->isChecked());
    const PrintContext job = screen->context(screen->lstPayees);
    EXPECT_EQ(job.totalForm, CheckValue::Ticked);
    EXPECT_EQ(job.voidForms, CheckValue::Ticked);
    EXPECT_EQ(job.returns.size(), 5);
    screen->lstPayees->clearSelection();
    EXPECT_TRUE(screen->chkTotal->isHidden());
    EXPECT_FALSE(screen->chkTotal->isChecked() || screen->chkVoid->isChecked());
}

TEST_F(TaxPrintScreen, WithTheTopListEmptySelectAllWorksInThePrintedList)
{
    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1"));
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    ASSERT_EQ(screen->lstPrinted->count(), 5);
    screen->cmdSelectAll_Click();
    EXPECT_EQ(screen->lstPrinted->selectedItems().size(), 5);
    EXPECT_TRUE(screen->bottomListActive());
    EXPECT_EQ(screen->lblCount->text(), QStringLiteral("5 PRINTED payee(s) selected."));
}

TEST_F(TaxPrintScreen, TheSearchSelectsEveryNameThatHoldsTheText)
{
    exec(QStringLiteral("UPDATE PERSON SET NameList = 'Mc' || NameList WHERE PERSID IN (2, 4)"));
    exec(QStringLiteral("UPDATE PERSON SET NameList = ? WHERE PERSID = 5"), {QStringLiteral("Lée5")});
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->txtSearch->setText(QStringLiteral("mclee"));
    QStringList chosen;
    for (const QListWidgetItem* item : screen->lstPayees->selectedItems())
        chosen << item->text().section(QLatin1Char('\t'), 0, 0).trimmed();
    chosen.sort();
    EXPECT_EQ(chosen, QStringList({"McLee2", "McLee4"}));
    EXPECT_EQ(screen->lblCount->text(), QStringLiteral("2 payee(s) selected to print."));
    // Letters beyond ASCII match in any case too.
    screen->txtSearch->setText(QStringLiteral("ÉE5"));
    ASSERT_EQ(screen->lstPayees->selectedItems().size(), 1);
    EXPECT_EQ(screen->lstPayees->selectedItems().first()->text().trimmed(), QStringLiteral("Lée5"));
    screen->txtSearch->setText(QStringLiteral("  "));
    EXPECT_TRUE(screen->lstPayees->selectedItems().isEmpty());
    screen->txtSearch_GotFocus();
    EXPECT_EQ(screen->txtSearch->text(), QStringLiteral("Search for Recipient"));

    // The sort list refills both lists in its order.
    screen->cboSort->setCurrentIndex(screen->cboSort->findText(QStringLiteral("Last Name")));
    screen->cboSort_Click();
    EXPECT_EQ(screen->lstPayees->count(), 5);
    EXPECT_EQ(screen->lstPayees->item(0)->text().section(QLatin1Char('\t'), 0, 0).trimmed(), QStringLiteral("Lee1"));
}

// Once Select All chose the lines, whatever the payee frame says is selected reads the
// number of lines chosen: the count line, and no caption of the frame speaks of a
// selection beside a number that is another (the batch size, "0" for every line).
TEST_F(TaxPrintScreen, WhatThePayeeFrameSaysIsSelectedIsTheNumberOfLinesChosen)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
    const QString chosen = QString::number(screen->lstPayees->selectedItems().size());
    ASSERT_EQ(chosen, QStringLiteral("5"));
    const auto speaksOfSelection = [](const QString& text) { return text.contains(u"selected", Qt::CaseInsensitive); };
    QStringList readings;
    for (const QLabel* label : screen->fraPayees->findChildren<QLabel*>()) {
        if (label->isVisibleTo(screen.get()) && speaksOfSelection(label->text()))
            readings << label->text().section(u' ', 0, 0);
    }
    for (const QGroupBox* frame : screen->fraPayees->findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(screen.get()) || !speaksOfSelection(frame->title()))
            continue;
        for (const QLineEdit* box : frame->findChildren<QLineEdit*>())
            readings << box->text();
    }
    EXPECT_FALSE(readings.isEmpty());
    EXPECT_EQ(readings, QStringList(readings.size(), chosen));
}

TEST_F(TaxPrintScreen, TheSecondFormAlignmentFollowsTheFormTypeLayoutAndBox)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_FALSE(screen->cboForm2Alignment->isHidden());
    EXPECT_EQ(screen->lbl2ndForm->text(), QStringLiteral("Second Form Align"));
    screen->opt1096->setChecked(true);
    EXPECT_TRUE(screen->cboForm2Alignment->isHidden() || screen->lbl2ndForm->isHidden());
    EXPECT_TRUE(screen->lnSeparate->isHidden());
    screen->opt1096->setChecked(false);
    // Every form type but the 1099-R, 1099-MISC and W-2 names the second and third forms,
    // printed two or three to a sheet.
    for (const auto& [formName, twoUp, caption] : {std::tuple{"1099-INT", true, "2nd && 3rd forms"},
                                                   std::tuple{"1099-G", false, "2nd && 3rd forms"}}) {
        SCOPED_TRACE(formName);
        screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(QLatin1String(formName)));
        screen->cboTaxForm_Click();
        EXPECT_EQ(screen->opt2Up->isChecked(), twoUp);
        EXPECT_EQ(screen->opt3Up->isChecked(), !twoUp);
        EXPECT_FALSE(screen->lbl2ndForm->isHidden());
        EXPECT_EQ(screen->lbl2ndForm->text(), QLatin1String(caption));
    }
    // The doubled ampersand shows as one: the label looks as a plain "2nd & 3rd forms" does.
    QLabel plain(QStringLiteral("2nd & 3rd forms"), screen->lbl2ndForm->parentWidget());
    auto picture = [](QWidget* label) {
        QImage image(QSize(200, 30), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label->resize(image.size());
        label->render(&image);
        return image;
    };
    EXPECT_EQ(picture(screen->lbl2ndForm), picture(&plain));
    EXPECT_TRUE(host.calls.contains(QStringLiteral("test print notice")));

    // On the W-2 the caption follows each layout chosen.
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(QStringLiteral("W-2")));
    screen->cboTaxForm_Click();
    for (const auto& [layout, caption] : {std::pair{screen->opt3Up, "2nd && 3rd forms"},
                                          std::pair{screen->opt2Up, "Second Form Align"}}) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(layout->isEnabled());
        layout->setChecked(true);
        EXPECT_EQ(screen->lbl2ndForm->text(), QString::fromLatin1(caption));
    }
}

TEST_F(TaxPrintScreen, WithoutAPayerAFormChoiceIsUndoneAndTheFramesDisabled)
{
    host.handedOver.reset();
    auto screen = open();
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText(QStringLiteral("1099-DIV")));
    screen->cboTaxForm_Click();
    EXPECT_EQ(screen->cboTaxForm->currentIndex(), -1);
    EXPECT_FALSE(screen->fraCopy->isEnabled() || screen->fraFormat->isEnabled() || screen->fraPrinting->isEnabled());
    EXPECT_TRUE(screen->fraPayees->isHidden());
    EXPECT_TRUE(host.link.isEmpty());
}

// The navigator's form type comes along only with a payer: without one the form list
// asks for a type and no form type is left for the instruction sheets to preselect.
TEST_F(TaxPrintScreen, WithoutAPayerTheHandedOverFormTypeIsLetGo)
{
    host.caption = QStringLiteral("1099MISC");
    auto withPayer = open();
    EXPECT_EQ(withPayer->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
    EXPECT_EQ(host.caption, QStringLiteral("1099MISC"));
    withPayer.reset();

    host.handedOver.reset();
    auto screen = open();
    EXPECT_EQ(screen->cboTaxForm->currentIndex(), -1);
    EXPECT_TRUE(host.caption.isEmpty());
}

// A payer handed over with no form type: the payer's lists are refreshed at once, and
// with no form type the screen says so in place of the lists. Without a payer the
// handed-over form type is not set up, so a payer picked later starts from no type.
TEST_F(TaxPrintScreen, TheLoadRefreshesTheHandedOverPayerAndSetsUpAFormTypeOnlyWithIt)
{
    host.caption.clear();
    auto screen = open();
    screen->show();
    EXPECT_FALSE(screen->lblMessage->isHidden());
    EXPECT_EQ(screen->lblMessage->text(),
              QStringLiteral("No  tax information for this payer!\r\n\r\nPlease select a proper tax form."));
    screen.reset();

    host.caption = QStringLiteral("1099MISC");
    host.handedOver.reset();
    screen = open();
    EXPECT_TRUE(screen->setup().state().formLink.isEmpty());
    screen->cboPayer->setCurrentIndex(screen->cboPayer->findData(7));
    screen->cboPayer_Click();
    EXPECT_TRUE(screen->setup().state().formLink.isEmpty());
    EXPECT_EQ(screen->cboTaxForm->currentIndex(), -1);
}

// The boxes and options that come and go with the paper, the copies and the chosen lines
// never move the lists: a click aimed at a line meets that line.
TEST_F(TaxPrintScreen, TheListsKeepTheirPlaceWhileTheCopyOptionsComeAndGo)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    auto listTops = [&screen] {
        QCoreApplication::processEvents();
        return std::pair{screen->lstPayees->mapTo(screen.get(), QPoint(0, 0)).y(),
                         screen->lstPrinted->mapTo(screen.get(), QPoint(0, 0)).y()};
    };
    const auto before = listTops();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"blank paper", [&] { screen->optLaser->click(); }},
        {"Copy B", [&] { screen->chkCopies[CopyB]->click(); }},
        {"a line chosen", [&] { QTest::mouseClick(screen->lstPayees->viewport(), Qt::LeftButton, {},
                                                  screen->lstPayees->visualItemRect(screen->lstPayees->item(0)).center()); }},
        {"B & 2", [&] { screen->chkB2->click(); }},
        {"pre-printed paper", [&] { screen->optPreprinted->click(); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(listTops(), before) << name;
    }
    EXPECT_FALSE(screen->chkTotal->isHidden());
}

TEST_F(TaxPrintScreen, TheCorrectedBoxShowsTheCorrectedReturnsAsA1096)
{
    exec(QStringLiteral("UPDATE [1099MISC] SET CORRECTED = 'X', RENTS = '10', FEDTX_WH = '1' WHERE PERSID IN (1, 2)"));
    exec(QStringLiteral("UPDATE COMPANY SET CONTACTNAME = 'Kim Lo' WHERE COMPANYID = 7"));
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->opt1096->setChecked(true);
    // Ticking the box copies every payer's contact into its 1096 rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT P_Contact FROM [1096] WHERE COMPFEDID = 7")).toString(),
              QStringLiteral("Kim Lo"));
    screen->chkCorrected->setChecked(true);
    EXPECT_EQ(screen->fra96Info->title(), QStringLiteral("1096 Corrected Info"));
    EXPECT_FALSE(screen->chkEfile->isChecked());   // the correction clears the e-file mark
    EXPECT_TRUE(screen->cboMethod->isHidden());
    EXPECT_EQ(screen->txtCount->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->txtAmt->text(), QStringLiteral("$20.00"));
    EXPECT_EQ(screen->txtFedTax->text(), QStringLiteral("$2.00"));
    EXPECT_TRUE(screen->txtPrinted->isHidden());
    EXPECT_TRUE(screen->Label8->isHidden());
    EXPECT_FALSE(screen->cmdPrint->isEnabled());   // the two corrected returns are still to print
    exec(QStringLiteral("UPDATE [1099MISC] SET PRINTED = -1"));
    screen->cboPayer_Click();
    EXPECT_TRUE(screen->cmdPrint->isEnabled());

    exec(QStringLiteral("UPDATE [1099MISC] SET CORRECTED = ''"));
    screen->cboPayer_Click();
    EXPECT_EQ(screen->lblMessage->text(), QStringLiteral("No 1096 corrected tax information for this payer!"));
    EXPECT_FALSE(screen->cmdPrint->isEnabled() || screen->cmdPreview->isEnabled());
}

TEST_F(TaxPrintScreen, CopyBOfA1099AsksAboutTinMaskingAndCopyCDoesNot)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    EXPECT_FALSE(screen->FraSSN->isHidden());   // the set-up shows the question
    screen->optYes->setChecked(true);
    screen->chkCopies[CopyA]->setChecked(false);
    EXPECT_TRUE(screen->FraSSN->isHidden());
    screen->chkCopies[CopyB]->setChecked(true);
    EXPECT_FALSE(screen->FraSSN->isHidden());
    EXPECT_TRUE(screen->optNo->isChecked());
    EXPECT_FALSE(screen->context(screen->lstPayees).maskRecipientTin);
    screen->optYes->setChecked(true);
    EXPECT_TRUE(screen->context(screen->lstPayees).maskRecipientTin);
    screen->chkCopies[CopyC]->setChecked(true);
    EXPECT_TRUE(screen->FraSSN->isHidden());

    // Blank paper offers "B & 2" in the place of Copy D; it clears the single copies.
    screen->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPoint copyD = screen->chkCopies[CopyD]->pos();
    screen->optLaser->setChecked(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_FALSE(screen->chkB2->isHidden());
    EXPECT_TRUE(screen->chkCopies[CopyD]->isHidden());
    EXPECT_EQ(screen->chkB2->pos(), copyD);
    screen->chkCopies[CopyB]->setChecked(true);
    EXPECT_FALSE(screen->chkPrintInstructions->isHidden());
    screen->chkB2->setChecked(true);
    EXPECT_FALSE(screen->chkCopies[CopyB]->isChecked() || screen->chkCopies[CopyC]->isChecked());
}

// A paper change clears the copies through their click rules: the masking question
// leaves with Copy B, its answer back at "No".
TEST_F(TaxPrintScreen, APaperChangeClearsTheCopiesThroughTheirRules)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    for (QRadioButton* paper : {screen->optLaser, screen->optPreprinted}) {
        SCOPED_TRACE(paper->text().toStdString());
        screen->chkCopies[CopyB]->setChecked(true);
        ASSERT_FALSE(screen->FraSSN->isHidden());
        screen->optYes->setChecked(true);
        paper->setChecked(true);
        for (int copy = 0; copy < CopyCount; ++copy)
            EXPECT_FALSE(screen->chkCopies[copy]->isChecked()) << copy;
        EXPECT_TRUE(screen->FraSSN->isHidden());
        EXPECT_TRUE(screen->optNo->isChecked());
        EXPECT_FALSE(screen->context(screen->lstPayees).maskRecipientTin);
    }
}

// The tips of Down and Up, the lists, the batch size and the instruction box: the first
// movement after a reset only arms them, a movement strictly inside shows the tip and
// starts the timer, and the timer takes every tip away but the instruction box's.
TEST_F(TaxPrintScreen, TheTimedTipsShowOnTheSecondMovementAndTheTimerTakesThemAway)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    auto move = [](QWidget* source, QPoint at) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(source->mapToGlobal(at)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &event);
    };
    const struct {
        QWidget* control;
        QWidget* source;
        const char* tip;
        bool kept;
    } cases[] = {
        {screen->cmdDown, screen->cmdDown, " Move highlighted payee(s) from the top list to the bottom list. ", false},
        {screen->cmdUp, screen->cmdUp, " Move highlighted payee(s) from the bottom list to the top list. ", false},
        {screen->lstPayees, screen->lstPayees->viewport(), " List of payees with forms not yet printed. ", false},
        {screen->lstPrinted, screen->lstPrinted->viewport(), " List of payees with forms already printed. ", false},
        {screen->txtThreshold, screen->txtThreshold, " Number of payee(s) to print at one time. ", false},
        {screen->chkPrintInstructions, screen->chkPrintInstructions,
         " View and print tax instructions for recipient/payee. ", true},
    };
    TimedToolTips& tips = screen->timedTips();
    EXPECT_EQ(tips.timer().interval(), 3600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        c.source->resize(120, 40);
        ASSERT_FALSE(tips.armed());
        move(c.source, {10, 10});
        EXPECT_TRUE(tips.armed());
        EXPECT_TRUE(c.control->toolTip().isEmpty());
        EXPECT_FALSE(tips.timer().isActive());
        move(c.source, {0, 10});   // on the left edge: not inside
        EXPECT_TRUE(c.control->toolTip().isEmpty());
        move(c.source, {10, 10});
        EXPECT_EQ(c.control->toolTip(), QLatin1String(c.tip));
        EXPECT_TRUE(tips.timer().isActive());
        tips.Timer1_Timer();
        EXPECT_FALSE(tips.armed());
        EXPECT_EQ(c.control->toolTip(), c.kept ? QLatin1String(c.tip) : QString());
        tips.Timer1_Timer();   // not armed: nothing changes
        EXPECT_EQ(c.control->toolTip().isEmpty(), !c.kept);
    }
}

TEST(InstructionSheets, TheSheetFollowsTheFormLayoutAndCopies)
{
    struct Case {
        const char* key;
        int layout;
        bool b, c;
        const char* sheet;
        const char* message;
    };
    const Case cases[] = {
        {"1099R", 2, true, true, "1099r-b.pdf", ""},
        {"1099R", 2, false, true, "1099r-c.pdf", ""},
        {"1099R", 2, false, false, "", "Please select Copy B or C to view/print tax instructions for 1099-R."},
        {"W2", 5, false, false, "W2-4vertical.pdf", ""},
        {"W2", 3, false, false, "W2-3up.pdf", ""},
        {"W2", 2, false, true, "w2-c.pdf", ""},
        {"W2", 2, false, false, "", "Please select Copy B or C to view/print tax instructions for W-2."},
        {"W2", 0, true, false, "", ""},
        {"1098T", 3, false, false, "1098t.pdf", ""},
        {"1099MSA", 3, false, false, "1099sa.pdf", ""},
        {"1094B", 0, true, false, "", ""},
        {"W3C", 0, true, false, "", ""},
    };
    for (const Case& c : cases) {
        const InstructionSheet sheet = InstructionSheetFor(QLatin1String(c.key), c.layout, c.b, c.c);
        EXPECT_EQ(sheet.sheet, QLatin1String(c.sheet)) << c.key;
        EXPECT_EQ(sheet.message, QLatin1String(c.message)) << c.key;
    }
}

TEST_F(TaxPrintScreen, TheInstructionSheetAndTheEfileStepsGoThroughTheMainWindow)
{
    host.caption = QStringLiteral("1099R");
    auto screen = open();
    screen->ShowInstructions();
    EXPECT_EQ(shown(), QStringList({"Print Tax Form|Please select Copy B or C to view/print tax instructions for 1099-R."}));
    screen->chkCopies[CopyC]->setChecked(true);
    screen->ShowInstructions();
    EXPECT_TRUE(host.calls.contains(QStringLiteral("sheet 1099r-c.pdf")));

    // The e-file notice shows while its flag is set; the guide leads to the log-in when
    // an account exists.
    exec(QStringLiteral("UPDATE LogFile SET EfileMsg = '0'"));
    host.calls.clear();
    screen->ShowEfileNotice();
    EXPECT_TRUE(host.calls.isEmpty());
    exec(QStringLiteral("UPDATE LogFile SET EfileMsg = '-1'"));
    host.answerEfile = true;
    screen->ShowEfileNotice();
    EXPECT_EQ(host.calls, QStringList({"ask to efile"}));
    EXPECT_TRUE(screen->efileChosen());
    screen->ShowEfileGuide();
    EXPECT_EQ(host.calls.last(), QStringLiteral("guide, account"));
    screen->cmdTestPrint_Click();
    EXPECT_EQ(host.calls.last(), QStringLiteral("test print help"));
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, The1094CommandsLetOnlyUpAndPrintWhileReturnsWait)
{
    for (qint64 persId = 1; persId <= 2; ++persId) {
        exec(QStringLiteral("UPDATE PERSON SET [1095B] = -1 WHERE PERSID = ?"), {persId});
        insertRow(QStringLiteral("1095B"), {{"COMPFEDID", 7}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"FINISHED", -1},
                                            {"PRINTED", -1}, {"YEAR", persId == 1 ? "94" : "B94"}, {"CORRECTED", ""}});
    }
    host.caption = QStringLiteral("1094B");
    auto screen = open();
    ASSERT_EQ(screen->lstPayees->count(), 1);
    ASSERT_EQ(screen->lstPrinted->count(), 1);
    EXPECT_TRUE(screen->cmdPrint->isEnabled() && screen->cmdPreview->isEnabled());
    EXPECT_TRUE(screen->cmdUp->isEnabled() && screen->cmdSelectAll->isEnabled());
    EXPECT_FALSE(screen->cmdDown->isEnabled());
    screen->lstPayees->item(0)->setSelected(true);
    EXPECT_FALSE(screen->cmdDown->isEnabled());
    EXPECT_TRUE(screen->topListActive());

    // Every refresh forgets which list was worked in.
    screen->cboPayer_Click();
    EXPECT_FALSE(screen->topListActive() || screen->bottomListActive());
}

} // namespace

namespace {

TEST_F(TaxPrintScreen, AnUnreadableEfileFlagIsToldAndPrintingGoesOn)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    exec(QStringLiteral("DELETE FROM LogFile"));
    screen->setEfileChosen(true);
    screen->ShowEfileNotice();
    EXPECT_EQ(shown(), QStringList({"|3021: No current record."}));
    EXPECT_FALSE(screen->efileChosen());
    EXPECT_FALSE(host.calls.contains(QStringLiteral("ask to efile")));
}

} // namespace


namespace {

// A payer without returns of the form hides the lists, the alignment and the test-print
// command; the screen keeps its size and every other box its place, so choosing payers in
// turn moves nothing under the mouse.
TEST_F(TaxPrintScreen, APayerWithoutReturnsOfTheFormMovesNothing)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    auto places = [&screen] {
        QCoreApplication::processEvents();
        QList<QRect> rects;
        for (QWidget* control : std::initializer_list<QWidget*>{screen->fraFormat, screen->fraPrinting, screen->fraCopy,
                                                                screen->fraAlign, screen->cmdPreview, screen->cmdPrint,
                                                                screen->cmdHelp, screen->cmdExit})
            rects << QRect(control->mapTo(screen.get(), QPoint(0, 0)), control->size());
        return std::pair{screen->size(), rects};
    };
    ASSERT_EQ(screen->payerKey(), 7);
    const auto withReturns = places();
    for (const qint64 payer : {3, 7, 3}) {
        SCOPED_TRACE(payer);
        screen->cboPayer->setCurrentIndex(screen->cboPayer->findData(payer));
        screen->cboPayer_Click();
        EXPECT_EQ(screen->lblMessage->isHidden(), payer == 7);
        EXPECT_EQ(screen->fraPayees->isHidden(), payer == 3);
        EXPECT_EQ(places(), withReturns);
    }
    // The message stands where the lists stood.
    const QPoint listsPlace = screen->fraPayees->mapTo(screen.get(), QPoint(0, 0));
    EXPECT_EQ(screen->lblMessage->mapTo(screen.get(), QPoint(0, 0)), listsPlace);
    // And so do the 1096 totals.
    screen->cboPayer->setCurrentIndex(screen->cboPayer->findData(7));
    screen->cboPayer_Click();
    screen->opt1096->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_FALSE(screen->fra96Info->isHidden());
    EXPECT_EQ(screen->fra96Info->mapTo(screen.get(), QPoint(0, 0)), listsPlace);
    EXPECT_EQ(screen->size(), withReturns.first);
}

} // namespace

namespace {

// Payer 3 with 20,000 1099-MISC returns waiting to be printed, recipient i named
// "Lee<i> Odd" or "Lee<i> Even" with a TIN that lists him i-th, stored in one
// transaction; the screen opened on them and shown.
class TaxPrintScreenOfManyLines : public TaxPrintScreen {
protected:
    static constexpr int kLines = 20000;

    void SetUp() override
    {
        TaxPrintScreen::SetUp();
        Transaction tx(db);
        SqlStatement person = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, LNAME, NameList, [1099MISC]) "
                                             "VALUES (3, ?, ?, ?, ?, -1)"));
        SqlStatement form = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, CORRECTED, "
                                             "EFILE, VOID) VALUES (3, ?, '1', -1, '', 'N', '')"));
        for (int i = 1; i <= kLines; ++i) {
            const QString digits = QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0'));
            const QString tin = digits.left(3) + u'-' + digits.mid(3, 2) + u'-' + digits.right(4);
            const QString name = QStringLiteral("Lee%1 %2").arg(i).arg(i % 2 == 1 ? QStringLiteral("Odd") : QStringLiteral("Even"));
            person.Reset();
            person.Bind({i, tin, name, name});
            person.Run();
            form.Reset();
            form.Bind({i});
            form.Run();
        }
        person.Finalize();
        form.Finalize();
        tx.commit();
        host.caption = QStringLiteral("1099MISC");
        host.handedOver = 3;
        screen = open();
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        list = screen->lstPayees;
        ASSERT_EQ(list->count(), kLines);
    }

    // The rows Qt's own list says are selected, ascending.
    std::vector<int> selectedRows() const
    {
        std::vector<int> rows;
        for (const QListWidgetItem* item : list->selectedItems())
            rows.push_back(list->row(item));
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The recipients of the returns the commands take, in the list's order; recipient i
    // stands on row i - 1.
    std::vector<qint64> chosenRecipients() const
    {
        std::vector<qint64> recipients;
        for (const PrintReturnKey& key : screen->context(list).returns) {
            EXPECT_EQ(key.idClient, QStringLiteral("1"));
            recipients.push_back(key.persId);
        }
        return recipients;
    }
    static std::vector<qint64> recipientsOn(const std::vector<int>& rows)
    {
        std::vector<qint64> recipients;
        for (int row : rows)
            recipients.push_back(row + 1);
        return recipients;
    }
    static std::vector<int> firstRows(int count)
    {
        std::vector<int> rows(static_cast<size_t>(count));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    std::unique_ptr<frmTaxPrint> screen;
    QListWidget* list = nullptr;
};

// Select All chooses its batch from the top a few thousand lines at a time: one change of
// the selection per step, however many lines (line by line, each change was compared with
// every line chosen before it). The count drawn while it runs reads the lines chosen by
// then; the count at the end, and the returns Preview, Print and Down take, are the lines
// chosen.
TEST_F(TaxPrintScreenOfManyLines, SelectAllChoosesItsBatchInAFewChangesAndCountsEveryLine)
{
    QSignalSpy changes(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    struct Drawn {
        QString text;
        qsizetype selected;
    };
    QList<Drawn> drawn;
    PaintWatch watch(*screen->lblCount, [&] { drawn.append({screen->lblCount->text(), list->selectedItems().size()}); });
    struct Case {
        const char* batch;
        int selected;
    };
    for (const Case& c : {Case{"0", kLines}, Case{"12345", 12345}, Case{"", kLines}, Case{"30000", kLines}}) {
        SCOPED_TRACE(c.batch);
        screen->txtThreshold->setText(QLatin1String(c.batch));
        changes.clear();
        drawn.clear();
        QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
        EXPECT_EQ(changes.count(), (c.selected + kSelectionStep - 1) / kSelectionStep);
        const std::vector<int> rows = selectedRows();
        EXPECT_EQ(rows, firstRows(c.selected));
        EXPECT_EQ(screen->lblCount->text(), QString::number(c.selected) + QStringLiteral(" payee(s) selected."));
        EXPECT_EQ(screen->selectedCount(), c.selected);
        EXPECT_EQ(chosenRecipients(), recipientsOn(rows));
        // The running count: drawn at once after the first step, each time reading the
        // lines selected as it was drawn.
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn.first().text, QString::number(kSelectionStep) + QStringLiteral(" payee(s) selected."));
        for (const Drawn& d : drawn) {
            EXPECT_EQ(d.text, QString::number(d.selected) + QStringLiteral(" payee(s) selected."));
            EXPECT_LT(d.selected, c.selected);
        }

        changes.clear();
        QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
        EXPECT_EQ(changes.count(), 1);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_TRUE(chosenRecipients().empty());
    }
}

// The search selects every line that holds the text, in any case, in one change of the
// selection however its matches lie in the list; the last match is current. The count
// and the returns the commands take are the lines matched, and a click on one of them
// takes that line out of both.
TEST_F(TaxPrintScreenOfManyLines, TheSearchSelectsEveryMatchInOneChange)
{
    QSignalSpy changes(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    const auto holding = [this](const QString& text) {
        std::vector<int> rows;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().contains(text, Qt::CaseInsensitive))
                rows.push_back(row);
        }
        return rows;
    };
    // Typed into the box: entering it selects its prompt, and the letter replaces it.
    screen->activateWindow();
    screen->txtSearch->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QTest::keyClick(screen->txtSearch, 'e');
    ASSERT_EQ(screen->txtSearch->text(), QStringLiteral("e"));
    EXPECT_EQ(changes.count(), 1);
    // Then other texts, each as a paste puts it: one search each.
    // Every line; every other line; lines here and there; two runs of lines.
    for (const QString& text :
         {QStringLiteral("e"), QStringLiteral("oDD"), QStringLiteral("7"), QStringLiteral("LEE1999")}) {
        SCOPED_TRACE(text.toStdString());
        if (text != screen->txtSearch->text()) {
            changes.clear();
            screen->txtSearch->setText(text);
            EXPECT_EQ(changes.count(), 1);
        }
        const std::vector<int> expected = holding(text);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(selectedRows(), expected);
        EXPECT_EQ(list->currentRow(), expected.back());
        EXPECT_EQ(screen->lblCount->text(), QString::number(expected.size()) + QStringLiteral(" payee(s) selected to print."));
        EXPECT_EQ(screen->selectedCount(), qint64(expected.size()));
        EXPECT_EQ(chosenRecipients(), recipientsOn(expected));
    }

    // Every line matched; a click on a line in view takes it out.
    screen->txtSearch->setText(QStringLiteral("e"));
    const QModelIndex clicked = list->indexAt(QPoint(4, 4));
    ASSERT_TRUE(clicked.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(clicked).center());
    std::vector<int> rest = firstRows(kLines);
    rest.erase(rest.begin() + clicked.row());
    EXPECT_EQ(selectedRows(), rest);
    EXPECT_EQ(screen->lblCount->text(), QString::number(kLines - 1) + QStringLiteral(" payee(s) selected to print."));
    EXPECT_EQ(screen->selectedCount(), kLines - 1);
    EXPECT_EQ(chosenRecipients(), recipientsOn(rest));

    // Lines clicked from the bottom up are taken in the list's order.
    screen->txtSearch->setText(QStringLiteral(" "));
    ASSERT_TRUE(list->selectedItems().isEmpty());
    list->scrollToTop();
    for (int row : {3, 1})
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(screen->lblCount->text(), QStringLiteral("2 payee(s) selected to print."));
    EXPECT_EQ(chosenRecipients(), recipientsOn({1, 3}));
}

} // namespace

namespace {

// The W-2 chosen after the 1095-C: the health form's set-up disabled the layouts; the
// choice from the list enables them again before the W-2's set-up, which offers all
// four with 2-up chosen. Pre-printed paper, unchosen by the 1095-C, is chosen again,
// and choosing it unticks every copy, Copy A included.
TEST_F(TaxPrintScreen, TheW2ChosenAfterThe1095COffersItsLayouts)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    for (const char* key : {"1095C", "W2"}) {
        screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findData(QLatin1String(key)));
        screen->cboTaxForm_Click();
    }
    ASSERT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("W-2"));
    for (QRadioButton* layout : {screen->opt2Up, screen->opt3Up, screen->opt4Horiz, screen->opt4Vert})
        EXPECT_TRUE(layout->isEnabled()) << layout->objectName().toStdString();
    EXPECT_TRUE(screen->opt2Up->isChecked());
    EXPECT_TRUE(screen->optPreprinted->isChecked());
    EXPECT_FALSE(screen->chkCopies[CopyA]->isChecked());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isEnabled());
    EXPECT_EQ(screen->chkCopies[CopyA]->text(), QStringLiteral("Copy A"));

    // Back on the 1095-C the layouts are closed again.
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findData(QStringLiteral("1095C")));
    screen->cboTaxForm_Click();
    for (QRadioButton* layout : {screen->opt2Up, screen->opt3Up, screen->opt4Horiz, screen->opt4Vert})
        EXPECT_FALSE(layout->isEnabled()) << layout->objectName().toStdString();
}

// The Select All button is as wide with either caption: the screen keeps its size and
// the controls beside the button stay under the pointer.
TEST_F(TaxPrintScreen, TheScreenKeepsItsWidthWhenSelectAllTurnsToDeselectAll)
{
    host.caption = QStringLiteral("1099MISC");
    auto screen = open();
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QCoreApplication::processEvents();
    const QSize before = screen->size();
    const QRect button = screen->cmdSelectAll->geometry();
    const QRect batch = screen->fraThreshold->geometry();
    QTest::mouseClick(screen->cmdSelectAll, Qt::LeftButton);
    ASSERT_EQ(screen->cmdSelectAll->text(), QStringLiteral("Deselect All Recipients"));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->size(), before);
    EXPECT_EQ(screen->cmdSelectAll->geometry(), button);
    EXPECT_EQ(screen->fraThreshold->geometry(), batch);
    EXPECT_GE(screen->cmdSelectAll->width(),
              screen->cmdSelectAll->fontMetrics().horizontalAdvance(screen->cmdSelectAll->text()));
}

} // namespace
