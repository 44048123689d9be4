#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDialog>

#include <functional>

class DBObj;
class FileChooser;
class HelpViewer;
class Prompter;
class QPushButton;
class frmMain;

// What backup and restore work with when the main window starts them.
struct ArchiveServices {
    DBObj& db;
    Prompter& prompter;
    FileChooser& chooser;
    QByteArray key;                                  // the data file's key
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

// The backup for the main window: runs its close and compact commands, copies the data
// file, and on success marks gBackupRestoreDone and runs its exit command.
void BackupDatabase(frmMain& mainWindow, const ArchiveServices& services);
// The restore for the main window: runs its close command, puts the chosen backup in
// place of the data file, and on success marks gBackupRestoreDone and runs its exit command.
void RestoreDatabase(frmMain& mainWindow, const ArchiveServices& services);

// The small "Backup/Restore Tallyform DB" dialog: Help, Back up, Restore and Close.
class frmArchive : public QDialog {
    Q_OBJECT
public:
    struct Commands {
        std::function<void()> backup;    // BackupDatabase
        std::function<void()> restore;   // RestoreDatabase
        std::function<void()> help;      // the topic "Backup_Restore.htm"
    };

    // Placed over `mainWindow` (may be null); deletes itself when closed.
    frmArchive(QWidget* mainWindow, Prompter& prompter, Commands commands);

    QPushButton* cmdHelp;
    QPushButton* cmdBackup;
    QPushButton* cmdRestore;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdHelp_Click();
    void cmdBackup_Click();
    void cmdRestore_Click();
    void cmdClose_Click();

private:
    void placeOverMain(const QWidget& mainWindow);

    Prompter& m_prompter;
    Commands m_commands;
};

// Shows frmArchive (modeless) over the main window, wired to the main window's backup
// and restore and to the help viewer.
frmArchive* ShowArchive(frmMain& mainWindow, const ArchiveServices& services, HelpViewer& viewer);
