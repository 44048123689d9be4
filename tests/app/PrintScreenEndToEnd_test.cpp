// "Print Tax Forms" from the main window: the real main window, navigator panel and
// print screen over a payer's finished 1099-MISC returns.

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWindow>
#include <QLineEdit>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"
#include "NavigatorGlobals.h"
#include "NavigatorScreens.h"
#include "PayerRecord.h"
#include "EfileLoginFlags.h"
#include "EfileScreens.h"
#include "SummaryProcedureTable.h"
#include "frmEfileMsg.h"
#include "frmACAprintMsg.h"
#include "frmDataList.h"
#include "frmTaxPrint.h"
#include "modCompany.h"

namespace {

class PrintScreenEndToEnd : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
        openDataFile();
        for (const auto& [number, name, tin] : {std::tuple{"1", "Acme Supply", "36-1234567"},
                                                std::tuple{"2", "Beta Tools", "36-7654321"}}) {
            PayerRecord payer;
            payer.lblCo = QLatin1String(number);
            payer.txtCoName = QLatin1String(name);
            payer.optEIN = true;
            payer.txtTIN = QLatin1String(tin);
            payer.txtAddress1 = QStringLiteral("1 Main St");
            payer.txtCity = QStringLiteral("Springfield");
            payer.cboState = QStringLiteral("IL");
            payer.txtZip = QStringLiteral("62704");
            payer.lblCountryCode = QStringLiteral("US");
            payer.lblCountryName = QStringLiteral("UNITED STATES");
            payer.txtPhone = QStringLiteral("(217) 555-0100");
            payer.txtContactName = QStringLiteral("Dana");
            ASSERT_TRUE(AddNewPayer(db, prompter, payer));
        }
        for (int persId = 1; persId <= 4; ++persId) {
            const QString tin = QStringLiteral("212-34-567%1").arg(persId);
            exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, LNAME, FNAME, [1099MISC]) "
                                "VALUES (2, ?, ?, 'Lee', 'Ann', -1)"),
                 {persId, tin});
            exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, EFILE, VOID, "
                                "CORRECTED, FINISHED) VALUES (2, ?, '1', ?, 'N', '', '', -1)"),
                 {persId, tin});
        }
        prompter.shown.clear();
    }

    void load()
    {
        db.CloseDB();
        window = std::make_unique<frmMain>(
            MainWindowServices{db, prompter, settings, drives, printers, shell, workspace}, programFolder());
        window->setProcesses(processes);
        window->setFileChooser(files);
        QSignalSpy activated(window.get(), &frmMain::firstActivationFinished);
        ASSERT_EQ(window->Form_Load(), frmMain::LoadOutcome::Loaded);
        if (!window->firstActivationDone()) {
            ASSERT_TRUE(activated.wait(10000));
        }
        settle();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(eventually([&] { return window->isActiveWindow(); }));
        settle();
    }

    // The 1099-MISC screen with Beta Tools chosen in the navigator, then "Print Tax Forms".
    void openPrintScreenOfBeta()
    {
        load();
        window->menuItem(QStringLiteral("mnu1099MISC"))->trigger();
        settle();
        frmDataList* panel = workspace.DataList();
        ASSERT_NE(panel, nullptr);
        const int beta = panel->cboCompany->findText(QStringLiteral("Beta Tools"), Qt::MatchContains);
        ASSERT_GE(beta, 0);
        panel->cboCompany->setCurrentIndex(beta);
        Q_EMIT panel->cboCompany->activated(beta);
        settle();
        window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
        settle();
    }

    // The why-e-file notice flagged, and answered with its E-File command when it comes;
    // shownModally names the windows shown modally, in their order.
    void answerEfilePromptWithEfile()
    {
        window->efileServices().runModal = [this](QDialog& dialog) {
            shownModally.append(dialog.objectName());
            if (auto* prompt = qobject_cast<frmEfileMsg*>(&dialog))
                prompt->cmdEfile_Click();
        };
        exec(QStringLiteral("UPDATE LogFile SET EfileMsg = '-1'"));
    }

    SummaryProcedureTable summaries;
    NavigatorScreens workspace{db, prompter, summaries};
    QStringList shownModally;
};

