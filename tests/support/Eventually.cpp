/*
 * Runs the event loop by hand in short slices until a condition holds or time runs out. The wait
 * for queued work builds on this, posting a marker call each round and waiting until it has run.
 */
#include "Eventually.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

#include <memory>

::testing::AssertionResult eventually(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Tested before the deadline, so a condition that already holds succeeds even with a timeout
    // of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "the condition did not hold within " << timeoutMs << " ms";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() does not deliver deleteLater() requests made outside a running event
        // loop, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult queuedWorkDone(int depth)
{
    for (int round = 0; round < depth; ++round) {
        // Shared with the call, which may run after a wait that gave up.
        const auto reached = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
        const ::testing::AssertionResult ran = eventually([&reached] { return *reached; });
        if (!ran)
            return ::testing::AssertionFailure() << "the queued work did not run: " << ran.message();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ::testing::AssertionSuccess();
}
