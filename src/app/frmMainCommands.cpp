// The main window's File, View and Utilities commands: close, compact, open, repair,
// backup and restore, the imports, the printer choice, the update client, the
// recipient-list template and the View switches.

#include "frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

#include "AppInfo.h"
#include "frmTaxPrinter.h"
#include "SupportContacts.h"
#include "ArchiveCommands.h"
#include "ProgramOwnFiles.h"
#include "frmArchive.h"
#include "frmOpen.h"
#include "HTMLHelp.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"
#include "DBObj.h"
#include "DataFileCompaction.h"
#include "DataFileHold.h"
#include "DataFileMaker.h"
#include "DataFilePlacement.h"
#include "FileChooser.h"
#include "MainScreenHost.h"
#include "FormSweep.h"
#include "GuidanceWindows.h"
#include "frmTutorial.h"
#include "frmRollOverMsg.h"
#include "MainWindowGlobals.h"
#include "PayerScreenGlobals.h"
#include "Processes.h"
#include "Prompter.h"
#include "StartupSequence.h"
#include "WorkspaceScreens.h"
#include "frmBackground.h"
#include "frmQuickHelp.h"
#include "modCompany.h"
#include "TwipsGeometry.h"
#include "EfileScreens.h"

// The window and the e-file services each hold their own pointer, so both are switched here;
// setting just one would leave the update client and the e-file screens starting programs through
// different objects. Only the address is kept, so the caller's object must live as long as it is
// in use here.
void frmMain::setProcesses(Processes& processes)
{
    m_processes = &processes;
    m_efileServices->processes = &processes;
}

// Keeps the address only, so the chooser must outlive its use by this window. The template command
// and archiveServices() read the pointer when they run, so commands started after this call use
// the new chooser.
void frmMain::setFileChooser(FileChooser& files)
{
    m_fileChooser = &files;
}

// The question has to be asked here because CloseDataFile asks nothing. When ScreensMayClose
// answers false, the windows and the data file stay open.
void frmMain::mnuClose_Click()
{
    if (m_services.screens.ScreensMayClose())
        CloseDataFile();
}

// The order matters: the windows go first, while the database behind them is still open, then the
// database, then the lock on its file, and last the closed state and the plain title.
void frmMain::CloseDataFile()
{
    // The loop runs over a copy of the list, because closing a sub-window changes the area's own
    // list.
    const QList<QMdiSubWindow*> subWindows = MDIClient->subWindowList();
    for (QMdiSubWindow* subWindow : subWindows)
        CloseByProgram(subWindow);
    // The names given are the forms to keep, not the ones to close.
    CloseOtherForms({QStringLiteral("frmMain")});
    m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
    background->hide();
    m_services.db.CloseDB();
    // The lock is released only after CloseDB, so that another copy cannot take the file while
    // this one still has it open.
    m_instanceLock.dataFile().unlock();
    // Any value but -1 (or true) means closed, so -2 enters the closed state here.
    SetDatabaseOpenState(-2);
    setWindowTitle(AppInfo::title());
}

void frmMain::mnuCompact_Click()
{
    // Compaction leaves the data file alone while it is open, and never without a sound
    // data file; its outcome is not shown.
    const DataFileHold hold(m_services.db);
    CompactDataFile(m_programFolder, DataFile::Key(m_services.settings), m_services.db);
    // The hold is a local of this method, so it still lasts during this event pass and ends when
    // the method returns.
    processEvents();
}

// Opens the current year's file again and falls back to the open dialog when that fails.
void frmMain::mnuOpen_Click()
{
    gEmptyText.clear();
    gQuote = QStringLiteral("'");
    txtCompIndex->setText(QStringLiteral("-1"));
    // The flag is or-ed into the current state, so other flags such as full screen are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    bool opened = false;
    {
        // The inner block ends the hold before the open dialog can appear; the result is declared
        // outside so that it survives the block.
        const DataFileHold hold(m_services.db);
        // The closed state is entered first. OpenCurrentYearDatabase enters the open state only on
        // success, so a failed open leaves the window in the closed state.
        SetDatabaseOpenState(-2);
        opened = OpenCurrentYearDatabase();
    }
    // The user has already been told why the file did not open. The dialog is modeless, so the
    // printer choice and the title below are done while it is still showing.
    if (!opened)
        showOpenDialog(1);
    gTaxPrinter = Startup::ChooseTaxPrinter(m_services.settings, m_services.printers);
    setWindowTitle(AppInfo::title());
}

