#include "frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

#include "ActivationUpgrades.h"
#include "AppInfo.h"
#include "AppPath.h"
#include "DBObj.h"
#include "DataFileHold.h"
#include "DataFileMaker.h"
#include "DataFileOpening.h"
#include "ArchiveCommands.h"
#include "DialogFileChooser.h"
#include "EfileScreens.h"
#include "DataFileRepair.h"
#include "DataFileStates.h"
#include "FormSweep.h"
#include "GuidanceWindows.h"
#include "HTMLHelp.h"
#include "PreviewReportOutput.h"
#include "ProgramOwnFiles.h"
#include "ReportEngine.h"
#include "HelpBrowser.h"
#include "NavigatorGlobals.h"
#include "HelpWindow.h"
#include "InstructionSheets.h"
#include "MainWindowActivation.h"
#include "MainEntryScreenHost.h"
#include "MainPrintScreenHost.h"
#include "MainScreenHost.h"
#include "MainWindowGlobals.h"
#include "WorkspaceCloseKeys.h"
#include "NetworkDriveRefusal.h"
#include "PayerScreenGlobals.h"
#include "MenuToolTips.h"
#include "frmProgress.h"
#include "Prompter.h"
#include "Shell.h"
#include "ShowOnceFlags.h"
#include "StartupSequence.h"
#include "SupportContacts.h"
#include "SystemProcesses.h"
#include "TaxFormGuards.h"
#include "TwipsGeometry.h"
#include "WaitMs.h"
#include "WorkspaceScreens.h"
#include "frmAbout.h"
#include "frmBackground.h"
#include "frmDeadlines.h"
#include "frmInstructions.h"
#include "frmQuickHelp.h"
#include "frmRollOverMsg.h"
#include "frmSearch.h"
#include "frmTutorial.h"

namespace {

// The windows that stay when a command clears the workspace for its own.
QStringList permanentWindows()
{
    return {QStringLiteral("frmBackground"), QStringLiteral("frmTutorial"), QStringLiteral("frmQuickHelp"),
            QStringLiteral("frmMain")};
}

} // namespace

frmMain::frmMain(const MainWindowServices& services, QString programFolder)
    : QMainWindow(nullptr)
    , m_services(services)
    , m_programFolder(programFolder.isEmpty() ? AppPathSlash() : std::move(programFolder))
    , m_instanceLock(m_programFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppInfo::title());

    buildMenuBar();
    buildButtonBar();
    buildStatusBox();

    MDIClient = new QMdiArea;
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    MDIClient->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIClient->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    background = new frmBackground(MDIClient->viewport());
    background->hide();
    m_closeKeys = new WorkspaceCloseKeys(*MDIClient, this);
    MDIClient->viewport()->installEventFilter(this);

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PnlToolBar);
    column->addWidget(MDIClient, 1);
    column->addWidget(PnlStatusBox);
    setCentralWidget(client);

    m_guidance = new GuidanceWindows(MDIClient->viewport(), m_services.db, m_services.shell, m_services.settings);
    m_helpBrowser = std::make_unique<HelpBrowser>(this, m_services.shell, m_services.prompter);
    m_efileServices = std::make_unique<EfileScreenServices>(m_services.db, m_services.prompter, m_services.settings,
                                                            m_services.shell, m_programFolder, this);
    m_efileServices->afterPartnerPage = [this] { ShowTutorialIfFlagged(*m_guidance); };
    m_efileServices->showEfileScreen = [this](const QString& userId) { ShowTaxEfile(*m_efileServices, userId); };
    m_efileServices->efileScreenClosed = [this](int payerIndex) {
        txtCompIndex->setText(QString::number(payerIndex));
        gPrintFromForm = false;
        ShowTutorialIfFlagged(*m_guidance);
    };
    m_efileServices->payerChosen = [this](int payerIndex) { txtCompIndex->setText(QString::number(payerIndex)); };
    m_efileServices->showStatus = [this](const QString& text) {
        pnlStatus->setText(text);
        pnlStatus->repaint();
    };
    m_efileServices->showUpdateStatus = [this](const QString& text) { showUpdateStatus(text); };
    m_efileServices->showHelp = [this](const QString& topic) {
        ShowHelpTopic(topic, m_services.prompter, *m_helpBrowser);
    };
    m_efileServices->previewReport = [this](const QString& fileName, QWidget* asking) {
        ReportEngine engine(m_services.db, m_services.prompter);
        PreviewReportOutput output(asking ? asking : this, QStringLiteral("Preview"));
        output.dataFile = m_services.db.GetDBName();
        output.ownFiles = ProgramOwnFiles(m_programFolder);
        output.prompter = &m_services.prompter;
        engine.PreviewReport(fileName, output);
    };
    m_efileServices->setMenuItem = [this](const QString& control, bool enabled) {
        if (QAction* action = menuItem(control))
            action->setEnabled(enabled);
    };
    m_screenHost = std::make_unique<MainScreenHost>(*this, m_services.db, m_services.prompter);
    m_entryScreenHost = std::make_unique<MainEntryScreenHost>(*this, m_services, m_programFolder);
    m_printScreenHost = std::make_unique<MainPrintScreenHost>(*this);
    m_ownProcesses = std::make_unique<SystemProcesses>();
    m_processes = m_ownProcesses.get();
    m_efileServices->processes = m_processes;
    m_ownFileChooser = std::make_unique<DialogFileChooser>(this);
    m_fileChooser = m_ownFileChooser.get();
    connectCommands();

    // The window becomes active again when focus comes back from another of the
    // program's windows; focus coming in from another program does not count.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        m_applicationJustActivated = true;
        QTimer::singleShot(0, this, [this] { m_applicationJustActivated = false; });
    });
}

