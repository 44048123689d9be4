#pragma once

#include <QDialog>

#include <functional>

class Prompter;
class QPushButton;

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
