#include "frmArchive.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QtMath>

#include <functional>

#include "Prompter.h"
#include "TwipsGeometry.h"

frmArchive::frmArchive(QWidget* mainWindow, Prompter& prompter, Commands commands)
    : QDialog(mainWindow)
    , cmdHelp(new QPushButton(QStringLiteral("Help"), this))
    , cmdBackup(new QPushButton(QStringLiteral("Back up"), this))
    , cmdRestore(new QPushButton(QStringLiteral("Restore"), this))
    , cmdClose(new QPushButton(QStringLiteral("Close"), this))
    , m_prompter(prompter)
    , m_commands(std::move(commands))
{
    setObjectName(QStringLiteral("frmArchive"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Backup/Restore Tallyform DB"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* row = new QHBoxLayout(this);
    for (QPushButton* button : {cmdHelp, cmdBackup, cmdRestore, cmdClose}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(cmdHelp, &QPushButton::clicked, this, &frmArchive::cmdHelp_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmArchive::cmdBackup_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmArchive::cmdRestore_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmArchive::cmdClose_Click);
    adjustSize();
    if (mainWindow)
        placeOverMain(*mainWindow);
}

void frmArchive::placeOverMain(const QWidget& mainWindow)
{
    const qint64 mainHeight = PixelsToTwipsY(mainWindow, mainWindow.height());
    const qint64 mainWidth = PixelsToTwipsX(mainWindow, mainWindow.width());
    const qint64 top = std::max<qint64>(0, qRound64((mainHeight - 5000 - PixelsToTwipsY(*this, height())) / 2.0));
    const qint64 left = std::max<qint64>(0, qRound64((mainWidth - PixelsToTwipsX(*this, width())) / 2.0));
    move(mainWindow.mapToGlobal(QPoint(TwipsToPixelsX(mainWindow, left), TwipsToPixelsY(mainWindow, top))));
}

void frmArchive::cmdHelp_Click()
{
    if (m_commands.help)
        m_commands.help();
}

void frmArchive::cmdBackup_Click()
{
    // A backup that is made ends the program: its windows, this dialog among them, may
    // be gone by the time it returns.
    const QPointer<frmArchive> self(this);
    const std::function<void()> backup = m_commands.backup;
    if (backup)
        backup();
    if (self)
        close();
}

void frmArchive::cmdRestore_Click()
{
    Message confirm;
    confirm.text = QStringLiteral("Restoring the database will reload the database you select from ")
        + QStringLiteral("\r\n") + QStringLiteral("previously saved backed up database files.");
    confirm.title = QStringLiteral("Restoring Tallyform Database");
    confirm.buttons = MsgButtons::OKCancel;
    confirm.icon = MsgIcon::Critical;
    if (m_prompter.show(confirm) == MsgResult::Cancel)
        return;
    // A restore that is made ends the program, this dialog with it.
    const std::function<void()> restore = m_commands.restore;
    if (restore)
        restore();
}

void frmArchive::cmdClose_Click()
{
    close();
}