PrintScreenHost& frmMain::printScreenHost() const
{
    return *m_printScreenHost;
}

EntryScreenHost& frmMain::entryScreenHost() const
{
    return *m_entryScreenHost;
}

void frmMain::setPayerPanel(const QString& text)
{
    pnlPayer->setText(text);
}

void frmMain::showUpdateStatus(const QString& text)
{
    pnlUpdate->setText(text);
    pnlUpdate->repaint();
}

void frmMain::setStatusPanel(const QString& text)
{
    pnlStatus->setText(text);
}

void frmMain::setCompanyIndex(const QString& text)
{
    txtCompIndex->setText(text);
}

frmMain::~frmMain()
{
    if (gHookedWindow == this)
        UnhookMenuToolTips();
}

// ---- Load ---------------------------------------------------------------------------

frmMain::LoadOutcome frmMain::Form_Load()
{
    txtCompIndex->setText(QStringLiteral("-1"));
    // The window opens maximised. Where nothing maximises it (a display without a window
    // manager) it comes up at its normal geometry: the screen's free area from the normal
    // position on, set before the window is maximised so that it is what it returns to.
    MoveToTwips(*this, 10, 10);
    fillFreeScreenArea();
    setWindowState(windowState() | Qt::WindowMaximized);
    PnlStatusBox->hide();
    PnlToolBar->hide();
    menuItem(QStringLiteral("mnuVtool"))->setChecked(false);
    menuItem(QStringLiteral("mnuVstatus"))->setChecked(false);
    SetDatabaseOpenState(-2);

    // A second copy: one started from this program folder ends without a word; one that
    // reaches the data file another copy has open (from another folder, or by another
    // name) says why before it ends.
    const QString path = Startup::DataFilePath(m_programFolder);
    if (!m_instanceLock.tryAcquire())
        return LoadOutcome::SecondCopy;
    if (!m_instanceLock.dataFile().tryLock(path)) {
        m_services.prompter.show(DataFileInUseMessage(path));
        return LoadOutcome::SecondCopy;
    }

    if (!OpenCurrentYearDatabase()) {
        RepairAndQuit(path);
        return LoadOutcome::DataFileNotOpened;
    }
    if (IsOnNetworkDrive(m_services.drives, m_programFolder)) {
        m_services.prompter.show(
            LocalDriveMessage(SupportContacts::FromSettings(m_services.settings).supportPhone));
        return LoadOutcome::NetworkDrive;
    }

    try {
        gTaxPrinter = Startup::ChooseTaxPrinter(m_services.settings, m_services.printers);
        setWindowTitle(AppInfo::title());
        Startup::WriteDataPath(m_services.settings, path);

        showMaximized();
        background->show();
        background->lower();
        placeBackground();
        m_guidance->quickHelp().show();
        processEvents();

        gMainClientWidth = PixelsToTwipsX(*this, centralWidget()->width());

        menuItem(QStringLiteral("mnuTaxPrinter"))
            ->setText(QStringLiteral("Printer Setup for ") + AppInfo::productName() + QStringLiteral(" Program"));
        menuItem(QStringLiteral("mnuCont"))->setText(AppInfo::productName() + QStringLiteral(" User Guide"));
        processEvents();

        gHookedWindow = this;
        HookMenuToolTips(*menuBar(), *centralWidget());
        processEvents();
    } catch (const std::exception&) {
        // The rest of the load is skipped; the window comes up with what was done.
    }
    if (!isVisible())
        showMaximized();
    m_loaded = true;
    if (m_activationPending || isActiveWindow()) {
        m_activationPending = false;
        QMetaObject::invokeMethod(this, &frmMain::Form_Activate, Qt::QueuedConnection);
    }
    activateWindow();
    return LoadOutcome::Loaded;
}

