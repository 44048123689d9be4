#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The second process of a test (tests/support/DataFileWriter.cpp, whose path the test
// program gets as DATAFILE_WRITER): started with its mode and arguments, it is waited
// for until it prints the line that says it is where the test wants it. The waits are
// generous limits for a loaded machine, never timings.
class WriterProcess {
public:
    WriterProcess() = default;
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;
    ~WriterProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Starts the writer and answers the first line it prints (empty when it printed none).
    QString start(const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(DATAFILE_WRITER), arguments);
        if (!m_process.waitForStarted(30000))
            return {};
        return readLine();
    }

    // Closes the writer's input (the sign to end), waits for it to end and answers what
    // it printed last.
    QString finish()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(60000);
        const QByteArray rest = m_process.readAllStandardOutput().trimmed();
        return QString::fromUtf8(rest.mid(rest.lastIndexOf('\n') + 1));
    }

    // Ends the writer at once, as a crash would.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    int exitCode() const { return m_process.exitCode(); }
    QProcess& process() { return m_process; }

private:
    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(60000))
                return m_process.canReadLine() ? QString::fromUtf8(m_process.readLine().trimmed()) : QString();
        }
        return QString::fromUtf8(m_process.readLine().trimmed());
    }

    QProcess m_process;
};