void frmMain::mnuRepair_Click()
{
    showOpenDialog(2);
}

// The dialog goes on working after this method has returned. It therefore reports an opened file
// through a callback that enters the open state, and it gets the address of this window's own
// data-file lock, the one CloseDataFile releases.
void frmMain::showOpenDialog(int mode)
{
    const OpenDialogContext context{m_services.db,
                                    m_services.prompter,
                                    m_services.settings,
                                    m_services.drives,
                                    DataFile::Key(m_services.settings),
                                    SupportContacts::FromSettings(m_services.settings).supportPhone,
                                    [this] { SetDatabaseOpenState(-1); },
                                    &m_instanceLock.dataFile()};
    // File names are joined straight onto m_programFolder elsewhere, so it has to end with a
    // separator; cleanPath takes that off for the dialog, turning "C:/App/" into "C:/App".
    auto* dialog = new frmOpen(mode, context, QDir::cleanPath(m_programFolder), this);
    dialog->show();
}

void frmMain::showArchive()
{
    // The commands run later, from the dialog, and call archiveServices() at that moment, so they
    // work with the key and the file chooser then in force.
    frmArchive::Commands commands;
    // Both close the data file: the entry screens ask about their unsaved edits first.
    commands.backup = [this] {
        if (m_services.screens.ScreensMayClose())
            BackupDatabase(*this, archiveServices());
    };
    commands.restore = [this] {
        if (m_services.screens.ScreensMayClose())
            RestoreDatabase(*this, archiveServices());
    };
    commands.help = [this] { ShowHelpTopic(QStringLiteral("Backup_Restore.htm"), m_services.prompter, *m_helpBrowser); };
    auto* dialog = new frmArchive(this, m_services.prompter, std::move(commands));
    dialog->show();
}

// Built anew at each call, so a changed key in the settings or a replaced file chooser is picked
// up by the next backup or restore.
ArchiveServices frmMain::archiveServices() const
{
    return ArchiveServices{m_services.db, m_services.prompter, *m_fileChooser, DataFile::Key(m_services.settings),
                           ProgramOwnFiles(m_programFolder)};
}

void frmMain::mnuBak_Click()
{
    const MsgResult answer = m_services.prompter.msgBox(
        QStringLiteral("Please close ALL forms before ") + QStringLiteral("the database can be backed up."),
        int(MsgIcon::Critical) + int(MsgButtons::OKCancel), QStringLiteral("Backup Database"));
    // The order of the test matters: after Cancel the entry screens are not asked about their
    // unsaved edits at all.
    if (answer == MsgResult::OK && m_services.screens.ScreensMayClose())
        BackupDatabase(*this, archiveServices());
}

// Nothing is asked or closed yet; the questions come when the user starts backup or restore in the
// dialog.
void frmMain::mnuRestore_Click()
{
    showArchive();
}

void frmMain::mnuBakRes_Click()
{
    // The screens are closed before the dialog opens, unlike in mnuRestore_Click. An answer that
    // keeps a screen open also keeps the dialog from showing.
    if (!UnloadChildForms())
        return;
    showArchive();
    m_guidance->turnTutorialTo(0);
}

void frmMain::mnuImportLastYear_Click()
{
    if (!UnloadChildForms())
        return;
    // This keep list leaves out frmTutorial, which UnloadChildForms spares.
    CloseOtherForms({QStringLiteral("frmMain"), QStringLiteral("frmBackground"), QStringLiteral("frmQuickHelp")});
    ShowPriorYearImport(*this);
}

void frmMain::mnuTestData_Click()
{
    // The item stays hidden and disabled; the overview's drop is the way in.
    m_screenHost->startDemoImport();
}

void frmMain::mnuImportCurrentYear_Click()
{
    if (!UnloadChildForms())
        return;
    // Both flags are set after the sweep and before the import screen opens, so a command stopped
    // by an unsaved-data answer leaves them as they were.
    gPayerEditFromForm = true;
    gPayerEditFromMaster = true;
    m_guidance->turnTutorialTo(0);
    ShowCurrentYearImport(*this);
}

