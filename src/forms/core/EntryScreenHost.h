#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// What an entry screen uses of the windows around it that it cannot reach itself: the
// main window's status panel, the tutorial panel and the show-once notices, the print
// screen, the instruction sheets and the services the payer and recipient editors need.
// The main window hands one to each entry screen; every member does nothing until it is
// overridden, so a screen without a host (a test) simply goes without.
class EntryScreenHost {
public:
    virtual ~EntryScreenHost() = default;

    // The main window's status panel (pnlStatus).
    virtual void setMainStatus(const QString& text) { (void)text; }
    // The main window's one-line progress display (pnlUpdate), shown at once: what a save
    // is writing ("Update W3C info"), empty when it is done.
    virtual void setUpdateStatus(const QString& text) { (void)text; }

    // ShowTutorialIfFlagged: the tutorial panel when its LogFile flag is set.
    virtual void showTutorialIfFlagged() {}
    // The tutorial panel is open (gTutorialClosed is false).
    virtual bool tutorialOpen() const { return false; }
    // Turns the open tutorial panel to a tab.
    virtual void turnTutorialTo(int tab) { (void)tab; }
    // ShowCorrectionNotice for the navigator's form key.
    virtual void showCorrectionNotice(const QString& formKey) { (void)formKey; }
    // The same notice asked for by a click on a return's CORRECTED box: it belongs to that
    // return. `stillShown` answers whether the screen still shows that return; a notice
    // the window system puts up only once the screen has gone on to another return is
    // taken down again, never left over a return it was not asked for.
    virtual void showCorrectionNoticeFor(const QString& formKey, const std::function<bool()>& stillShown)
    {
        (void)stillShown;
        showCorrectionNotice(formKey);
    }

    // The print screen, opened from an entry screen's print button: the print screen
    // and the navigator are unloaded first, then gPrintFromForm is set and the print
    // screen shown (not modal).
    virtual void unloadPrintScreen() {}
    virtual void unloadNavigator() {}
    virtual void showPrintScreenFromForm() {}

    // What an entry screen's Print button does once the screen let it go on: the print
    // screen and the navigator unloaded (which closes every other window of the
    // workspace, the calling screen among them), the tutorial panel when its flag is
    // set, with `lettingEventsRun` the pending window events let run (the closed
    // screens are deleted then), the tutorial turned to its print tab, and the print
    // screen shown. Every step runs on the host: the screen that called this may be
    // gone when it returns and must touch nothing of itself afterwards.
    enum class EventsBeforePrint { LetRun, None };
    void printFromScreen(EventsBeforePrint events)
    {
        unloadPrintScreen();
        unloadNavigator();
        showTutorialIfFlagged();
        if (events == EventsBeforePrint::LetRun)
            QCoreApplication::processEvents();
        if (tutorialOpen())
            turnTutorialTo(4);
        showPrintScreenFromForm();
    }

    // The main window's 1094-C command with `keptFormKey` as the navigator's previous
    // form type ("Update Form" of the 1094-C print reminder).
    virtual void open1094CKeeping(const QString& keptFormKey) { (void)keptFormKey; }

    // Opens the help article on e-filing the state copy of 1099s (the state notice's link).
    virtual void openStateHelpArticle() {}

    // Opens an instruction sheet of the Instructions folder ("i1099msc.pdf").
    virtual void openInstructionSheet(const QString& fileName) { (void)fileName; }

    // The payer editor for the payer on the screen, modal over `screen`, under
    // `caption` (empty: "Edit Payer/Company").
    virtual void openPayerEditor(QWidget* screen, const QString& caption = QString())
    {
        (void)screen;
        (void)caption;
    }
    // The recipient editor, modal over `screen`: for a new recipient of the payer
    // `payerKey` while the navigator enters a new return, otherwise for the recipient on
    // the screen; under `caption` (empty: "Add Recipient" or "Edit Recipient").
    virtual void openRecipientEditor(QWidget* screen, bool newRecipient, const QString& payerKey,
                                     const QString& caption = QString())
    {
        (void)screen;
        (void)newRecipient;
        (void)payerKey;
        (void)caption;
    }

    // The 1095-C code descriptions beside the screen: the line 14 codes (line 14) or the
    // line 16 codes (line 16), in the one description window.
    virtual void showCodeDescriptions(QWidget* screen, int line)
    {
        (void)screen;
        (void)line;
    }
    // Closes the code-description window, when one is open.
    virtual void closeCodeDescriptions() {}
};

// The host's progress display (pnlUpdate) as the record modules take it: each text shown
// at once; nothing without a host.
inline std::function<void(const QString&)> ProgressDisplay(EntryScreenHost* host)
{
    return [host](const QString& text) {
        if (host)
            host->setUpdateStatus(text);
    };
}
