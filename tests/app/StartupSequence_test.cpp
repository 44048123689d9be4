/*
 * Checks what startup does before the main program runs: it launches the update client and waits
 * while that client is running, and it tells network locations from local ones. The wait is driven
 * through FakeProcesses, which records launches and counts polls, so no test sleeps. One test
 * turns to SystemProcesses and a real child process to check name matching against the operating
 * system. The drive rules read their volumes from FakeDriveFacts.
 */
#include "StartupSequence.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeDriveFacts.h"
#include "FakeProcesses.h"
#include "NetworkDriveRefusal.h"
#include "SystemProcesses.h"

namespace {

const QString kClient = QStringLiteral("TF2015UpdateClient.exe");

} // namespace

TEST(UpdateClientWait, HoldsOnlyWhileAProcessOfExactlyThatNameRunsInAnyCase)
{
    struct Case {
        QString running;
        bool holds;
    };
    const Case cases[] = {
        {kClient, true},
        {QStringLiteral("tf2015updateclient.EXE"), true},
        {QStringLiteral("TF2015UpdateClient.exe.old"), false},
        {QStringLiteral("TF2015UpdateClient"), false},
        {QStringLiteral("OldTF2015UpdateClient.exe"), false},
        {QStringLiteral("UpdateClient.exe"), false},
    };
    for (const Case& c : cases) {
        FakeProcesses processes;
        processes.running = {QStringLiteral("bash"), c.running};
        // Ends the process on the fourth poll, so a matching name gives four polls with three
        // pauses between them, and a name that does not match gives one poll and no pause.
        processes.onPoll = [&](int poll) {
            if (poll == 4)
                processes.running.clear();
        };
        int pauses = 0;
        Startup::WaitForUpdateClient(processes, QStringLiteral("/opt/tally/"), [&] { ++pauses; });
        SCOPED_TRACE(c.running.toStdString());
        // Stops the test here if nothing was launched, because the next lines index the first
        // launch.
        ASSERT_EQ(processes.launched.size(), 1);
        EXPECT_EQ(processes.launched[0].program, QStringLiteral("/opt/tally/TF2015UpdateClient.exe"));
        EXPECT_TRUE(processes.launched[0].arguments.isEmpty());
        EXPECT_FALSE(processes.launched[0].waited);
        // Held: polled until the process went (the fourth poll), pausing between polls.
        EXPECT_EQ(processes.polls, c.holds ? 4 : 1);
        EXPECT_EQ(pauses, c.holds ? 3 : 0);
    }
}

TEST(UpdateClientWait, AClientThatCannotStartDoesNotHoldTheStart)
{
    FakeProcesses processes;
    processes.startSucceeds = false;
    int pauses = 0;
    Startup::WaitForUpdateClient(processes, QStringLiteral("/opt/tally/"), [&] { ++pauses; });
    EXPECT_EQ(processes.polls, 1);
    EXPECT_EQ(pauses, 0);
}

// The system's short process name (15 characters, "TF2015UpdateCli") would match a
// part of the name; the executable's base name matches only the whole name.
TEST(UpdateClientWait, ARealProcessIsKnownByItsWholeExecutableName)
{
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    QTemporaryDir folder;
    const QString client = folder.filePath(kClient);
    // A copy of sleep under the client's name gives a harmless process whose executable carries
    // exactly that name.
    ASSERT_TRUE(QFile::copy(sleep, client));
    QProcess running;
    running.start(client, {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());

    SystemProcesses processes;
    EXPECT_TRUE(processes.IsProcessRunning(QStringLiteral("tf2015UPDATEclient.exe")));
    EXPECT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015UpdateCli")));
    EXPECT_FALSE(processes.IsProcessRunning(QStringLiteral("TF2015UpdateClient.ex")));

    running.kill();
    // Waiting reaps the killed child, so the last check does not race with its exit.
    running.waitForFinished();
    EXPECT_FALSE(processes.IsProcessRunning(kClient));
}

TEST(StartupRules, NetworkFileSystemsAndSharePathsAreRefusedLocalDrivesPass)
{
    FakeDriveFacts drives;
    const auto mount = [&](const QString& folder, int type) {
        DriveFacts::Volume volume;
        volume.driveType = type;
        drives.volumes.insert(folder, volume);
    };
    mount(QStringLiteral("/"), DriveFacts::FixedDrive);
    mount(QStringLiteral("/mnt/office"), DriveFacts::NetworkDrive);
    mount(QStringLiteral("/media/stick"), DriveFacts::RemovableDrive);

    // This path lies under the fixed root only. The office path below lies under the root too, so
    // the deeper mount has to decide. The two share paths have no volume of their own and are
    // known by their leading double slashes.
    EXPECT_FALSE(IsOnNetworkDrive(drives, QStringLiteral("/home/ann/Tallyform2015/")));
    EXPECT_FALSE(IsOnNetworkDrive(drives, QStringLiteral("/media/stick/Tallyform2015/")));
    EXPECT_TRUE(IsOnNetworkDrive(drives, QStringLiteral("/mnt/office/Tallyform2015/")));
    EXPECT_TRUE(IsOnNetworkDrive(drives, QStringLiteral("\\\\server\\share\\Tallyform2015\\")));
    EXPECT_TRUE(IsOnNetworkDrive(drives, QStringLiteral("//server/share/Tallyform2015/")));
}
