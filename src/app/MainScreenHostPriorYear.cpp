// The main window's side of the prior-year roll-over and of the testing-data import.

#include "MainScreenHost.h"

#include <QCoreApplication>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "EfileScreens.h"
#include "FormSweep.h"
#include "GuidanceWindows.h"
#include "IniSettings.h"
#include "PayerScreenGlobals.h"
#include "Prompter.h"
#include "WorkspaceScreens.h"
#include "frmImport.h"
#include "frmImportDemo.h"
#include "frmMain.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"
#include "modRollOverData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("Import Prior Year Data");

void letEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

bool MainScreenHost::runPriorYearScreen(const QString& path, bool browseShown, const QString& instruction)
{
    const IniSettings prior(PriorProgramTitle());
    frmImport screen(m_db, m_prompter, *m_main.m_fileChooser, DataFile::Key(prior), &m_main);
    screen.Form_Load();
    screen.txtPath->setText(path);
    screen.cmdBrowse->setVisible(browseShown);
    if (!instruction.isEmpty())
        screen.lblDatabase->setText(instruction);
    runModal(screen);
    return screen.leftByButton();
}

void MainScreenHost::findPriorVersion()
{
    using Then = PriorVersionStep::Then;
    const IniSettings prior(PriorProgramTitle());
    const IniSettings classic(PriorClassicProgramTitle());
    // Each Close or OK of the screen asks again; the status it leaves ends the round.
    for (;;) {
        letEventsRun();
        const PriorVersionStep step = FindPriorVersion(m_db, prior, classic);
        if (step.tutorialFirst)
            ShowTutorialIfFlagged(m_main.guidance());
        if (step.then == Then::Tutorial)
            ShowTutorialIfFlagged(m_main.guidance());
        if (step.then != Then::ImportScreen)
            break;
        if (!runPriorYearScreen(step.path, step.browseShown, QString()))
            break;
        CheckEfilePasswordRule(m_main.efileServices());
    }
    letEventsRun();
}

void MainScreenHost::showPriorYearImport()
{
    const IniSettings prior(PriorProgramTitle());
    const IniSettings classic(PriorClassicProgramTitle());
    const PriorYearMenuStart start = PriorYearMenuCommand(m_db, prior, classic);
    if (!start.shown)
        return;
    QString instruction;
    if (start.noPriorSoftware) {
        const QString none = QStringLiteral("No prior year tax software found.");
        m_prompter.msgBox(none, int(MsgIcon::Critical), kTitle);
        instruction = none + QLatin1Char('\n')
                      + QStringLiteral("Click Browse to locate the data file (W2014.mdb) you want to import.");
    }
    if (!runPriorYearScreen(start.path, start.browseShown, instruction))
        return;
    CheckEfilePasswordRule(m_main.efileServices());
    findPriorVersion();
}

void MainScreenHost::startDemoImport()
{
    if (!StartDemoImport(m_db, m_prompter))
        return;
    CloseOtherForms({QStringLiteral("frmMain"), QStringLiteral("frmQuickHelp"), QStringLiteral("frmBackground"),
                     QStringLiteral("frmTutorial"), QStringLiteral("frmImportDemo")});
    m_main.m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
    gPayerEditFromForm = true;
    gPayerEditFromMaster = true;
    if (!m_demoScreen) {
        m_demoScreen = new frmImportDemo(m_db, m_prompter, *m_main.m_fileChooser, DataFile::Key(m_main.m_services.settings),
                                         m_main.m_programFolder, &m_main);
        m_demoScreen->setAttribute(Qt::WA_DeleteOnClose);
        m_demoScreen->Form_Load(&m_main);
    }
    m_demoScreen->show();
    m_demoScreen->raise();
    m_demoScreen->activateWindow();
}

void ShowPriorYearImport(frmMain& main)
{
    main.screenHost().showPriorYearImport();
}
