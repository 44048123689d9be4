#pragma once

#include <QPointer>

#include "HelpViewer.h"

class HelpWindow;
class Prompter;
class QWidget;
class Shell;

// Shows the help pages in the program's own help window (one for the whole program, kept
// in front of the window of the screen that last asked for a page, and of the main window
// once that window closes): a topic as asked; contents, index, search and numbered topics as the contents page
// TOC.htm; keyword and link look-ups through the pages' "keywords" meta tags; text
// popups as tool tips at their position.
class HelpBrowser : public HelpViewer {
public:
    HelpBrowser(QWidget* parent, Shell& shell, Prompter& prompter);

    qintptr HtmlHelp(const HelpRequest& request) override;
    bool IsHelpWindow(qintptr handle) const override;
    void InvokeWhatsThis(qintptr window) override;

    // The open help window; null when there is none.
    HelpWindow* window() const { return m_window; }

private:
    // The screen a page is asked for from: the active window, or the frame of the
    // workspace screen that holds the focus there; the main window when none of the
    // program's windows is active; none when the help window itself asks.
    QWidget* askingScreen() const;
    // Shows the page in the help window, which stands over the screen that asked for it
    // and is a window of that screen's window.
    qintptr showPage(const QString& folder, const QString& topic);
    qintptr lookUp(const QString& folder, const HelpLinkRecord& link);
    void showPopup(const QString& file, const HelpPopupRecord& popup);

    QWidget* m_parent;
    Shell& m_shell;
    Prompter& m_prompter;
    QPointer<HelpWindow> m_window;
    QPointer<QWidget> m_askedFrom;   // the screen the window was last placed over
    qintptr m_handle = 0;
    qintptr m_lastHandle = 0;
};