void frmMain::mnuTaxPrinter_Click()
{
    ShowTaxPrinterDialog(m_services.settings, m_services.printers, m_services.prompter, gTaxPrinter, this);
    m_guidance->turnTutorialTo(0);
}

void frmMain::mnuUpdate_Click()
{
    // Without the update program there is nothing to start: the user is told, and every
    // window stays as it is.
    const QString client = m_programFolder + Startup::UpdateClientName();
    // isFile() is false for a missing file and also for a folder of that name.
    if (!QFileInfo(client).isFile()) {
        m_services.prompter.msgBox(QStringLiteral("The update program ") + Startup::UpdateClientName()
                                       + QStringLiteral(" is not in the program folder, so ") + AppInfo::productName()
                                       + QStringLiteral(" cannot check for updates."),
                                   int(MsgIcon::Exclamation), QStringLiteral("Check For Updates"));
        return;
    }
    // The windows close only once the program is known to be there, and before it starts.
    if (!UnloadChildForms())
        return;
    // A failed start is only reported; the windows closed above are not opened again.
    if (!m_processes->start(client, {QStringLiteral("/show")}))
        m_services.prompter.msgBox(QStringLiteral("The update program ") + Startup::UpdateClientName()
                                       + QStringLiteral(" could not be started."),
                                   int(MsgIcon::Exclamation), QStringLiteral("Check For Updates"));
}

void frmMain::mnuPayeeTemplate_Click()
{
    Prompter& prompter = m_services.prompter;
    if (prompter.msgBox(QStringLiteral("This will create MS Excel template for Payee List."),
                        int(MsgIcon::Exclamation) + int(MsgButtons::OKCancel), QStringLiteral("Excel Template"))
        != MsgResult::OK)
        return;
    FileChooser::Request request;
    request.title = QStringLiteral("Create Payees List Spreadsheet");
    request.startFolder = QDir::cleanPath(m_programFolder);
    request.filters = QStringLiteral("MS Excel (*.xls)");
    request.defaultSuffix = QStringLiteral("xls");
    // An empty name means the user cancelled the dialog, so the command ends without a message.
    const QString target = m_fileChooser->saveFile(request);
    if (target.isEmpty())
        return;
    // Both refusals, the unsuitable target and the failed copy, share this message; only the
    // reason differs.
    const auto refuse = [&](const QString& why) {
        prompter.msgBox(QStringLiteral("The template could not be written to ") + target + QStringLiteral(".\r\n") + why,
                        int(MsgIcon::Exclamation), QStringLiteral("Payee List Template"));
    };
    // The copy replaces a regular file only, never the data file nor a file the program
    // keeps beside it.
    const WriteTarget found = CheckWriteTarget(target, m_services.db.GetDBName(), ProgramOwnFiles(m_programFolder));
    if (found != WriteTarget::Allowed) {
        refuse(WriteTargetRefusal(found) + QStringLiteral(" Choose another name for the template."));
        return;
    }
    // CopyOver answers with the reason it failed, so an empty text means success. The target has
    // passed CheckWriteTarget by now, and that check must stay ahead of the copy.
    if (const QString why = CopyOver(m_programFolder + QStringLiteral("PayeeList.xlt"), target); !why.isEmpty()) {
        refuse(why);
        return;
    }
    processEvents();
    prompter.msgBox(target + QStringLiteral(" is created.") + QStringLiteral("\r\n")
                        + QStringLiteral("Use this Excel file to enter payee list for import."),
                    int(MsgIcon::Information), QStringLiteral("Payee List Template"));
}

void frmMain::mnuVtool_Click()
{
    // The item is checkable: its mark has already turned when this runs.
    PnlToolBar->setVisible(menuItem(QStringLiteral("mnuVtool"))->isChecked());
    // Showing or hiding the bar changes the height left to the workspace, so the layout gets an
    // event pass before the quick-help panel is placed against the background window.
    processEvents();
    // The panel is looked up by type below the viewport; when none is open the search gives null
    // and nothing is moved.
    if (frmQuickHelp* panel = MDIClient->viewport()->findChild<frmQuickHelp*>())
        PlaceFormBottom(*panel, *background);
}

void frmMain::mnuVstatus_Click()
{
    // The mark has turned before this runs, so it is the state wanted now: clicking a ticked item
    // gives false and hides the box.
    PnlStatusBox->setVisible(menuItem(QStringLiteral("mnuVstatus"))->isChecked());
}
