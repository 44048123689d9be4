#pragma once

#include <QString>

#include "PayerFieldRules.h"

class QDialog;
class QWidget;
class frmMasterPayers;

// What the payer screens use of the windows around them: the main window's panels, the
// navigator and its entry screens, help, the tutorial panel and the screens they open
// that live elsewhere (recipients, import). The main window hands one to each payer
// screen it opens; every member does nothing until it is overridden, so a screen
// without a host (a test) simply goes without.
class PayerScreenHost {
public:
    virtual ~PayerScreenHost() = default;

    // The main window: the window the payer screen is placed over, its status panel,
    // its payer panel and the hidden index of the current payer.
    virtual QWidget* mainWindow() const { return nullptr; }
    virtual void setMainStatus(const QString& text) { Q_UNUSED(text); }
    virtual QString mainPayerCaption() const { return {}; }
    virtual void setMainPayerCaption(const QString& text) { Q_UNUSED(text); }
    virtual void setCompanyIndex(const QString& text) { Q_UNUSED(text); }
    // Pops up the Tax Forms menu.
    virtual void popUpTaxFormMenu() {}

    // The navigator: the payer key chosen there (as text), the form key of the entry
    // screen in use, and the refresh of that entry screen's payer block after a save
    // (hand-over table first, then the screen's own refresh).
    virtual QString navigatorPayerKey() const { return {}; }
    virtual QString navigatorFormKey() const { return {}; }
    virtual void refreshEntryScreenPayer(const QString& formKey, EntryScreenRefresh refresh)
    {
        Q_UNUSED(formKey);
        Q_UNUSED(refresh);
    }

    // Shows a help topic in the help window "Main".
    virtual void showHelpTopic(const QString& topic) { Q_UNUSED(topic); }
    // Selects a tab of the tutorial panel while the panel is open.
    virtual void selectTutorialTab(int tab) { Q_UNUSED(tab); }
    // Closes the other open screens (the navigator among them) when the overview loads.
    virtual void unloadOtherScreens() {}
    // Starts the demo-data import (a payer list dropped on the overview's title).
    virtual void startDemoImport() {}

    // The recipient screen, opened modally from the overview to add a recipient or to
    // edit the one the overview names (lblPayerID, lblRecipientID). The window it
    // opened, so the overview can refresh itself when it closes; null when none.
    virtual QDialog* openRecipientScreen(frmMasterPayers& overview, bool addNew)
    {
        Q_UNUSED(overview);
        Q_UNUSED(addNew);
        return nullptr;
    }
    // The import screen, opened modally for the payer the overview shows; it presses the
    // overview's cmdEmpList after a recipient import.
    struct ImportPayer {
        QString companyText;    // the payer combo's text
        QString companyId;
        QString tin;
        QString name1;
        QString name2;
        QString address1;
        QString address2;
        QString cityLine;
    };
    virtual QDialog* openImportScreen(frmMasterPayers& overview, const ImportPayer& payer)
    {
        Q_UNUSED(overview);
        Q_UNUSED(payer);
        return nullptr;
    }
};