bool frmMain::OpenCurrentYearDatabase()
{
    m_services.db.SetKey(DataFile::Key(m_services.settings));
    if (!Startup::OpenYearDataFile(m_services.db, m_services.prompter, m_programFolder, m_instanceLock.dataFile()))
        return false;
    try {
        SetDatabaseOpenState(-1);
    } catch (const std::exception&) {
        // The window is in the open state; a fix-up that failed is not the open's failure.
    }
    return true;
}

bool frmMain::ReopenDataFile(const QString& path)
{
    if (OpenDataFileForUse(m_services.db, &m_instanceLock.dataFile(), path) != DataFileOpening::Opened)
        return false;
    try {
        SetDatabaseOpenState(-1);
    } catch (const std::exception&) {
        // As after any open: the window is in the open state.
    }
    return true;
}

void frmMain::RepairAndQuit(const QString& path)
{
    ReportRepair(m_services.prompter, RepairDataFile(path, DataFile::Key(m_services.settings)));
}

// ---- Open and closed state ------------------------------------------------------------

void frmMain::SetDatabaseOpenState(int state)
{
    const bool open = IsOpenStateValue(state);
    if (open) {
        setWindowTitle(OpenStateCaption(m_services.db.GetDBName()));
        // Closing the data file hid the background picture; an open brings it back.
        if (isVisible() && !background->isVisible()) {
            background->show();
            background->lower();
            placeBackground();
        }
    }
    for (const StateRow& row : open ? OpenStateRows() : ClosedStateRows()) {
        const bool enable = row.Action == StateAction::Enable || row.Action == StateAction::EnableAndShow;
        if (QAction* action = menuItem(row.Control)) {
            if (row.Action != StateAction::Hide)
                action->setEnabled(enable);
            continue;
        }
        QWidget* control = findChild<QWidget*>(row.Control);
        if (!control)
            continue;
        if (row.Action != StateAction::Hide)
            control->setEnabled(enable);
        if (row.Action == StateAction::EnableAndShow)
            control->show();
        else if (row.Action == StateAction::DisableAndHide || row.Action == StateAction::Hide)
            control->hide();
    }
    // The open-time fix-ups of the table attributes (SetWorkTableAttributes,
    // ResetImportTableAttributes, ReopenDatabaseCheck) keep the work and import tables
    // out of the ordinary table lists of another engine. An SQLite file has no such
    // attribute and the program lists no tables, so they have nothing to do here.
}

// ---- Activation -----------------------------------------------------------------------

bool frmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool fromAnotherProgram = m_applicationJustActivated && m_firstActivationDone;
        if (!m_loaded)
            m_activationPending = true;
        else if (!fromAnotherProgram)
            QMetaObject::invokeMethod(this, &frmMain::Form_Activate, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void frmMain::Form_Activate()
{
    // An activation that comes while the data file is closed, or held by a command that
    // closes it (a backup, a restore, the compaction at exit), does nothing: its message
    // box would close into another activation. The first activation waits for a ready file.
    DBObj& db = m_services.db;
    if (!db.IsReady())
        return;
    const auto between = [this] { processEvents(); };
    RunEveryActivationUpgrades(db, between);
    if (m_firstActivationDone || !db.IsReady())
        return;
    m_firstActivationDone = true;

    FirstActivationSteps steps;
    steps.betweenSteps = between;
    steps.showQuickHelp = [this] { m_guidance->quickHelp().show(); };
    steps.markScreensFresh = [] {
        gPayerEditFromForm = true;
        gPayerEditFromMaster = true;
        gTutorialClosed = true;
        gEfilePromoteClosed = true;
    };
    steps.findPriorVersion = [this] { m_screenHost->findPriorVersion(); };
    steps.refreshEfileMenus = [this] { RefreshEfileMenus(); };
    steps.showAddressRebuild = [this] { ShowAddressRebuild(m_services.db, this); };
    RunFirstActivationWork(db, steps);
    Q_EMIT firstActivationFinished();
}

// ---- Resize ---------------------------------------------------------------------------

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MDIClient->viewport() && event->type() == QEvent::Resize)
        placeBackground();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::fillFreeScreenArea()
{
    const QScreen* display = screen();
    if (!display)
        return;
    const QRect free = display->availableGeometry();
    const QRect outer = frameGeometry();
    const QPoint at(qBound(free.left(), outer.left(), free.right()), qBound(free.top(), outer.top(), free.bottom()));
    // The frame, where the window system has given the window one already.
    const QSize frame = outer.size() - size();
    move(at);
    resize(QSize(free.right() - at.x() + 1, free.bottom() - at.y() + 1) - frame);
}

