#include "MainEntryScreenHost.h"

#include <QLabel>

#include "GuidanceWindows.h"
#include "MainScreenHost.h"
#include "MainWindowGlobals.h"
#include "Shell.h"
#include "ShowOnceFlags.h"
#include "WorkspaceScreens.h"
#include "frmMain.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"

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
    gPrintFromForm = true;
    m_services.screens.ShowScreen(QStringLiteral("frmTaxPrint"), false);
}

void MainEntryScreenHost::openInstructionSheet(const QString& fileName)
{
    m_services.shell.open(m_programFolder + QStringLiteral("Instructions/") + fileName);
}

RecipientScreenHost* MainEntryScreenHost::peopleHost()
{
    return &m_main.screenHost();
}
