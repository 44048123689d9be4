#pragma once

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

// The keys that close a window of the main window's workspace: Ctrl+F4 and Ctrl+W, on
// every desktop. Qt's own Close key is the desktop's (Ctrl+W alone on Linux desktops), so
// the workspace takes both keys itself, ahead of any shortcut and of the box that has the
// focus. The close is the user's: a screen with unsaved edits asks first, as at its close
// box.
class WorkspaceCloseKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys of every window of `area` for as long as it lives.
    explicit WorkspaceCloseKeys(QMdiArea& area, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The workspace window the object is in; null outside the workspace, and inside a
    // dialog or message box opened over a workspace window.
    QMdiSubWindow* windowOf(QObject* watched) const;

    QPointer<QMdiArea> m_area;
};
