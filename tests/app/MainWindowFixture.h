#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

#include "DBObj.h"
#include "FakeDriveFacts.h"
#include "FakeFileChooser.h"
#include "FakeProcesses.h"
#include "FakePrompter.h"
#include "FakeSettings.h"
#include "FakeShell.h"
#include "FixedPrinters.h"
#include "FreshProgramFolder.h"
#include "OpenDataFile.h"
#include "RecordingScreens.h"
#include "frmMain.h"

class QMdiSubWindow;
class QWidget;

// A fresh program folder on a fixed drive, the fakes the main window works with, and
// a data file made from the whole schema (copied from one made once per test program)
// whose key the settings hold.
class MainWindowTest : public FreshProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    static QByteArray dataFileKey() { return OpenDataFile::key(); }
    // Puts the data file into the program folder.
    void installDataFile();
    QString dataFilePath() const;
    // A new main window over the fakes (the previous one goes first).
    frmMain& newWindow();
    // Loads a new main window and waits for its first activation; `beforeLoad` may set
    // the new window up first.
    frmMain& loadedWindow(const std::function<void(frmMain&)>& beforeLoad = {});
    // A new main window over `workspace` (the real navigator and entry screens, say) in
    // place of the recording screens, loaded, first activated and made the active window.
    frmMain& loadedOver(WorkspaceScreens& workspace);
    // Lets pending events, deletions included, run.
    static void settle();
    // Makes the window of `widget` the active one as the window system does, and waits
    // until it is: on a desktop the window manager is asked and gives it in its own time
    // (an activation the test told the program of itself would be overturned a moment
    // later by the window manager's own); offscreen the platform gives it at once.
    static ::testing::AssertionResult makeActive(QWidget& widget);
    // The main window at the size of a 1600 x 1000 screen, not maximized.
    static void screenSized(frmMain& main);
    // A left click as the window system delivers it: through the top-level window, at
    // the widget's centre, so that the focus moves and the workspace window activates
    // as the press arrives.
    static void clickAsUser(QWidget* target);
    // A press whose release is already waiting in the event queue, as it is when the
    // user clicks at once: whatever the press runs before it reaches the widget must
    // not let the release through first.
    static void quickClickAsUser(QWidget* target);
    // The workspace window a screen sits in; null for a screen outside the workspace.
    static QMdiSubWindow* frameOf(QWidget* screen);
    // The user comes to a screen of the workspace: the main window is made the active
    // window again (a notice or panel of its own may have taken that over) and the
    // screen's workspace window the active one there.
    void activateInWorkspace(QWidget* screen);
    // A click on the close button of a workspace window's title bar, after the mouse
    // moved over it.
    static void clickCloseBox(QMdiSubWindow* frame);

    // Opens the installed data file through db (to prepare it before a load).
    void openDataFile();
    // Statements on the open data file.
    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    qint64 count(const QString& table);

    // A new main window over `workspace`; the load of a new main window up to its first
    // activation.
    frmMain& newWindowOver(WorkspaceScreens& workspace);
    void load(frmMain& main);

    FakePrompter prompter;
    FakeSettings settings;
    FakeDriveFacts drives;
    FixedPrinters printers{{QStringLiteral("Office Laser"), QStringLiteral("Label Printer")},
                           QStringLiteral("Office Laser")};
    FakeShell shell;
    RecordingScreens screens;
    FakeProcesses processes;   // the programs the menus start
    FakeFileChooser files;     // the file dialogs of the menus (cancel unless answered)
    DBObj db{prompter};
    std::unique_ptr<frmMain> window;
};
