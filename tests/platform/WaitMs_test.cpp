/*
 * Checks that WaitMs runs events while it waits, except when the time is zero or less or event
 * processing is blocked, using timers that set a flag as probes. Blocks nest, so each begin needs
 * its own end.
 */
#include "WaitMs.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

TEST(WaitMs, ZeroOrLessReturnsWithoutRunningEvents)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    WaitMs(0);
    WaitMs(-5);
    EXPECT_FALSE(fired);
    WaitMs(1); // let the timer go before it outlives `fired`
}

TEST(WaitMs, WaitsTheTimeWhileEventsRun)
{
    bool fired = false;
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    WaitMs(40);
    // One millisecond of slack, as elapsed() counts whole milliseconds.
    EXPECT_GE(clock.elapsed(), 39);
    EXPECT_TRUE(fired);
}

TEST(WaitMs, RunsNoEventsWhileEventProcessingIsBlocked)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    BeginNoEventProcessing();
    WaitMs(10);
    EndNoEventProcessing();
    EXPECT_FALSE(fired);
    EXPECT_TRUE(EventProcessingAllowed());
    // The timer is still pending after the block and fires in this wait, while `fired` still
    // exists.
    WaitMs(5);
    EXPECT_TRUE(fired);
}

TEST(WaitMs, ActionsKeptWhileBlockedRunWhenTheLastBlockerEnds)
{
    QStringList ran;
    RunWhenEventProcessingAllowed([&] { ran << "now"; });
    BeginNoEventProcessing();
    BeginNoEventProcessing();
    RunWhenEventProcessingAllowed([&] { ran << "first"; });
    RunWhenEventProcessingAllowed([&] { ran << "second"; });
    // One of two blocks remains, so both kept actions must still wait.
    EndNoEventProcessing();
    EXPECT_EQ(ran, QStringList{"now"});
    EndNoEventProcessing();
    EXPECT_EQ(ran, (QStringList{"now", "first", "second"}));
}
