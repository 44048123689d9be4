#include "FakeDriveFacts.h"

#include <gtest/gtest.h>

// The scripted drive facts other tests run the program against. This checks the double
// itself; the program's own layer is tested in DriveFacts_test.cpp.

TEST(FakeDriveFacts, AnswersByTheLongestMountFolderThatHoldsThePath)
{
    FakeDriveFacts facts;
    DriveFacts::Volume root;
    root.driveType = DriveFacts::FixedDrive;
    DriveFacts::Volume share;
    share.driveType = DriveFacts::NetworkDrive;
    facts.volumes.insert(QStringLiteral("/"), root);
    facts.volumes.insert(QStringLiteral("/mnt/share"), share);

    EXPECT_EQ(facts.volumeOf(QStringLiteral("/mnt/share/tallyform")).driveType, 4);
    EXPECT_EQ(facts.volumeOf(QStringLiteral("/mnt/share")).driveType, 4);
    EXPECT_EQ(facts.volumeOf(QStringLiteral("/mnt/shared")).driveType, 3);
    EXPECT_EQ(facts.volumeOf(QStringLiteral("relative")).driveType, 1);
    EXPECT_EQ(facts.asked.size(), 4);
}
