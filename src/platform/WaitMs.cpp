#include "WaitMs.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <QList>

namespace {
int g_noEventDepth = 0;
QList<std::function<void()>> g_waitingActions;
}

void BeginNoEventProcessing()
{
    ++g_noEventDepth;
}

void EndNoEventProcessing()
{
    if (g_noEventDepth > 0)
        --g_noEventDepth;
    while (g_noEventDepth == 0 && !g_waitingActions.isEmpty())
        g_waitingActions.takeFirst()();
}

void RunWhenEventProcessingAllowed(std::function<void()> action)
{
    if (EventProcessingAllowed())
        action();
    else
        g_waitingActions.append(std::move(action));
}

bool EventProcessingAllowed()
{
    return g_noEventDepth == 0;
}

void WaitMs(int milliseconds, QEventLoop::ProcessEventsFlags flags)
{
    if (milliseconds <= 0)
        return;
    if (!EventProcessingAllowed()) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(flags);
}
