/*
 * Shows a dialog that starts the address-line rebuild by itself and displays its progress. The
 * first show event queues Form_Activate, which counts the records and clicks the Update button in
 * code, so the automatic start and a manual retry take the same path through cmdUpdate_Click.
 * Success closes the dialog; failure leaves it open with the button enabled again.
 */
#include "frmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "AddressRebuild.h"
#include "BusyPointer.h"
#include "DBObj.h"
#include "RecordSet.h"

frmProgress::frmProgress(DBObj& db, QWidget* parent) : QDialog(parent), m_db(db)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Updating address lines"));
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setRange(0, 50);
    barProgress->setValue(0);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    cmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(barProgress);
    layout->addWidget(cmdUpdate);
    setMinimumWidth(360);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmProgress::cmdUpdate_Click);
}

void frmProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again; the flag limits the automatic start
    // to the first.
    if (m_started)
        return;
    m_started = true;
    // The rebuild starts once the window stands on the screen.
    QTimer::singleShot(0, this, &frmProgress::Form_Activate);
}

void frmProgress::Form_Activate()
{
    if (!m_db.IsReady())
        return;
    CountPayersAndRecipients();
    cmdUpdate->click();
}

// COUNT(*) always yields one row, so no end-of-set test is needed. If a query fails, its count
// keeps the value it had, 0 at first.
void frmProgress::CountPayersAndRecipients()
{
    for (auto [table, count] : {std::pair{"COMPANY", &m_payers}, std::pair{"PERSON", &m_recipients}}) {
        RecordSet rows;
        if (m_db.OpenSnap(rows, QStringLiteral("SELECT COUNT(*) AS TotRecs FROM ") + QString::fromLatin1(table))) {
            *count = rows.Value(QStringLiteral("TotRecs")).toLongLong();
            m_db.CloseSnap(rows);
        }
    }
}

void frmProgress::cmdUpdate_Click()
{
    if (!m_db.IsReady())
        return;
    // Stays disabled during the rebuild, so a second click cannot start another one.
    cmdUpdate->setEnabled(false);
    // The arrow with the hourglass over the program while the lines are rebuilt.
    BusyPointer busy;
    const bool done = RebuildAddressLines(m_db, [this](const QString& message, int step, int steps) {
        if (lblMessage->text() != message) {
            lblMessage->setText(message);
            // repaint() draws at once. The rebuild runs inside this slot, so an ordinary update
            // would wait until control is back in the event loop.
            lblMessage->repaint();
        }
        barProgress->setRange(0, steps);
        barProgress->setValue(step);
        barProgress->repaint();
    });
    busy.release();
    if (done) {
        accept();
        return;
    }
    lblMessage->setText(QStringLiteral("The address lines could not be updated. They will be updated at the next start."));
    cmdUpdate->setEnabled(true);
}

void ShowAddressRebuild(DBObj& db, QWidget* mainWindow)
{
    {
        // The inner block destroys the dialog before the main window is activated.
        frmProgress progress(db, mainWindow);
        progress.exec();
    }
    if (mainWindow)
        mainWindow->activateWindow();
    QCoreApplication::processEvents();
}
