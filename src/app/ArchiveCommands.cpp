#include "ArchiveCommands.h"

#include <QCoreApplication>

#include "AppPath.h"
#include "BackupRestore.h"
#include "HTMLHelp.h"
#include "MainWindowGlobals.h"
#include "frmArchive.h"
#include "frmMain.h"

namespace {

DataFileSteps stepsOf(frmMain& mainWindow)
{
    DataFileSteps steps;
    steps.close = [&mainWindow] { mainWindow.CloseDataFile(); };
    steps.compact = [&mainWindow] { mainWindow.mnuCompact_Click(); };
    steps.processEvents = [] { QCoreApplication::processEvents(); };
    // The window's caption as it was before the close, which the open state would change.
    steps.reopen = [&mainWindow, caption = mainWindow.windowTitle()](const QString& path) {
        if (!mainWindow.ReopenDataFile(path))
            return false;
        mainWindow.setWindowTitle(caption);
        return true;
    };
    return steps;
}

} // namespace

void BackupDatabase(frmMain& mainWindow, const ArchiveServices& services)
{
    gBackupRestoreDone = false;
    const ArchiveOutcome outcome = BackupDatabase(services.db, services.prompter, services.chooser,
                                                  stepsOf(mainWindow), AppPathSlash(), services.clock(), services.key);
    if (outcome != ArchiveOutcome::Done)
        return;
    gBackupRestoreDone = true;
    mainWindow.mnuExit_Click();
}

void RestoreDatabase(frmMain& mainWindow, const ArchiveServices& services)
{
    const ArchiveOutcome outcome = RestoreDatabase(services.db, services.prompter, services.chooser,
                                                   stepsOf(mainWindow), AppPathSlash(), services.key);
    if (outcome != ArchiveOutcome::Done)
        return;
    gBackupRestoreDone = true;
    mainWindow.mnuExit_Click();
}

frmArchive* ShowArchive(frmMain& mainWindow, const ArchiveServices& services, HelpViewer& viewer)
{
    frmArchive::Commands commands;
    commands.backup = [&mainWindow, services] { BackupDatabase(mainWindow, services); };
    commands.restore = [&mainWindow, services] { RestoreDatabase(mainWindow, services); };
    commands.help = [&prompter = services.prompter, &viewer] {
        ShowHelpTopic(HelpTopics::BackupRestore, prompter, viewer);
    };
    auto* dialog = new frmArchive(&mainWindow, services.prompter, std::move(commands));
    dialog->show();
    return dialog;
}
