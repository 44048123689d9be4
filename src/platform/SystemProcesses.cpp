#include "SystemProcesses.h"

#include <QElapsedTimer>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

// The base name of a process's executable, or empty text when we may not read it
// (another user's process) or it has none (a kernel thread).
QString executableBaseName(const QString& pid)
{
    const QByteArray link = QFile::encodeName(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
    char target[4096];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
        return {};
    QString path = QFile::decodeName(QByteArray(target, length));
    // An executable replaced or removed while running reads as "<path> (deleted)".
    const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void detachFromOurChannels(QProcess& process)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

} // namespace

QStringList SystemProcesses::runningBaseNames() const
{
    QStringList names;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString name = executableBaseName(entry);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool SystemProcesses::start(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    detachFromOurChannels(process);
    return process.startDetached();
}

int SystemProcesses::runAndWait(const QString& program, const QStringList& arguments,
                                int timeoutMs)
{
    if (program.isEmpty())
        return -1;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    detachFromOurChannels(process);
    process.start();
    if (!process.waitForStarted(-1))
        return -1;
    if (!process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

int SystemProcesses::runToFile(const QString& program, const QStringList& arguments, const QString& outputFile,
                               int timeoutMs, const std::function<void()>& paint)
{
    if (program.isEmpty())
        return -1;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(-1))
        return -1;
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (timeoutMs >= 0 && clock.elapsed() > timeoutMs) {
            process.kill();
            process.waitForFinished(-1);
            return -1;
        }
        if (paint)
            paint();
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}
