#pragma once

class EntryScreenHost;
class GuidanceWindows;
class PrintScreenHost;
class QMdiArea;
class QString;

// The main window as the screens of its workspace see it: the area they open in, its
// payer and status panels, the remembered payer index, the tutorial panel and what the
// entry screens use of it. The main window is its one implementation; the workspace
// finds it among the program's windows.
class WorkspaceWindow {
public:
    virtual ~WorkspaceWindow() = default;

    // The multiple-document area every screen opens in.
    virtual QMdiArea* workspaceArea() const = 0;
    // The payer panel (pnlPayer), the status panel (pnlStatus) and txtCompIndex.
    virtual void setPayerPanel(const QString& text) = 0;
    virtual void setStatusPanel(const QString& text) = 0;
    virtual void setCompanyIndex(const QString& text) = 0;
    // The tutorial panel and the notices.
    virtual GuidanceWindows& guidance() const = 0;
    // What the entry screens opened here use of the main window.
    virtual EntryScreenHost& entryScreenHost() const = 0;
    // What the print screen opened here uses of the main window and the globals.
    virtual PrintScreenHost& printScreenHost() const = 0;
};
