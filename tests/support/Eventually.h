#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Waiting in a test for what the event loop brings about (a window becoming active, a
// timer's last step): events are processed until the condition holds, and the result is
// asserted with GoogleTest, so a wait that never ends fails the test.
//
//     ASSERT_TRUE(eventually([&] { return dialog.isActiveWindow(); }));
//     EXPECT_TRUE(eventuallyEquals([&] { return label->text(); }, QStringLiteral("Done")));

// The longest a test waits: far beyond what an idle machine needs, so that a loaded one
// does not fail a sound test.
constexpr int kEventuallyMs = 20000;

// Processes events until `condition` holds, for at most `timeoutMs`.
::testing::AssertionResult eventually(const std::function<bool()>& condition, int timeoutMs = kEventuallyMs);

// Processes events until what was queued before the call has run, and what that queued in
// turn, `depth` calls deep (an entry step's zero timer, the step it queues next): each
// depth waits for a call queued behind everything then waiting, not for a time.
::testing::AssertionResult queuedWorkDone(int depth = 3);

namespace eventually_detail {

inline std::string shown(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

template <typename Value>
std::string shown(const Value& value)
{
    return ::testing::PrintToString(value);
}

} // namespace eventually_detail

// Processes events until `read()` equals `expected`, for at most `timeoutMs`; a failure
// names the last value read.
template <typename Read, typename Expected>
::testing::AssertionResult eventuallyEquals(Read read, const Expected& expected, int timeoutMs = kEventuallyMs)
{
    auto last = read();
    if (eventually([&] { return (last = read()) == expected; }, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still " << eventually_detail::shown(last) << " after " << timeoutMs
                                         << " ms, expected " << eventually_detail::shown(expected);
}
