/*
 * Starts no real program: calls are logged and answered from what the test set.
 */
#include "FakeProcesses.h"

QStringList FakeProcesses::runningBaseNames() const
{
    ++polls;
    // Runs before the list is read, so a change to it shows in this same poll.
    if (onPoll)
        onPoll(polls);
    return running;
}

bool FakeProcesses::start(const QString& program, const QStringList& arguments)
{
    launched.append({program, arguments, false, 0});
    return startSucceeds;
}

int FakeProcesses::runAndWait(const QString& program, const QStringList& arguments,
                              int timeoutMs)
{
    launched.append({program, arguments, true, timeoutMs});
    if (onRun)
        onRun(launched.last());
    return exitCodes.isEmpty() ? 0 : exitCodes.dequeue();
}

int FakeProcesses::runToFile(const QString& program, const QStringList& arguments, const QString&, int timeoutMs,
                             const std::function<void()>& paint)
{
    // Painting comes first, so its effects are there when onRun is called.
    if (paint)
        paint();
    return runAndWait(program, arguments, timeoutMs);
}
