#pragma once

#include <QPointer>
#include <QString>

#include "frmCodeDescription.h"

#include "EntryScreenHost.h"
#include "MainWindowServices.h"

class frmMain;

// The main window as the entry screens see it: its status panel, the tutorial panel and
// the correction notice, the print screen and the navigator in its workspace, the
// instruction sheets of the program folder, and the services the payer and recipient
// screens opened from an entry screen use. The main window owns one and hands it to
// every entry screen it makes.
class MainEntryScreenHost : public EntryScreenHost {
public:
    MainEntryScreenHost(frmMain& main, const MainWindowServices& services, QString programFolder);

    void setMainStatus(const QString& text) override;
    void setUpdateStatus(const QString& text) override;
    void showTutorialIfFlagged() override;
    bool tutorialOpen() const override;
    void turnTutorialTo(int tab) override;
    void showCorrectionNotice(const QString& formKey) override;
    // The notice, taken down again when the window system puts it on the screen only
    // once the screen that asked has gone on to another return.
    void showCorrectionNoticeFor(const QString& formKey, const std::function<bool()>& stillShown) override;
    void unloadPrintScreen() override;
    void unloadNavigator() override;
    // Sets gPrintFromForm and has the workspace show the print screen.
    void showPrintScreenFromForm() override;
    // Hands program folder + "Instructions/" + fileName to the shell; what the shell
    // answers is not looked at.
    void openInstructionSheet(const QString& fileName) override;
    void open1094CKeeping(const QString& keptFormKey) override;
    // The "StateHelpArticleAddress" setting handed to the shell; nothing without one.
    void openStateHelpArticle() override;
    // The payer and recipient editors, opened with the main window's and the
    // navigator's services.
    void openPayerEditor(QWidget* screen, const QString& caption = QString()) override;
    void openRecipientEditor(QWidget* screen, bool newRecipient, const QString& payerKey,
                             const QString& caption = QString()) override;
    // The one code-description window, made on first use in the workspace beside the
    // screen.
    void showCodeDescriptions(QWidget* screen, int line) override;
    void closeCodeDescriptions() override;

private:
    frmMain& m_main;
    MainWindowServices m_services;
    QString m_programFolder;
    QPointer<frmCodeDescription> m_codeDescriptions;
};
