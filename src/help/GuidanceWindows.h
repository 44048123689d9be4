#pragma once

#include <QObject>
#include <QPointer>

class DBObj;
class QWidget;
class Settings;
class Shell;
class frmQuickHelp;
class frmRollOverMsg;
class frmTutorial;

// The guidance windows of the main window's workspace: one tutorial panel, one
// notice window and one quick-help panel, each created on first use inside the
// workspace and forgotten when it closes. The screens that bring them up reach them
// through the main window's one object of this class.
class GuidanceWindows : public QObject {
    Q_OBJECT
public:
    GuidanceWindows(QWidget* workspace, DBObj& db, Shell& shell, Settings& settings);

    // The open tutorial panel, or a new one (loaded, not shown).
    frmTutorial& tutorial();
    // The open tutorial panel; null when it is closed.
    frmTutorial* openTutorial() const { return m_tutorial; }
    // The loaded notice window, or a new one; null when its load failed.
    frmRollOverMsg* notice();
    frmRollOverMsg* openNotice() const { return m_notice; }
    // The quick-help panel, created when there is none.
    frmQuickHelp& quickHelp();

    // Turns the open tutorial panel to a step tab (0 "Guide" .. 4 "Step 4"); a closed
    // panel is left closed.
    void turnTutorialTo(int tab);

    DBObj& db() const { return m_db; }

private:
    QWidget* m_workspace;
    DBObj& m_db;
    Shell& m_shell;
    Settings& m_settings;
    QPointer<frmTutorial> m_tutorial;
    QPointer<frmRollOverMsg> m_notice;
    QPointer<frmQuickHelp> m_quickHelp;
};

// Brings a guidance panel up in its workspace without covering an open screen: on top,
// unless it overlaps one of the workspace's windows (a maximised one too), then under the
// lowest of those.
void BringUpBesideOpenScreens(QWidget& panel);
// When LogFile.Tutorials reads "-1": shows the tutorial panel (the same one when it is
// open) beside the open screens and sets gTutorialClosed to false. Any failure ends it
// quietly.
void ShowTutorialIfFlagged(GuidanceWindows& windows);
// When LogFile.TestPrint reads "-1": the notice window as "How-to Test Print
// Alignment" at top 0, left 10100.
void ShowTestPrintNotice(GuidanceWindows& windows);
// When LogFile.CorrectionMsg reads "-1": the notice window as "Correction Form
// Notice"; formKey is the navigator's form-type key ("W2C" shows no NOTE).
void ShowCorrectionNotice(GuidanceWindows& windows, const QString& formKey);
