// The main window's Payers & Recipients, E-File and Reports items, and the E-File
// items' states from the stored e-file account.

#include "frmMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <exception>

#include "DBObj.h"
#include "EfileLoginFlags.h"
#include "EfileMenuStates.h"
#include "EfilePasswordRule.h"
#include "EfileScreens.h"
#include "FormSweep.h"
#include "GuidanceWindows.h"
#include "WorkspaceScreens.h"
#include "frmTutorial.h"
#include "MainScreenHost.h"
#include "TableBuilders.h"
#include "frmPayeesErr.h"
#include "frmPrintCriteria.h"
#include "PreviewReportOutput.h"
#include "ProgramOwnFiles.h"
#include "ReportEngine.h"
#include "HTMLHelp.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"
#include <QLineEdit>
#include "TwipsGeometry.h"
#include "frmRollOverMsg.h"

// The account state comes from the repair, which is handed an event pass to run while it works.
// Without a state, or with the data file closed by then, the items keep the states they have.
void frmMain::RefreshEfileMenus()
{
    const std::optional<EfileAccountState> state = RepairEfileAccounts(m_services.db, [this] { processEvents(); });
    // Read before a command closed the file in an event pass of the repair: the closed
    // state's items stay as they are.
    if (!state || !m_services.db.IsReady())
        return;
    for (const EfileMenuState& item : EfileMenuStates(*state)) {
        // A control name with no menu item behind it is passed over.
        if (QAction* action = menuItem(item.Control))
            action->setEnabled(item.Enabled);
    }
}

// ---- Payers & Recipients, Reports ----------------------------------------------------

void frmMain::mnuMasterFiles_Click()
{
    // False means that an unsaved-data answer kept a screen open and that nothing was closed, so
    // the command stops with the workspace unchanged. The other commands that begin with this test
    // rely on the same rule.
    if (!UnloadChildForms())
        return;
    m_screenHost->ShowMasterPayers();
    m_guidance->turnTutorialTo(1);
}

void frmMain::mnuPayeeErr_Click()
{
    if (!UnloadChildForms())
        return;
    // The viewer calls this for a report file. Engine and output are built for that one call, and
    // the answer is true only when at least one page was produced: 0 pages gives false.
    auto preview = [this](const QString& fileName) {
        ReportEngine engine(m_services.db, m_services.prompter);
        PreviewReportOutput output(this, QStringLiteral("Preview"));
        output.dataFile = m_services.db.GetDBName();
        output.ownFiles = ProgramOwnFiles(m_programFolder);
        output.prompter = &m_services.prompter;
        return engine.PreviewReport(fileName, output).pages > 0;
    };
    auto* viewer = new frmPayeesErr(m_services.db, m_services.prompter, this, [this] { unloadForImportErrors(); },
                                    preview);
    // The load has to come before addSubWindow: it places the viewer as a window on the screen,
    // and that position is turned into workspace coordinates below.
    viewer->Form_Load();
    // Its load centred it over the main window; it keeps that place in the workspace.
    const QPoint place = MDIClient->viewport()->mapFromGlobal(viewer->pos());
    QMdiSubWindow* subWindow = MDIClient->addSubWindow(viewer);
    // The frame deletes itself when closed and, being the viewer's parent, takes the viewer along;
    // the connection below covers the other direction.
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the viewer takes its frame along.
    connect(viewer, &QObject::destroyed, subWindow, &QMdiSubWindow::close);
    // A place left of or above the workspace is pulled to its edge, so the title bar stays
    // reachable: (-40, 120) becomes (0, 120).
    subWindow->move(std::max(0, place.x()), std::max(0, place.y()));
    subWindow->show();
}

// The viewer itself calls this through the callback given to it, so its own name has to be in the
// keep list or it would close while still at work.
void frmMain::unloadForImportErrors()
{
    const QStringList keep = {QStringLiteral("frmMain"), QStringLiteral("frmPayeesErr"),
                              QStringLiteral("frmBackground"), QStringLiteral("frmTutorial"),
                              QStringLiteral("frmQuickHelp")};
    const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
    for (QMdiSubWindow* subWindow : subWindows) {
        // A frame without a widget is closed as well, and testing for it first keeps objectName()
        // from being called on null.
        if (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName()))
            subWindow->close();
    }
    CloseOtherForms(keep);
    m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
}

