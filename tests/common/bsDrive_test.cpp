/*
 * Checks that bsDrive copies the facts of the volume holding a path into its properties, formats
 * the serial, raises an error for an empty path, and saves and restores itself through a
 * QVariantMap. Apart from the formatter test and the last one, the tests share a fixture whose
 * fake facts hold two volumes and record the paths asked for. Constructing a bsDrive already looks
 * up "/", so a count of lookups starts at one. The last test runs on the real system, so it checks
 * ranges and shapes instead of exact values.
 */
#include "bsDrive.h"

#include "FakeDriveFacts.h"
#include "SystemDriveFacts.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

DriveFacts::Volume volume(int driveType, quint64 total, quint64 free, quint64 available,
                          const QString& label, quint32 serial, const QString& fileSystem)
{
    DriveFacts::Volume facts;
    facts.driveType = driveType;
    facts.bytesTotal = total;
    facts.bytesFree = free;
    facts.bytesAvailable = available;
    facts.label = label;
    facts.serial = serial;
    facts.fileSystem = fileSystem;
    return facts;
}

// The facts are filled before a test body runs. A bsDrive goes on using the object it was given,
// as the lookups recorded after construction show, so the facts must outlive it.
class bsDriveTest : public ::testing::Test {
protected:
    bsDriveTest()
    {
        // Total, free and available all differ, so a mix-up between them would show. The serial
        // has its top bit set.
        facts.volumes.insert(QStringLiteral("/"),
                             volume(3, 500'000'000'000ull, 200'000'000'000ull, 180'000'000'000ull,
                                    QStringLiteral("system"), 0xDEADBEEF, QStringLiteral("ext4")));
        // This volume covers the edge cases: no label, and a serial whose leading zeros must
        // survive formatting.
        facts.volumes.insert(QStringLiteral("/mnt/office"),
                             volume(4, 8'000'000'000'000ull, 1'000ull, 999ull, QString(), 0x00AB12CD,
                                    QStringLiteral("cifs")));
    }

    FakeDriveFacts facts;
};

} // namespace

TEST_F(bsDriveTest, StartsWithTheFactsOfTheRoot)
{
    const bsDrive drive(facts);
    EXPECT_EQ(facts.asked, QStringList{QStringLiteral("/")});
    EXPECT_EQ(drive.Drive(), QStringLiteral("/"));
    EXPECT_EQ(drive.DriveType(), 3);
    // Comparing doubles exactly works here because whole numbers below 2^53 are held without
    // rounding.
    EXPECT_EQ(drive.DriveSpaceTotal(), 500e9);
    EXPECT_EQ(drive.DriveSpaceFree(), 200e9);
    EXPECT_EQ(drive.DriveSpaceAvailable(), 180e9);
    EXPECT_EQ(drive.DriveLabel(), QStringLiteral("system"));
    EXPECT_EQ(drive.DriveSerial(), QStringLiteral("DEAD-BEEF"));
    EXPECT_EQ(drive.DriveFileSystem(), QStringLiteral("ext4"));
}

TEST_F(bsDriveTest, AFolderOnANetworkShareIsDriveTypeFour)
{
    bsDrive drive(facts);
    // The path lies below the "/mnt/office" entry and ends in a slash, so the facts must come from
    // the volume that contains it, while Drive() returns the path just as given.
    drive.GetInfo(QStringLiteral("/mnt/office/tallyform/"));
    EXPECT_EQ(drive.Drive(), QStringLiteral("/mnt/office/tallyform/"));
    EXPECT_EQ(drive.DriveType(), 4);
    EXPECT_EQ(drive.DriveSpaceTotal(), 8e12);
    EXPECT_EQ(drive.DriveSpaceAvailable(), 999.0);
    EXPECT_EQ(drive.DriveLabel(), QString());   // no label replaces the root's
    EXPECT_EQ(drive.DriveSerial(), QStringLiteral("00AB-12CD"));
    EXPECT_EQ(drive.DriveFileSystem(), QStringLiteral("cifs"));
}

TEST_F(bsDriveTest, AMissingPathClearsTheFactsOfTheLastOne)
{
    bsDrive drive(facts);
    // No volume holds this path, yet nothing is raised: the type becomes 1, the sizes and texts
    // lose the root's values, and a serial of 0 reads "0000-0000".
    drive.GetInfo(QStringLiteral("relative/folder"));
    EXPECT_EQ(drive.DriveType(), 1);
    EXPECT_EQ(drive.DriveSpaceTotal(), 0.0);
    EXPECT_EQ(drive.DriveSpaceFree(), 0.0);
    EXPECT_EQ(drive.DriveSpaceAvailable(), 0.0);
    EXPECT_EQ(drive.DriveLabel(), QString());
    EXPECT_EQ(drive.DriveFileSystem(), QString());
    EXPECT_EQ(drive.DriveSerial(), QStringLiteral("0000-0000"));
    EXPECT_EQ(drive.Drive(), QStringLiteral("relative/folder"));
}

