#include "FakeProcesses.h"

#include <gtest/gtest.h>

// The scripted processes other tests run the program against. This checks the double
// itself; the program's own layer is tested in Processes_test.cpp.

TEST(FakeProcesses, AnswersFromItsScript)
{
    FakeProcesses processes;
    processes.running = {QStringLiteral("TF2015UpdateClient.exe")};
    processes.onPoll = [&](int poll) {
        if (poll == 3)
            processes.running.clear();
    };
    EXPECT_TRUE(processes.IsProcessRunning(QStringLiteral("tf2015updateclient.EXE")));
    EXPECT_TRUE(processes.IsProcessRunning(QStringLiteral("TF2015UpdateClient.exe")));
    EXPECT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015UpdateClient.exe")));
    EXPECT_EQ(processes.polls, 3);

    processes.exitCodes.enqueue(2);
    EXPECT_EQ(processes.runAndWait(QStringLiteral("uploader"), {QStringLiteral("-x")}, 5000), 2);
    EXPECT_EQ(processes.runAndWait(QStringLiteral("uploader"), {}, 5000), 0);
    ASSERT_EQ(processes.launched.size(), 2);
    EXPECT_EQ(processes.launched[0].arguments, QStringList{QStringLiteral("-x")});
    EXPECT_TRUE(processes.launched[0].waited);
    EXPECT_EQ(processes.launched[0].timeoutMs, 5000);
}
