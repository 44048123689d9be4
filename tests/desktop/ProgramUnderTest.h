#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>

#include "DesktopSession.h"

// The built program, started on a session's display in the program folder and settings
// folder the test's environment names (TALLYFORM_HOME, XDG_CONFIG_HOME). Killed by its
// process id when it goes, if it is still running.
class ProgramUnderTest {
public:
    explicit ProgramUnderTest(const DesktopSession& session);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Variables the program is started with besides the test's own environment.
    void addEnvironment(const QProcessEnvironment& variables) { m_extra = variables; }
    // Starts the program and waits for its main window; false when it does not show.
    bool start();
    const DesktopSession::Window& mainWindow() const { return m_main; }
    // Makes the main window the active one.
    bool activateMain() const;
    // Waits until the program and the window manager have handled what the display sent
    // them so far (DesktopSession::handled).
    bool handled() const;
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    // Runs `steps` with the program held still, as a busy machine holds it for a moment:
    // what the display sends it meanwhile waits for it and comes in all at once when it
    // goes on. False when it could not be held or `steps` failed.
    bool whileHeld(const std::function<bool()>& steps);
    // Waits up to `timeoutMs` for the program to end by itself.
    bool endsWithin(int timeoutMs);
    // What the program wrote on its error output (Qt's warnings among it), from its start.
    QString errors();

private:
    QString m_errors;
    const DesktopSession& m_session;
    QProcess m_process;
    QProcessEnvironment m_extra;
    DesktopSession::Window m_main;
};