TEST_F(bsDriveTest, AnEmptyPathRaises8001AndChangesNothing)
{
    bsDrive drive(facts);
    drive.GetInfo(QStringLiteral("/mnt/office"));
    try {
        drive.GetInfo(QString());
        FAIL() << "no error raised";
    } catch (const bsDrive::Error& error) {
        EXPECT_EQ(error.number(), 8001);
        EXPECT_EQ(error.source(), QStringLiteral("bsDrive.GetInfo()"));
        EXPECT_EQ(error.description(), QStringLiteral("Drive letter must be a single character."));
        EXPECT_STREQ(error.what(), "Drive letter must be a single character.");
    }
    EXPECT_EQ(drive.Drive(), QStringLiteral("/mnt/office"));
    EXPECT_EQ(drive.DriveType(), 4);
    // The constructor's "/" and the "/mnt/office" call make two, so the empty path was refused
    // before the facts were asked.
    EXPECT_EQ(facts.asked.size(), 2);
}

TEST(bsDriveSerial, IsEightUpperCaseHexDigitsInTwoGroups)
{
    EXPECT_EQ(bsDrive::formatSerial(0x00AB12CD), QStringLiteral("00AB-12CD"));
    EXPECT_EQ(bsDrive::formatSerial(0), QStringLiteral("0000-0000"));
    EXPECT_EQ(bsDrive::formatSerial(0xFFFFFFFF), QStringLiteral("FFFF-FFFF"));
    EXPECT_EQ(bsDrive::formatSerial(0x1A2B3C4D), QStringLiteral("1A2B-3C4D"));
}

TEST_F(bsDriveTest, WritersOnlyStoreAndTheLabelCannotBeSet)
{
    bsDrive drive(facts);
    drive.setDriveType(6);
    drive.setDriveSpaceFree(-1.5);
    drive.setDriveLabel(QStringLiteral("mine"));
    drive.setDrive(QStringLiteral("/mnt/office"));
    EXPECT_EQ(drive.DriveType(), 6);
    EXPECT_EQ(drive.DriveSpaceFree(), -1.5);
    // Still the constructor's one lookup: setDrive stores the path without fetching, which is why
    // the type stays 6 although "/mnt/office" is type 4.
    EXPECT_EQ(facts.asked.size(), 1);

    EXPECT_FALSE(drive.SetDriveLabel(QStringLiteral("TAXES")));
    EXPECT_EQ(drive.DriveLabel(), QStringLiteral("mine"));
}

TEST_F(bsDriveTest, PropertyStoreSkipsDefaultsAndRestoresThem)
{
    bsDrive drive(facts);
    drive.GetInfo(QStringLiteral("/mnt/office"));
    QVariantMap store;
    drive.WriteProperties(store);
    EXPECT_EQ(store.value(QStringLiteral("DriveType")).toInt(), 4);
    EXPECT_EQ(store.value(QStringLiteral("Drive")).toString(), QStringLiteral("/mnt/office"));
    EXPECT_EQ(store.value(QStringLiteral("DriveSerial")).toString(), QStringLiteral("00AB-12CD"));
    EXPECT_FALSE(store.contains(QStringLiteral("DriveLabel")));  // empty is the default

    bsDrive copy(facts);
    copy.ReadProperties(store);
    EXPECT_EQ(copy.Drive(), QStringLiteral("/mnt/office"));
    EXPECT_EQ(copy.DriveType(), 4);
    EXPECT_EQ(copy.DriveSpaceTotal(), 8e12);
    EXPECT_EQ(copy.DriveSpaceAvailable(), 999.0);
    EXPECT_EQ(copy.DriveLabel(), QString());
    EXPECT_EQ(copy.DriveFileSystem(), QStringLiteral("cifs"));

    bsDrive blank(facts);
    // An empty map puts back the defaults instead of keeping the root's facts: type 0 and an empty
    // serial, not "0000-0000". Because these are the defaults, writing them out again stores
    // nothing.
    blank.ReadProperties(QVariantMap());
    EXPECT_EQ(blank.Drive(), QStringLiteral("/"));
    EXPECT_EQ(blank.DriveType(), 0);
    EXPECT_EQ(blank.DriveSpaceTotal(), 0.0);
    EXPECT_EQ(blank.DriveSerial(), QString());
    QVariantMap untouched;
    blank.WriteProperties(untouched);
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(bsDriveReal, TheTemporaryFolderIsAFixedOrRamDriveWithSpace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SystemDriveFacts facts;
    bsDrive drive(facts);
    EXPECT_NE(drive.DriveType(), 1);  // the root always exists
    drive.GetInfo(folder.path());
    EXPECT_TRUE(drive.DriveType() == 3 || drive.DriveType() == 6) << drive.DriveType();
    EXPECT_GT(drive.DriveSpaceTotal(), 0.0);
    EXPECT_LE(drive.DriveSpaceFree(), drive.DriveSpaceTotal());
    EXPECT_FALSE(drive.DriveFileSystem().isEmpty());
    // Four digits, a hyphen and four digits make nine characters.
    EXPECT_EQ(drive.DriveSerial().size(), 9);
    EXPECT_EQ(drive.DriveSerial()[4], QLatin1Char('-'));
}
