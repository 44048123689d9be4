#pragma once

#include <QByteArray>
#include <QDialog>

class DBObj;
class FileChooser;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// The testing-data import screen: Browse picks a data file of this year, Process puts
// its payers, recipients and returns in place of the current ones (DemoData). Not
// modal. The chosen file is linked only while Process runs.
class frmImportDemo : public QDialog {
    Q_OBJECT
public:
    // `key` opens the testing file (this year's key); Browse starts in `programFolder`.
    frmImportDemo(DBObj& db, Prompter& prompter, FileChooser& files, QByteArray key, QString programFolder,
                  QWidget* parent = nullptr);
    ~frmImportDemo() override;

    // Places the screen over the main window.
    void Form_Load(const QWidget* mainWindow);

    QPushButton* cmdOpen;
    QLineEdit* txtPath;
    QLabel* lblMessage;
    QPushButton* cmdProcess;
    QPushButton* cmdClose;

public Q_SLOTS:
    void cmdOpen_Click();
    void cmdProcess_Click();
    void cmdClose_Click();

protected:
    void done(int result) override;

private:
    void setMessage(const QString& text);

    DBObj& m_db;
    Prompter& m_prompter;
    FileChooser& m_files;
    QByteArray m_key;
    QString m_programFolder;
};
