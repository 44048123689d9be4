#include "ArchiveCommands.h"

#include <QCoreApplication>

#include "AppPath.h"
#include "BackupRestore.h"
#include "DataFileHold.h"
#include "MainWindowGlobals.h"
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
    ArchiveOutcome outcome = ArchiveOutcome::Cancelled;
    {
        // From the close to the last message nothing else works on the file; the exit
        // comes after, as the user's own would.
        const DataFileHold hold(services.db);
        outcome = BackupDatabase(services.db, services.prompter, services.chooser, stepsOf(mainWindow), AppPathSlash(),
                                 services.clock(), services.key, services.ownFiles);
    }
    if (outcome != ArchiveOutcome::Done)
        return;
    gBackupRestoreDone = true;
    mainWindow.mnuExit_Click();
}

void RestoreDatabase(frmMain& mainWindow, const ArchiveServices& services)
{
    ArchiveOutcome outcome = ArchiveOutcome::Cancelled;
    {
        const DataFileHold hold(services.db);
        outcome = RestoreDatabase(services.db, services.prompter, services.chooser, stepsOf(mainWindow),
                                  AppPathSlash(), services.key);
    }
    if (outcome != ArchiveOutcome::Done)
        return;
    gBackupRestoreDone = true;
    mainWindow.mnuExit_Click();
}
