#pragma once

#include <QWidget>

#include <functional>

class DBObj;
class Prompter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The payer notes screen: the note of the payer whose key is in txtCompanyID, saved
// by cmdSave in place of the old one. Every activation first asks the payer screen
// for a payer name; without one the screen says so and closes (it deletes itself).
class frmCompNotes : public QWidget {
    Q_OBJECT
public:
    // `payerName` answers the payer screen's name box (frmCompany.txtCoName);
    // `mainWindow`, when given, is what the screen is centred over.
    frmCompNotes(DBObj& db, Prompter& prompter, std::function<QString()> payerName,
                 QWidget* mainWindow = nullptr, QWidget* parent = nullptr);

    QPlainTextEdit* txtNotes;
    QLineEdit* txtCompanyID;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

public Q_SLOTS:
    void Form_Activate();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    bool event(QEvent* event) override;

private:
    bool payerChosen();
    // A message with the program's title.
    void say(const QString& text);

    DBObj& m_db;
    Prompter& m_prompter;
    std::function<QString()> m_payerName;
};
