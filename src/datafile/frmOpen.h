#pragma once

#include <QDialog>
#include <QString>

#include "OpenDialogRules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The open and repair dialog: the user picks a folder and a data file in it, and OK
// opens that file as the data file (mode 1) or repairs it (mode 2). The drive list
// holds the mounted file systems, the folder list the current folder's subfolders
// (".." climbs), the file list its files that match the chosen file type. OK and Cancel
// both end by emptying gDatabasePath and closing the dialog, which deletes itself.
class frmOpen : public QDialog {
    Q_OBJECT
public:
    frmOpen(int mode, OpenDialogContext context, const QString& startFolder, QWidget* parent = nullptr);

    // The folder the folder list shows.
    QString currentFolder() const { return m_folder; }
    // Moves the folder list (and with it the file list and lblDirName) to a folder.
    void setFolder(const QString& folder);

    QComboBox* drvDrive;
    QListWidget* dirDirectory;
    QLabel* lblDirName;
    QListWidget* filFiles;
    QComboBox* cboFileType;
    QLineEdit* txtFileName;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public Q_SLOTS:
    void drvDrive_Change();
    void dirDirectory_Change(QListWidgetItem* item);
    void filFiles_Click(QListWidgetItem* item);
    void filFiles_DblClick(QListWidgetItem* item);
    void cboFileType_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void fillDrives();
    void selectDriveOf(const QString& folder);
    void refreshFiles();

    int m_mode;
    OpenDialogContext m_context;
    QString m_folder;
    QString m_pattern;
};