TEST_F(PrintScreenEndToEnd, TheNavigatorsPayerAndFormOpenThePrintScreen)
{
    openPrintScreenOfBeta();
    auto* screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->payerKey(), 2);
    EXPECT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
    EXPECT_TRUE(screen->opt2Up->isChecked());
    EXPECT_TRUE(screen->optPreprinted->isChecked());
    EXPECT_TRUE(screen->chkCopies[CopyA]->isChecked());
    EXPECT_EQ(screen->lstPayees->count(), 4);

    for (int row : {0, 1, 3})
        screen->lstPayees->item(row)->setSelected(true);
    screen->cmdDown_Click();
    EXPECT_EQ(screen->lstPrinted->count(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE PRINTED <> 0")), QVariant(3));

    // Closed, the screen leaves the main window's Find to the navigator again.
    EXPECT_TRUE(gPrintFromForm);
    workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
    settle();
    EXPECT_EQ(window->findChild<frmTaxPrint*>(), nullptr);
    EXPECT_FALSE(gPrintFromForm);
    EXPECT_EQ(window->txtCompIndex->text(), QStringLiteral("-1"));
}

// The Close button closes the print screen and its frame in the workspace.
TEST_F(PrintScreenEndToEnd, CloseTakesThePrintScreensFrameAway)
{
    openPrintScreenOfBeta();
    QPointer<frmTaxPrint> screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    QPointer<QMdiSubWindow> frame(qobject_cast<QMdiSubWindow*>(screen->parentWidget()));
    ASSERT_FALSE(frame.isNull());
    QTest::mouseClick(screen->cmdExit, Qt::LeftButton);
    settle();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(frame.isNull());
    EXPECT_FALSE(gPrintFromForm);
    EXPECT_EQ(window->txtCompIndex->text(), QStringLiteral("-1"));
}

// The form type handed over is set up with the payer handed over beside it.
TEST_F(PrintScreenEndToEnd, TheSheetsAndTheEfileStepsOpenTheMainWindowsWindows)
{
    openPrintScreenOfBeta();
    QPointer<frmTaxPrint> screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);

    screen->chkCopies[CopyB]->setChecked(true);
    screen->ShowInstructions();
    ASSERT_FALSE(shell.opened.isEmpty());
    EXPECT_TRUE(shell.opened.last().endsWith(QStringLiteral("Instructions/1099misc.pdf")));

    // The why-e-file prompt, answered with its E-File command.
    answerEfilePromptWithEfile();
    screen->ShowEfileNotice();
    EXPECT_TRUE(screen->efileChosen());

    // No account yet: the guide closes the print screen and leads to the account set-up
    // of the service set up.
    exec(QStringLiteral("DELETE FROM EfileAccount"));
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("BaseAddress"), QStringLiteral("https://svc.example.com"));
    screen->ShowEfileGuide();
    settle();
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(shownModally.last(), QStringLiteral("frmEfileAccount"));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("frmEfileGuide")), nullptr);
    CloseEfileGuide(window.get());
}

// Print of a Copy A with the why-e-file notice answered E-File: the guide closes the
// print screen in the middle of its command, which ends there; nothing is printed.
TEST_F(PrintScreenEndToEnd, APrintThatTakesTheEfileRouteEndsWithThePrintScreenGone)
{
    openPrintScreenOfBeta();
    QPointer<frmTaxPrint> screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->chkCopies[CopyA]->isChecked());
    answerEfilePromptWithEfile();
    exec(QStringLiteral("DELETE FROM EfileAccount"));
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("BaseAddress"), QStringLiteral("https://svc.example.com"));

    QListWidget* list = screen->lstPayees;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();
    QTest::mouseClick(screen->cmdPrint, Qt::LeftButton);
    settle();

    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(shownModally.contains(QStringLiteral("frmEfileAccount"))) << shownModally.join(QLatin1Char(' ')).toStdString();
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("frmEfileGuide")), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM [1099MISC] WHERE PRINTED <> 0")), QVariant(0));
    CloseEfileGuide(window.get());
}

// The 1095 layout notes: the print screen's orientation choice shows the one notes
// window beside it with the texts of the copy ticked there; Copy A and unloading the
// print screen close it.
TEST_F(PrintScreenEndToEnd, TheOrientationOfA1095ShowsTheLayoutNotesBesideThePrintScreen)
{
    openPrintScreenOfBeta();
    QPointer<frmTaxPrint> screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->payerKey(), 2);
    const int health = screen->cboTaxForm->findText(QStringLiteral("1095-C"));
    ASSERT_GE(health, 0);
    screen->cboTaxForm->setCurrentIndex(health);
    Q_EMIT screen->cboTaxForm->activated(health);
    settle();

    auto notesWindows = [] {
        QList<frmACAprintMsg*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* notes = qobject_cast<frmACAprintMsg*>(widget))
                found.append(notes);
        }
        return found;
    };
    screen->chkCopies[CopyC]->setChecked(true);
    screen->optLandscape->setChecked(true);
    settle();
    ASSERT_EQ(notesWindows().size(), 1);
    QPointer<frmACAprintMsg> notes = notesWindows().first();
    EXPECT_TRUE(notes->isVisible());
    // A tool window of the main window, which the window manager keeps above it.
    EXPECT_EQ(notes->parentWidget(), window.get());
    EXPECT_EQ(notes->windowType(), Qt::Tool);
    ASSERT_NE(notes->windowHandle(), nullptr);
    EXPECT_EQ(notes->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(notes->windowTitle(), QStringLiteral("Employer Copy - Landscape Layout Notes"));
    EXPECT_EQ(notes->lblLandscape->text(), frmACAprintMsg::LandscapeText(false, true));

    // Shown again for the portrait layout: the same window, the texts of Copy C.
    screen->optPortrait->setChecked(true);
    settle();
    ASSERT_EQ(notesWindows().size(), 1);
    EXPECT_EQ(notesWindows().first(), notes.data());
    EXPECT_EQ(notes->windowTitle(), QStringLiteral("Employer Copy - Portrait Layout Notes"));
    EXPECT_FALSE(notes->picPortrait->isHidden());
    EXPECT_EQ(notes->lblPortrait->text(), frmACAprintMsg::PortraitText(false, true));

    screen->chkCopies[CopyA]->setChecked(true);
    settle();
    EXPECT_FALSE(notes->isVisible());

    screen->chkCopies[CopyB]->setChecked(true);
    screen->optLandscape->setChecked(true);
    settle();
    EXPECT_TRUE(notes->isVisible());
    workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
    settle();
    EXPECT_TRUE(notes.isNull() || !notes->isVisible());
}

