#include "WaitMs.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {
int g_noEventDepth = 0;
}

void BeginNoEventProcessing()
{
    ++g_noEventDepth;
}

void EndNoEventProcessing()
{
    if (g_noEventDepth > 0)
        --g_noEventDepth;
}

bool EventProcessingAllowed()
{
    return g_noEventDepth == 0;
}

void WaitMs(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (!EventProcessingAllowed()) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