void frmMain::placeBackground()
{
    background->setGeometry(MDIClient->viewport()->rect());
}

// ---- Clearing the workspace -----------------------------------------------------------

bool frmMain::UnloadChildForms()
{
    if (!m_services.screens.ScreensMayClose())
        return false;
    closeChildForms();
    return true;
}

void frmMain::closeChildForms()
{
    WorkspaceScreens& screens = m_services.screens;
    screens.UnloadScreen(QStringLiteral("frmTaxPrint"));
    screens.UnloadScreen(QStringLiteral("frmDataList"));
    processEvents();
    const QStringList keep = permanentWindows();
    const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
    for (QMdiSubWindow* subWindow : subWindows) {
        if (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName()))
            CloseByProgram(subWindow);
    }
    CloseOtherForms(keep);
}

void frmMain::UnloadChildFormsExceptList()
{
    QStringList keep = permanentWindows();
    keep << QStringLiteral("frmDataList") << QStringLiteral("frm") + m_services.screens.NavigatorFormKey();
    const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
    for (QMdiSubWindow* subWindow : subWindows) {
        if (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName()))
            CloseByProgram(subWindow);
    }
    CloseOtherForms(keep);
}

void frmMain::HideLingeringForms()
{
    m_services.screens.HideScreen(QStringLiteral("frmTaxPrint"));
    processEvents();
    if (frmRollOverMsg* notice = m_guidance->openNotice(); notice && notice->isVisible())
        notice->hide();
    processEvents();
    m_services.screens.HideScreen(QStringLiteral("frmW2"));
    processEvents();
}

// ---- Closing --------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event)
{
    // A close asked for in an event pass of a command that has the data file closed (a
    // backup, a restore, the compaction at exit) waits for nothing: it is refused. The
    // command ends the program itself when it succeeds.
    if (DataFileHold::Held(m_services.db)) {
        event->ignore();
        return;
    }
    if (!m_closingStepsDone) {
        // Query step: the workspace's windows close as the user's close of each, so an
        // entry screen with unsaved edits asks first; its Cancel keeps the program open.
        // The newest go first: the navigator, opened before the screens it leads to, would
        // otherwise unload them without their question.
        const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
        QList<QPointer<QMdiSubWindow>> newestFirst;
        for (auto it = subWindows.crbegin(); it != subWindows.crend(); ++it)
            newestFirst.append(*it);
        // A screen the user let close is not asked about again when the navigator closes
        // after it.
        const auto unmark = [&newestFirst] {
            for (const QPointer<QMdiSubWindow>& subWindow : newestFirst)
                MarkCloseAccepted(subWindow, false);
        };
        for (const QPointer<QMdiSubWindow>& subWindow : newestFirst) {
            if (!subWindow)
                continue;
            if (!subWindow->close()) {
                unmark();
                event->ignore();
                return;
            }
            MarkCloseAccepted(subWindow, true);
        }
        unmark();
        m_closingStepsDone = true;
        // Then the tooltips go, and every other window of the program.
        UnhookMenuToolTips();
        CloseOtherForms({QStringLiteral("frmMain"), QStringLiteral("frmBackground")});
        // Unload step.
        UnhookMenuToolTips();
        processEvents();
        runClosingSteps();
    }
    event->accept();
}