void frmMain::mnuPayerInfo_Click()
{
    if (!UnloadChildForms())
        return;
    // The hooks are the screen's way back to this window. They have to be filled before the screen
    // is built, because they are moved into it.
    frmPrintCriteria::Hooks hooks;
    hooks.showHelp = [this] { ShowHelpTopic(HelpTopics::Reports, m_services.prompter, *m_helpBrowser); };
    hooks.setCompIndex = [this](int position) { txtCompIndex->setText(QString::number(position)); };
    hooks.unloadOtherChildForms = [this] {
        const QStringList keep = {QStringLiteral("frmPrintCriteria"), QStringLiteral("frmBackground"),
                                  QStringLiteral("frmTutorial"), QStringLiteral("frmQuickHelp"), QStringLiteral("frmMain")};
        for (QMdiSubWindow* subWindow : MDIClient->subWindowList()) {
            // Here an empty frame is left alone, unlike in unloadForImportErrors, where it is
            // closed.
            if (subWindow->widget() && !keep.contains(subWindow->widget()->objectName()))
                subWindow->close();
        }
        CloseOtherForms(keep);
    };
    // The size is measured when the hook is called, so it follows a resized window. A twip is
    // 1/1440 inch: at 96 dots per inch a pixel is 15 twips, and a width of 1000 pixels is 15000.
    hooks.mainWindowTwips = [this] { return QSize(int(PixelsToTwipsX(*this, width())), int(PixelsToTwipsY(*this, height()))); };
    auto* criteria = new frmPrintCriteria(m_services.db, m_services.prompter, this, std::move(hooks));
    const QPoint place = MDIClient->viewport()->mapFromGlobal(criteria->pos());
    QMdiSubWindow* subWindow = MDIClient->addSubWindow(criteria);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(criteria, &QObject::destroyed, subWindow, &QMdiSubWindow::close);
    // Closing the screen has to delete it, since the frame closes on its destroyed signal; a
    // screen that was merely hidden would leave an empty frame behind.
    criteria->setAttribute(Qt::WA_DeleteOnClose);
    subWindow->move(std::max(0, place.x()), std::max(0, place.y()));
    subWindow->show();
    m_guidance->turnTutorialTo(0);
}

// ---- E-File ---------------------------------------------------------------------------

bool frmMain::closeChildWindowsForEfile()
{
    // All questions are asked before anything closes, so false leaves the workspace whole and the
    // callers stop at once.
    if (!m_services.screens.ScreensMayClose())
        return false;
    // The tutorial is not on this list, so an e-file command closes it, while UnloadChildForms
    // would keep it.
    const QStringList keep{QStringLiteral("frmMain"), QStringLiteral("frmBackground"), QStringLiteral("frmQuickHelp")};
    m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
    const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
    for (QMdiSubWindow* subWindow : subWindows) {
        if (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName()))
            subWindow->close();
    }
    CloseOtherForms(keep);
    return true;
}

void frmMain::showEfileGuide(int tab)
{
    ShowEfileGuide(*m_efileServices, tab);
    // The event pass lets the guide be drawn before the caller goes on to its next screen.
    processEvents();
}

void frmMain::mnuEfileAccount_Click()
{
    try {
        if (!closeChildWindowsForEfile())
            return;
        showEfileGuide(0);
        // The table is created on demand and must exist before the account screen opens on it.
        if (!m_services.db.TableExists(QStringLiteral("EfileAccount")))
            CreateEfileAccount(m_services.db);
        processEvents();
        ShowEfileAccount(*m_efileServices);
    } catch (const std::exception&) {
    }
}

void frmMain::mnuElectronicFiling_Click()
{
    if (!closeChildWindowsForEfile())
        return;
    CheckEfilePasswordRule(*m_efileServices);
    processEvents();
    // Set before the log-in screen opens. The partner-site items turn this flag off, so it has to
    // be set again on each run of this command.
    gLoginToEfile = true;
    ShowEfileGuide(*m_efileServices, 0);
    ShowEfileLogIn(*m_efileServices);
}

// The partner-site items: the guide, the password rule, then the log-in with the
// item's own after-log-in flag.
void frmMain::openPartnerSite(int guideTab, bool& flag)
{
    try {
        if (!closeChildWindowsForEfile())
            return;
        showEfileGuide(guideTab);
        CheckEfilePasswordRule(*m_efileServices);
        // The filing target is switched off and the item's own one switched on before the log-in
        // opens. The second flag is a reference, so the assignment reaches the global that the
        // caller named, such as gLoginToStatusSite.
        gLoginToEfile = false;
        flag = true;
        ShowEfileLogIn(*m_efileServices);
    } catch (const std::exception&) {
    }
}

void frmMain::mnuEfileProgress_Click()
{
    openPartnerSite(-1, gLoginToFormsInProgress);
}

void frmMain::mnuEfileSite_Click()
{
    openPartnerSite(0, gLoginToStatusSite);
}

void frmMain::mnuEfileSettings_Click()
{
    openPartnerSite(-1, gLoginToAccountSettings);
}

void frmMain::mnuBenefit_Click()
{
    if (!closeChildWindowsForEfile())
        return;
    CloseOtherForms({QStringLiteral("frmMain"), QStringLiteral("frmBackground"), QStringLiteral("frmQuickHelp"),
                     QStringLiteral("frmRollOverMsg")});
    processEvents();
    // Without a notice window the pointer is null and the command ends with the other windows
    // closed.
    if (frmRollOverMsg* notice = m_guidance->notice())
        notice->ShowEfileBenefits();
}
