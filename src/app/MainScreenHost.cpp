#include "MainScreenHost.h"

#include "FileChooser.h"
#include "frmDataImportPrep.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include "FormSweep.h"
#include "GuidanceWindows.h"
#include "frmTutorial.h"
#include "frmRollOverMsg.h"
#include "HTMLHelp.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"
#include "PayerScreenGlobals.h"
#include "WorkspaceScreens.h"
#include "frmEmployees.h"
#include "frmMain.h"
#include "frmMasterPayers.h"

MainScreenHost::MainScreenHost(frmMain& main, DBObj& db, Prompter& prompter)
    : m_main(main)
    , m_db(db)
    , m_prompter(prompter)
{
    runModal = [](QDialog& dialog) { dialog.exec(); };
}

frmMasterPayers* MainScreenHost::ShowMasterPayers()
{
    gPayerEditFromForm = false;
    auto* overview = new frmMasterPayers(m_db, m_prompter, &m_main);
    overview->setHost(this);
    overview->Form_Load();
    overview->show();
    return overview;
}

QWidget* MainScreenHost::mainWindow() const
{
    return &m_main;
}

void MainScreenHost::setMainStatus(const QString& text)
{
    m_main.pnlStatus->setText(text);
}

QString MainScreenHost::mainPayerCaption() const
{
    return m_main.pnlPayer->text();
}

void MainScreenHost::setMainPayerCaption(const QString& text)
{
    m_main.pnlPayer->setText(text);
}

void MainScreenHost::setCompanyIndex(const QString& text)
{
    m_main.txtCompIndex->setText(text);
}

void MainScreenHost::popUpTaxFormMenu()
{
    m_main.cmdPopupMenu_Click();
}

QString MainScreenHost::navigatorPayerKey() const
{
    const std::optional<NavigatorPayer> payer = m_main.m_services.screens.CurrentPayer();
    return payer ? QString::number(payer->key) : QString();
}

QString MainScreenHost::navigatorFormKey() const
{
    return m_main.m_services.screens.NavigatorFormKey();
}

void MainScreenHost::refreshEntryScreenPayer(const QString& formKey, EntryScreenRefresh refresh)
{
    if (refresh != EntryScreenRefresh::None)
        m_main.m_services.screens.RefreshEntryScreenPayer(formKey, refresh == EntryScreenRefresh::PopulatePayerInPartIII);
}

void MainScreenHost::showHelpTopic(const QString& topic)
{
    ShowHelpTopic(topic, m_prompter, *m_main.m_helpBrowser);
}

void MainScreenHost::selectTutorialTab(int tab)
{
    m_main.guidance().turnTutorialTo(tab);
}

void MainScreenHost::unloadOtherScreens()
{
    // The overview stays: it asks for this while it loads.
    m_main.m_services.screens.UnloadScreen(QStringLiteral("frmDataList"));
    CloseOtherForms({QStringLiteral("frmMain"), QStringLiteral("frmBackground"), QStringLiteral("frmTutorial"),
                     QStringLiteral("frmQuickHelp"), QStringLiteral("frmMasterPayers")});
}

QDialog* MainScreenHost::openRecipientScreen(frmMasterPayers& overview, bool addNew)
{
    auto* screen = new frmEmployees(m_db, m_prompter, &overview);
    screen->setHost(this);
    screen->setOverview(&overview);
    screen->Form_Load();
    screen->chkChgMade->setChecked(!addNew);
    screen->chkNewRec->setChecked(addNew);
    if (addNew) {
        screen->txtCompanyID->setText(overview.lblPayerID->text());
        screen->cmdBlankScreen->click();
    }
    screen->setWindowTitle(addNew ? QStringLiteral("Add Recipient") : QStringLiteral("Edit Recipient"));
    screen->open();
    return screen;
}

QString MainScreenHost::navigatorRecipientTin() const
{
    return m_main.m_services.screens.NavigatorRecipientTin();
}

QString MainScreenHost::navigatorDeleteCaption() const
{
    return m_main.m_services.screens.NavigatorDeleteCaption();
}

void MainScreenHost::selectNavigatorTopList()
{
    m_main.m_services.screens.SelectNavigatorTopList();
}

void MainScreenHost::listRecipients()
{
    m_main.m_services.screens.ListNavigatorRecipients();
}

void MainScreenHost::listFinished(const QString& formKey)
{
    m_main.m_services.screens.ListNavigatorFinished(formKey);
}

void MainScreenHost::searchNavigator(const QString& tin)
{
    m_main.m_services.screens.SearchNavigator(tin);
}

namespace {

frmDataImportPrep* makeImportScreen(frmMain& main, DBObj& db, Prompter& prompter, FileChooser& files, QWidget* parent,
                                    MainScreenHost& host)
{
    auto* screen = new frmDataImportPrep(db, prompter, files, parent);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setHelp([&host](const QString& topic) { host.showHelpTopic(topic); });
    screen->setUpdateStatus([&main](const QString& text) { main.showUpdateStatus(text); });
    screen->Form_Load();
    return screen;
}

} // namespace

QDialog* MainScreenHost::openImportScreen(frmMasterPayers& overview, const ImportPayer& payer)
{
    frmDataImportPrep* screen = makeImportScreen(m_main, m_db, m_prompter, *m_main.m_fileChooser, &overview, *this);
    screen->presetPayer(payer.companyId.toLongLong());
    QObject::connect(screen, &QDialog::finished, &overview, [&overview] {
        if (!gPayerEditFromForm)
            overview.cmdEmpList->click();
    });
    screen->open();
    return screen;
}

void MainScreenHost::showImportScreen()
{
    frmDataImportPrep* screen = makeImportScreen(m_main, m_db, m_prompter, *m_main.m_fileChooser, &m_main, *this);
    screen->open();
}

void ShowCurrentYearImport(frmMain& main)
{
    main.screenHost().showImportScreen();
}
