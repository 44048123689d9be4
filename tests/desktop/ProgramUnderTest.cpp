/*
 * Runs the built program as a child process on the session's X display and judges how it ended.
 * start() has to succeed before activateMain() and handled() have a main window to work on. Error
 * output gathers in one string through errors(), which the destructor reads last to look for a
 * sanitizer's report.
 */
#include "ProgramUnderTest.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/types.h>

#include "SanitizerOptions.h"

namespace {

constexpr int kMainWindowMs = 30000;

} // namespace

ProgramUnderTest::ProgramUnderTest(const DesktopSession& session)
    : m_session(session)
{
}

ProgramUnderTest::~ProgramUnderTest()
{
    // Taken before EndProcess, so that a program the test itself has to end is not blamed for its
    // exit code.
    const bool endedByItself = m_process.state() == QProcess::NotRunning && m_process.error() != QProcess::FailedToStart;
    const bool endedWell = m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    EndProcess(m_process);
    const QString written = errors();
    if (HoldsSanitizerReport(written))
        ADD_FAILURE() << "the program wrote a sanitizer's report:\n" << written.toStdString();
    else if (endedByItself && !endedWell)
        ADD_FAILURE() << "the program ended with exit code " << m_process.exitCode()
                      << (m_process.exitStatus() == QProcess::CrashExit ? " (a crash)" : "") << ":\n"
                      << written.toStdString();
}

bool ProgramUnderTest::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Inserted last: a variable given here wins over the DISPLAY and QT_QPA_PLATFORM set above.
    environment.insert(m_extra);
    m_process.setProcessEnvironment(environment);
    EndsWithTheTest(m_process);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral(TALLYFORM_PROGRAM), {});
    if (!m_process.waitForStarted(kMainWindowMs))
        return false;
    const std::optional<DesktopSession::Window> main
        = m_session.waitForWindow(QStringLiteral("Tallyform for 2015"), kMainWindowMs);
    if (!main)
        return false;
    m_main = *main;
    // The first activation (the guide, the quick-help panel) follows the window's: it has
    // run once the program has handled its activation. A window it showed may have taken
    // the activation: the main window is made the active one again.
    return activateMain() && handled() && activateMain() && handled();
}

bool ProgramUnderTest::activateMain() const
{
    return m_session.activate(m_main);
}

bool ProgramUnderTest::handled() const
{
    return m_session.handled({m_main});
}

bool ProgramUnderTest::endsWithin(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already finished, so the state is
    // asked first.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

bool ProgramUnderTest::whileHeld(const std::function<bool()>& steps)
{
    const qint64 id = m_process.processId();
    // An id of 0 would make kill() stop the test's own process group.
    if (!running() || id <= 0 || ::kill(pid_t(id), SIGSTOP) != 0)
        return false;
    const bool done = steps();
    // The program is set going again before `done` is looked at, so failed steps do not leave it
    // stopped.
    return ::kill(pid_t(id), SIGCONT) == 0 && done;
}

QString ProgramUnderTest::errors()
{
    // Reading empties the channel; what was read is kept, so that each call returns the whole
    // output.
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
}
