#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <functional>

class DBObj;
class FileChooser;
class Prompter;
class frmMain;

// What backup and restore work with when the main window starts them.
struct ArchiveServices {
    DBObj& db;
    Prompter& prompter;
    FileChooser& chooser;
    QByteArray key;                                  // the data file's key
    QStringList ownFiles;                            // names no backup may take (ProgramOwnFiles)
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

// The backup for the main window: runs its close and compact commands, copies the data
// file, and on success marks gBackupRestoreDone and runs its exit command.
void BackupDatabase(frmMain& mainWindow, const ArchiveServices& services);
// The restore for the main window: runs its close command, puts the chosen backup in
// place of the data file, and on success marks gBackupRestoreDone and runs its exit command.
void RestoreDatabase(frmMain& mainWindow, const ArchiveServices& services);

