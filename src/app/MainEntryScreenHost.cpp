/*
 * Carries out what an entry screen asks of the rest of the program, passing each call on to the
 * main window, its guidance windows, the workspace's screens or the shell. The global flags for
 * the print screen and the two editors are set before those are shown. The editors run through
 * exec, so their calls return only once the editor is closed. Between calls the host remembers
 * just the code-description window, through a pointer that turns null when that window is
 * destroyed.
 */
#include "MainEntryScreenHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include "GuidanceWindows.h"
#include "MainScreenHost.h"
#include "MainWindowGlobals.h"
#include "Shell.h"
#include "ShowOnceFlags.h"
#include "SupportContacts.h"
#include "WorkspaceScreens.h"
#include "PayerScreenGlobals.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "frmMain.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

// The services are copied, but the main window is held by reference and must outlive this host.
MainEntryScreenHost::MainEntryScreenHost(frmMain& main, const MainWindowServices& services, QString programFolder)
    : m_main(main)
    , m_services(services)
    , m_programFolder(std::move(programFolder))
{
}

void MainEntryScreenHost::setMainStatus(const QString& text)
{
    m_main.pnlStatus->setText(text);
}

void MainEntryScreenHost::setUpdateStatus(const QString& text)
{
    m_main.showUpdateStatus(text);
}

void MainEntryScreenHost::showTutorialIfFlagged()
{
    ShowTutorialIfFlagged(m_main.guidance());
}

bool MainEntryScreenHost::tutorialOpen() const
{
    return !gTutorialClosed;
}

void MainEntryScreenHost::turnTutorialTo(int tab)
{
    m_main.guidance().turnTutorialTo(tab);
}

void MainEntryScreenHost::showCorrectionNotice(const QString& formKey)
{
    ShowCorrectionNotice(m_main.guidance(), formKey);
}

namespace {

// Watches a notice the window system has yet to put on the screen: once it is there, it
// is taken down unless the return that asked for it is still shown. A busy window manager
// puts a new window up when it gets to it, seconds after the click on a loaded desktop.
// The notice is hidden, not closed: the user closed nothing, so what follows a close
// (the tutorial panel, where it is asked for) does not come.
class NoticeForItsReturn : public QObject {
public:
    // The notice is the parent, so the watcher cannot outlive it. The notice must already have a
    // window handle, which showCorrectionNoticeFor checks before it makes a watcher.
    NoticeForItsReturn(QWidget& notice, std::function<bool()> stillShown)
        : QObject(&notice)
        , m_notice(&notice)
        , m_stillShown(std::move(stillShown))
    {
        notice.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Expose also arrives when a window goes out of view, so isExposed decides whether the
        // notice has really appeared.
        if (event->type() == QEvent::Expose && m_notice && m_notice->windowHandle() == watched
            && m_notice->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            // Queued, so that the hide runs after the window has finished handling this expose
            // event.
            if (!m_stillShown())
                QMetaObject::invokeMethod(m_notice, &QWidget::hide, Qt::QueuedConnection);
            // One appearance settles the matter, whatever the answer was. Deletion is deferred
            // because the object is still running its own code.
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_notice;
    std::function<bool()> m_stillShown;
};

} // namespace

void MainEntryScreenHost::showCorrectionNoticeFor(const QString& formKey, const std::function<bool()>& stillShown)
{
    // A weak pointer: should the earlier notice be destroyed during the call below, the comparison
    // meets null and not a stale address.
    const QPointer<frmRollOverMsg> before = m_main.guidance().openNotice();
    const bool upBefore = before && before->isVisible() && before->windowHandle() && before->windowHandle()->isExposed();
    ShowCorrectionNotice(m_main.guidance(), formKey);
    frmRollOverMsg* notice = m_main.guidance().openNotice();
    // A notice already on the screen stays as it stands.
    if (!notice || !notice->isVisible() || !notice->windowHandle() || (upBefore && notice == before)
        || notice->windowHandle()->isExposed())
        return;
    // The watcher keeps its own copy of stillShown and calls it after this function has returned,
    // so whatever that function captures must still be usable then.
    new NoticeForItsReturn(*notice, stillShown);
}

void MainEntryScreenHost::unloadPrintScreen()
{
    m_services.screens.UnloadScreen(QStringLiteral("frmTaxPrint"));
}

void MainEntryScreenHost::unloadNavigator()
{
    m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
}

void MainEntryScreenHost::showPrintScreenFromForm()
{
    // Set first, so that the flag already stands while the workspace brings the screen up.
    gPrintFromForm = true;
    m_services.screens.ShowScreen(QStringLiteral("frmTaxPrint"), false);
}

void MainEntryScreenHost::openInstructionSheet(const QString& fileName)
{
    // The parts are joined as plain text, so the program folder must end in a slash.
    m_services.shell.open(m_programFolder + QStringLiteral("Instructions/") + fileName);
}

void MainEntryScreenHost::open1094CKeeping(const QString& keptFormKey)
{
    m_main.Open1094CKeeping(keptFormKey);
}

void MainEntryScreenHost::openStateHelpArticle()
{
    const QString address = SupportContacts::FromSettings(m_services.settings).stateHelpArticle;
    if (!address.isEmpty())
        m_services.shell.open(address);
}

void MainEntryScreenHost::openPayerEditor(QWidget* screen, const QString& caption)
{
    // Both flags are set before Form_Load, so that code run by the load already finds them.
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    auto* editor = new frmCompany(m_services.db, m_services.prompter, screen ? screen->window() : nullptr);
    // The editor deletes itself once closed, so nothing may use the pointer after exec.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setHost(&m_main.screenHost());
    editor->Form_Load();
    // The mode boxes are set after Form_Load, so the load cannot overwrite them.
    editor->chkChgMade->setChecked(true);
    editor->chkNewRec->setChecked(false);
    editor->setWindowTitle(caption.isEmpty() ? QStringLiteral("Edit Payer/Company") : caption);
    editor->exec();
}

void MainEntryScreenHost::openRecipientEditor(QWidget* screen, bool newRecipient, const QString& payerKey,
                                              const QString& caption)
{
    gPayerEditFromForm = true;
    gPayerEditFromMaster = false;
    auto* editor = new frmEmployees(m_services.db, m_services.prompter, screen ? screen->window() : nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setHost(&m_main.screenHost());
    editor->Form_Load();
    if (newRecipient) {
        editor->chkChgMade->setChecked(false);
        editor->chkNewRec->setChecked(true);
        // The payer key goes in before the blank-screen command, which therefore runs with the key
        // in its box.
        editor->txtCompanyID->setText(payerKey);
        editor->cmdBlankScreen_Click();
        editor->setWindowTitle(caption.isEmpty() ? QStringLiteral("Add Recipient") : caption);
    } else {
        editor->chkChgMade->setChecked(true);
        editor->chkNewRec->setChecked(false);
        editor->setWindowTitle(caption.isEmpty() ? QStringLiteral("Edit Recipient") : caption);
    }
    editor->exec();
}

void MainEntryScreenHost::showCodeDescriptions(QWidget* screen, int line)
{
    // Inside the workspace, where it has a close box of its own and stands beside the
    // screen without hiding it.
    if (!m_codeDescriptions)
        m_codeDescriptions = new frmCodeDescription(m_main.MDIClient->viewport(), screen);
    if (line == 14)
        m_codeDescriptions->ShowCode14();
    else
        m_codeDescriptions->ShowCode16();
}

void MainEntryScreenHost::closeCodeDescriptions()
{
    if (m_codeDescriptions)
        m_codeDescriptions->close();
}
