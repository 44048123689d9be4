#include "GuidanceWindows.h"

#include "DBObj.h"
#include "DbError.h"
#include "ShowOnceFlags.h"
#include "SupportContacts.h"
#include "frmQuickHelp.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

#include <QMdiSubWindow>
#include <QTabWidget>

GuidanceWindows::GuidanceWindows(QWidget* workspace, DBObj& db, Shell& shell, Settings& settings)
    : QObject(workspace)
    , m_workspace(workspace)
    , m_db(db)
    , m_shell(shell)
    , m_settings(settings)
{
}

frmTutorial& GuidanceWindows::tutorial()
{
    if (!m_tutorial)
        m_tutorial = new frmTutorial(m_workspace, m_db, m_shell, SupportContacts::FromSettings(m_settings));
    return *m_tutorial;
}

frmRollOverMsg* GuidanceWindows::notice()
{
    if (!m_notice) {
        auto* window = new frmRollOverMsg(m_workspace, m_db, m_shell, SupportContacts::FromSettings(m_settings));
        if (window->loadFailed()) {
            delete window;
            return nullptr;
        }
        connect(window, &frmRollOverMsg::tutorialCheckRequested, this, [this] { ShowTutorialIfFlagged(*this); });
        m_notice = window;
    }
    return m_notice;
}

frmQuickHelp& GuidanceWindows::quickHelp()
{
    if (!m_quickHelp)
        m_quickHelp = new frmQuickHelp(m_workspace, m_shell);
    return *m_quickHelp;
}

void GuidanceWindows::turnTutorialTo(int tab)
{
    if (!gTutorialClosed && m_tutorial)
        m_tutorial->tabTutorial->setCurrentIndex(tab);
}

void BringUpBesideOpenScreens(QWidget& panel)
{
    panel.raise();
    QWidget* workspace = panel.parentWidget();
    if (!workspace)
        return;
    // The workspace's windows from the bottom up. The background fills the whole
    // workspace; a screen maximised over it is a screen like any other.
    for (QObject* child : workspace->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        if (!window || window == &panel || window->isWindow() || !window->isVisible())
            continue;
        if (!qobject_cast<QMdiSubWindow*>(window) && window->geometry().contains(workspace->rect()))
            continue;
        if (window->geometry().intersects(panel.geometry())) {
            panel.stackUnder(window);
            return;
        }
    }
}

void ShowTutorialIfFlagged(GuidanceWindows& windows)
{
    if (!NoticeIsFlagged(windows.db(), LogFileFlag::Tutorials))
        return;
    frmTutorial& panel = windows.tutorial();
    panel.show();
    BringUpBesideOpenScreens(panel);
    gTutorialClosed = false;
}

void ShowTestPrintNotice(GuidanceWindows& windows)
{
    if (!NoticeIsFlagged(windows.db(), LogFileFlag::TestPrint))
        return;
    if (frmRollOverMsg* window = windows.notice())
        window->ShowTestPrintPanel(10100);
}

void ShowCorrectionNotice(GuidanceWindows& windows, const QString& formKey)
{
    if (!NoticeIsFlagged(windows.db(), LogFileFlag::CorrectionMsg))
        return;
    if (frmRollOverMsg* window = windows.notice())
        window->ShowCorrectionPanel(formKey);
}
