#include "SystemProcesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Eventually.h"

namespace {

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

TEST(Processes, FindsThisTestProgramByItsBaseNameInAnyCase)
{
    SystemProcesses processes;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(processes.runningBaseNames().contains(own));
    EXPECT_TRUE(processes.IsProcessRunning(own));
    EXPECT_TRUE(processes.IsProcessRunning(own.toUpper()));
    EXPECT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015UpdateClient-not-running.exe")));
    EXPECT_FALSE(processes.IsProcessRunning(own.left(own.size() - 1)));
    EXPECT_FALSE(processes.IsProcessRunning(QString()));
}

TEST(Processes, ArgumentsReachTheProgramVerbatimWithoutAShell)
{
    const QString touch = tool("touch");
    ASSERT_FALSE(touch.isEmpty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString odd = folder.path() + QStringLiteral("/a b;touch c$(echo d)'e'");

    SystemProcesses processes;
    EXPECT_EQ(processes.runAndWait(touch, {odd}, 10000), 0);
    EXPECT_TRUE(QFileInfo::exists(odd));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    const QString started = folder.path() + QStringLiteral("/started & done");
    ASSERT_TRUE(processes.start(touch, {started}));
    EXPECT_TRUE(eventually([&] { return QFileInfo::exists(started); }));
}

TEST(Processes, RunAndWaitReportsExitCodesAndFailures)
{
    SystemProcesses processes;
    const QString sh = tool("sh");
    ASSERT_FALSE(sh.isEmpty());
    EXPECT_EQ(processes.runAndWait(tool("true"), {}, 10000), 0);
    EXPECT_EQ(processes.runAndWait(sh, {QStringLiteral("-c"), QStringLiteral("exit 3")}, 10000), 3);
    EXPECT_EQ(processes.runAndWait(QStringLiteral("/no/such/program"), {}, 10000), -1);
    EXPECT_FALSE(processes.start(QStringLiteral("/no/such/program"), {}));
    EXPECT_EQ(processes.runAndWait(sh, {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, 10000), -1);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(processes.runAndWait(tool("sleep"), {QStringLiteral("30")}, 200), -1);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(Processes, RunToFileWritesTheOutputAndKeepsPaintingUntilTheEndOrTheTimeOut)
{
    SystemProcesses processes;
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("Upload_Log.txt"));
    int paints = 0;
    const auto paint = [&paints] { ++paints; };
    const QString sh = tool("sh");
    EXPECT_EQ(processes.runToFile(sh, {QStringLiteral("-c"), QStringLiteral("sleep 0.2; echo 'Result = 1'; exit 2")},
                                  log, 10000, paint),
              2);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Result = 1\n"));
    EXPECT_GT(paints, 0);
    EXPECT_EQ(processes.runToFile(tool("sleep"), {QStringLiteral("30")}, log, 200, paint), -1);
    EXPECT_EQ(processes.runToFile(dir.filePath(QStringLiteral("missing")), {}, log, 200, paint), -1);
}

// What the start-up's wait for the update client relies on: a program started under a
// name is seen by its base name, in any case, for as long as it runs, and no longer once it
// has ended. The name is this test's own, so the update client's own test, which may run
// beside it, never sees this program nor this test that one.
TEST(Processes, AStartedProgramIsSeenByItsBaseNameUntilItEnds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A copy of the shell under a name longer than the system's short process name, running until the test lets it end or
    // its folder is gone.
    const QString client = folder.filePath(QStringLiteral("TF2015ProcessProbe.exe"));
    const QString sh = tool("sh");
    ASSERT_FALSE(sh.isEmpty());
    ASSERT_TRUE(QFile::copy(sh, client));
    ASSERT_TRUE(QFile::setPermissions(client, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString stop = folder.filePath(QStringLiteral("stop"));
    const QStringList script = {QStringLiteral("-c"),
                                QStringLiteral("while [ ! -e \"$1\" ] && [ -d \"$2\" ]; do sleep 0.05; done"),
                                QStringLiteral("client"), stop, folder.path()};

    SystemProcesses processes;
    ASSERT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015ProcessProbe.exe")));
    ASSERT_TRUE(processes.start(client, script));
    EXPECT_TRUE(eventually([&] { return processes.IsProcessRunning(QStringLiteral("tf2015processprobe.EXE")); }));
    EXPECT_TRUE(processes.runningBaseNames().contains(QStringLiteral("TF2015ProcessProbe.exe")));
    EXPECT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015ProcessProbe")));

    QFile(stop).open(QIODevice::WriteOnly);
    EXPECT_TRUE(eventually([&] { return !processes.IsProcessRunning(QStringLiteral("TF2015ProcessProbe.exe")); }));
}
