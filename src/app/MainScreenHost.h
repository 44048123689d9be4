#pragma once

#include <QPointer>

#include <functional>

#include "RecipientScreenHost.h"

class DBObj;
class QDialog;
class frmImportDemo;
class Prompter;
class frmMain;

// The main window as the payer and recipient screens see it: its status and payer
// panels, the navigator (its payer, form type, recipient, mode, lists and search), help,
// the tutorial panel, and the recipient screen opened from the payers and recipients
// overview.
class MainScreenHost : public RecipientScreenHost {
public:
    MainScreenHost(frmMain& main, DBObj& db, Prompter& prompter);

    // Opens the payers and recipients overview modeless in the workspace.
    frmMasterPayers* ShowMasterPayers();

    QWidget* mainWindow() const override;
    void setMainStatus(const QString& text) override;
    QString mainPayerCaption() const override;
    void setMainPayerCaption(const QString& text) override;
    void setCompanyIndex(const QString& text) override;
    void popUpTaxFormMenu() override;
    QString navigatorPayerKey() const override;
    QString navigatorFormKey() const override;
    void refreshEntryScreenPayer(const QString& formKey, EntryScreenRefresh refresh) override;
    void showHelpTopic(const QString& topic) override;
    void selectTutorialTab(int tab) override;
    void unloadOtherScreens() override;
    QDialog* openRecipientScreen(frmMasterPayers& overview, bool addNew) override;
    // The import screen for the payer the overview shows; closing it refreshes the
    // overview's recipient list while the overview is the context.
    QDialog* openImportScreen(frmMasterPayers& overview, const ImportPayer& payer) override;
    // The import screen from the main menu, shown modally.
    void showImportScreen();
    // The start-up check for last year's data file and what it decides: the tutorial
    // panel, or the prior-year import screen (modal, no owner). A screen left with Close
    // or OK is followed by the e-file password check and the check again.
    void findPriorVersion();
    // The Import Prior Year command: the import screen as the recorded row or last
    // year's settings decide, then as findPriorVersion after Close or OK.
    void showPriorYearImport();
    // The testing-data import: the warning when payers exist, the other screens closed
    // and the import screen shown (the open one brought forward).
    void startDemoImport() override;
    // Shows a window modally and returns once it has closed (QDialog::exec unless a test
    // hands in its own).
    std::function<void(QDialog&)> runModal;
    // The navigator, for the recipient screen opened from an entry screen.
    QString navigatorRecipientTin() const override;
    QString navigatorDeleteCaption() const override;
    void selectNavigatorTopList() override;
    void listRecipients() override;
    void listFinished(const QString& formKey) override;
    void searchNavigator(const QString& tin) override;

private:
    // Shows the prior-year import screen; true when it was left with Close or OK.
    bool runPriorYearScreen(const QString& path, bool browseShown, const QString& instruction);

    frmMain& m_main;
    DBObj& m_db;
    Prompter& m_prompter;
    QPointer<frmImportDemo> m_demoScreen;
};

// The current-year import screen (frmDataImportPrep), shown modally over the main window.
void ShowCurrentYearImport(frmMain& main);
// The prior-year import: reads PriorVersionLocation and last year's "dataPath" and
// shows the import screen (frmImport) modally.
void ShowPriorYearImport(frmMain& main);
