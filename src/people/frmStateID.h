#pragma once

#include <QDialog>

#include "StateIdRules.h"

class DBObj;
class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "State ID": the state identification numbers of the payer on the payer screen, one
// per state, with their copies in the payer's returns. The payer screen fills lblFedID
// (its TIN) and lblCoName (its name), runs Form_Load and shows it modally. The screen
// deletes itself when it closes.
class frmStateID : public QDialog {
    Q_OBJECT
public:
    frmStateID(DBObj& db, Prompter& prompter, QWidget* parent);

    QComboBox* cboState;
    QLineEdit* txtStateID;
    // The payer's rows (State, StateID); the Delete key removes the selected row.
    QTableWidget* gridStateID;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    QLabel* lblFedID;
    QLabel* lblCoName;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate();
    void cboState_Click();
    void cboState_LostFocus();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    StateIdOwner owner() const;
    void completeState();
    void refreshGrid();
    void deleteGridRow();

    DBObj& m_db;
    Prompter& m_prompter;
    bool m_activated = false;
};