void frmMain::runClosingSteps()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (gBackupRestoreDone)
            return;
        try {
            Message offer;
            offer.text = QStringLiteral("We recommend you back up data after every use.") + QStringLiteral("\r\n")
                + QStringLiteral("Would you like to back up your data now?");
            offer.title = AppInfo::title() + QStringLiteral(" - Backup Data");
            offer.buttons = MsgButtons::YesNo;
            offer.icon = MsgIcon::Information;
            if (m_services.prompter.show(offer) == MsgResult::Yes) {
                BackupDatabase(*this, archiveServices());
                processEvents();
            } else {
                const DataFileHold hold(m_services.db);
                CloseDataFile();
                processEvents();
                mnuCompact_Click();
            }
            return;
        } catch (const std::exception&) {
            // The offer is made once more; the window closes whatever happens then.
        }
    }
}

void frmMain::mnuExit_Click()
{
    close();
}

// ---- The button bar's own -------------------------------------------------------------

void frmMain::cmdFind_Click()
{
    if (!gPayerChosen && !gPrintFromForm)
        return;
    if (!m_search)
        m_search = new frmSearch(this);
    m_search->show();
    m_search->raise();
}

void frmMain::cmdPopupMenu_Click()
{
    const int x = centralWidget()->width() / 2 - TwipsToPixelsX(*this, 8000);
    const int y = TwipsToPixelsY(*this, 500);
    menu(QStringLiteral("mnuTaxForm"))->popup(mapToGlobal(QPoint(x, y)));
}

// ---- Payers & Recipients, Print Forms ---------------------------------------------------

void frmMain::mnuTaxPrint_Click()
{
    if (!HasAnyPayer(m_services.db)) {
        m_services.prompter.msgBox(
            QStringLiteral("You must create at least one payer before you can print a tax form."),
            int(MsgIcon::Critical), QStringLiteral("Print Tax Forms"));
        return;
    }
    if (!m_services.screens.ScreensMayClose())
        return;
    m_services.screens.UnloadScreen(QStringLiteral("frmTaxPrint"));
    m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
    closeChildForms();
    ShowTutorialIfFlagged(*m_guidance);
    processEvents();
    gPrintFromForm = true;
    m_services.screens.ShowScreen(QStringLiteral("frmTaxPrint"), false);
    m_guidance->turnTutorialTo(4);
}

// ---- Help -----------------------------------------------------------------------------

void frmMain::mnuCont_Click()
{
    ShowHelpTopic(HelpTopics::Contents, m_services.prompter, *m_helpBrowser);
}

void frmMain::mnuTutorial_Click()
{
    gTutorialClosed = false;
    // Asked for, the panel comes to the front.
    m_guidance->tutorial().show();
    m_guidance->tutorial().raise();
    m_guidance->quickHelp().show();
}

void frmMain::mnuVideo_Click()
{
    const QString address = SupportContacts::FromSettings(m_services.settings).tutorialVideo;
    if (!address.isEmpty())
        m_services.shell.open(address);
}

void frmMain::mnuInstructions_Click()
{
    // Closing the navigator leaves the form type last chosen in gFormCaption; the
    // navigator itself is gone by the time the window opens.
    if (!UnloadChildForms())
        return;
    auto* window = new frmInstructions(this, m_services.shell, m_services.prompter,
                                       SupportContacts::FromSettings(m_services.settings), gFormCaption);
    window->show();
    m_guidance->turnTutorialTo(0);
}

void frmMain::mnuDeadlines_Click()
{
    if (!UnloadChildForms())
        return;
    auto* window = new frmDeadlines(this, m_services.db, m_services.prompter);
    window->show();
}

void frmMain::mnuRequest_Click()
{
    OpenExtensionRequest(m_services.shell, m_services.prompter, m_programFolder);
}

void frmMain::mnuAboutTallyform_Click()
{
    if (!UnloadChildForms())
        return;
    auto* window = new frmAbout(this, m_services.shell, SupportContacts::FromSettings(m_services.settings));
    window->show();
    m_guidance->turnTutorialTo(0);
}

// ---- Shared ---------------------------------------------------------------------------

QAction* frmMain::menuItem(const QString& control) const
{
    return m_items.value(control);
}

QMenu* frmMain::menu(const QString& control) const
{
    return m_menus.value(control);
}

void frmMain::processEvents()
{
    if (EventProcessingAllowed())
        QCoreApplication::processEvents();
}
