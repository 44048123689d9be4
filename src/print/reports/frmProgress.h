#pragma once

#include <QDialog>

class DBObj;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The address-line rebuild's window: shown modally at the first start of a data file
// whose rebuild is due, it starts the rebuild once it is shown and closes when done. A
// failed run leaves the window open with its message; the rebuild stays due.
class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(DBObj& db, QWidget* parent = nullptr);

    QProgressBar* barProgress;
    QLabel* lblMessage;
    QPushButton* cmdUpdate;
    QTimer* Timer1;

    qint64 payerCount() const { return m_payers; }
    qint64 recipientCount() const { return m_recipients; }

public Q_SLOTS:
    void Form_Activate();
    void cmdUpdate_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CountPayersAndRecipients();

    DBObj& m_db;
    qint64 m_payers = 0;
    qint64 m_recipients = 0;
    bool m_started = false;
};

// Shows frmProgress modally over the main window and, once it has closed, lets pending
// events run: what the first activation's address check shows while the rebuild is due.
void ShowAddressRebuild(DBObj& db, QWidget* mainWindow);
