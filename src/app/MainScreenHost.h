#pragma once

#include "RecipientScreenHost.h"

class DBObj;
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
    // The navigator, for the recipient screen opened from an entry screen.
    QString navigatorRecipientTin() const override;
    QString navigatorDeleteCaption() const override;
    void selectNavigatorTopList() override;
    void listRecipients() override;
    void listFinished(const QString& formKey) override;
    void searchNavigator(const QString& tin) override;

private:
    frmMain& m_main;
    DBObj& m_db;
    Prompter& m_prompter;
};

// The current-year import screen (frmDataImportPrep), shown modally over the main window.
void ShowCurrentYearImport(frmMain& main);