// On a 1366 x 768 screen the print screen opens, with no payer chosen, at the size its
// contents need once a payer and a form type bring the lists, the copy options and the
// alignment in: it keeps that size when they come, inside the workspace. The copy frame keeps its
// width as boxes come and go, so Copy C stays under the mouse after Copy B brings the
// instruction box, and a maximised screen keeps its boxes at the top left.
TEST_F(PrintScreenEndToEnd, ThePrintScreenOpensAtTheSizeOfItsContentsInsideTheWorkspace)
{
    load();
    window->showNormal();
    window->resize(1366, 740);
    settle();
    window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
    settle();
    auto* screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(screen->payerKey());
    const QSize opened = frame->size();

    const int beta = screen->cboPayer->findText(QStringLiteral("Beta Tools"), Qt::MatchContains);
    ASSERT_GE(beta, 0);
    screen->cboPayer->setCurrentIndex(beta);
    Q_EMIT screen->cboPayer->activated(beta);
    settle();
    const int misc = screen->cboTaxForm->findText(QStringLiteral("1099-MISC"));
    ASSERT_GE(misc, 0);
    screen->cboTaxForm->setCurrentIndex(misc);
    Q_EMIT screen->cboTaxForm->activated(misc);
    settle();
    ASSERT_EQ(screen->lstPayees->count(), 4);

    const QRect workspace = window->MDIClient->viewport()->rect();
    EXPECT_EQ(frame->size(), opened);
    EXPECT_TRUE(workspace.contains(frame->geometry()))
        << frame->width() << "x" << frame->height() << " at " << frame->x() << "," << frame->y() << " in "
        << workspace.width() << "x" << workspace.height();
    // Nothing squeezed below what it needs: the page of boxes is as wide as its contents
    // want, with no scrolling sideways (a page higher than the workspace scrolls down).
    auto* page = screen->findChild<QWidget*>(QStringLiteral("printPage"));
    auto* scroll = screen->findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(page->width(), page->layout()->totalSizeHint().width());
    EXPECT_GE(page->height(), page->layout()->totalMinimumSize().height());
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    for (QWidget* control : {static_cast<QWidget*>(screen->lstPayees), static_cast<QWidget*>(screen->lstPrinted),
                             static_cast<QWidget*>(screen->cmdDown), static_cast<QWidget*>(screen->cmdUp),
                             static_cast<QWidget*>(screen->opt2Up), static_cast<QWidget*>(screen->opt4Horiz)})
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->metaObject()->className();
    EXPECT_GE(screen->lstPayees->width(), 300);

    screen->optLaser->setChecked(true);
    settle();
    const QPoint copyC = screen->chkCopies[CopyC]->mapTo(screen, QPoint(0, 0));
    screen->chkCopies[CopyB]->setChecked(true);
    settle();
    ASSERT_FALSE(screen->chkPrintInstructions->isHidden());
    EXPECT_EQ(screen->chkCopies[CopyC]->mapTo(screen, QPoint(0, 0)), copyC);
    EXPECT_TRUE(workspace.contains(frame->geometry()));

    frame->showMaximized();
    settle();
    const QRect copies(screen->fraCopy->mapTo(screen, QPoint(0, 0)), screen->fraCopy->size());
    EXPECT_LE(copies.right(), page->layout()->totalSizeHint().width());

}

// Coming back to the print screen from another window of the workspace runs its
// activation steps again: the form link and the commands are derived anew from its
// controls, and the main window's Find is the print screen's again.
TEST_F(PrintScreenEndToEnd, ComingBackToThePrintScreenDerivesItsLinkAndCommandsAgain)
{
    openPrintScreenOfBeta();
    auto* screen = window->findChild<frmTaxPrint*>();
    ASSERT_NE(screen, nullptr);
    activateInWorkspace(screen);
    ASSERT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("1099-MISC"));
    ASSERT_TRUE(screen->cmdSelectAll->isEnabled());

    // Another window of the workspace takes over and leaves other values behind.
    auto* other = window->MDIClient->addSubWindow(new QWidget);
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    activateInWorkspace(other->widget());
    gFormLink = QStringLiteral("W2");
    gPrintFromForm = false;
    gPayerChosen = true;
    screen->cmdSelectAll->setEnabled(false);

    activateInWorkspace(screen);
    EXPECT_EQ(gFormLink, QStringLiteral("1099MISC"));
    EXPECT_TRUE(gPrintFromForm);
    EXPECT_FALSE(gPayerChosen);
    EXPECT_TRUE(screen->cmdSelectAll->isEnabled());
}

} // namespace
