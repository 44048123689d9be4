#include "ProgramUnderTest.h"

#include <QProcessEnvironment>
#include <QThread>

namespace {

constexpr int kMainWindowMs = 30000;

} // namespace

ProgramUnderTest::ProgramUnderTest(const DesktopSession& session)
    : m_session(session)
{
}

ProgramUnderTest::~ProgramUnderTest()
{
    EndProcess(m_process);
}

bool ProgramUnderTest::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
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
    // The first activation (the guide, the quick-help panel) follows the window: it is
    // given a moment before the first key arrives.
    QThread::msleep(1500);
    return activateMain();
}

bool ProgramUnderTest::activateMain() const
{
    return m_session.activate(m_main);
}

bool ProgramUnderTest::endsWithin(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QString ProgramUnderTest::errors()
{
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}
