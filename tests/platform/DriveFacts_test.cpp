/*
 * Checks drive facts on two levels. The function driveTypeFor is given made-up file system types
 * and only has to map them to a number, while SystemDriveFacts is asked about real folders, so
 * those results depend on the machine and are mostly checked as relations between values.
 */
#include "DriveFacts.h"
#include "SystemDriveFacts.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/statvfs.h>

TEST(DriveFacts, FileSystemTypesMapToDriveTypes)
{
    struct Case {
        bool exists;
        const char* type;
        bool removable;
        int expected;
    };
    // The rows also fix which fact wins. A missing path gives 1 even with a network type, a
    // network type stays 4 when removable, and udf stays 5. Removable then turns vfat into 2,
    // while an existing path without a type gives 0. "NFS4" shows that case is ignored.
    const Case cases[] = {
        {true, "nfs", false, 4},       {true, "nfs4", false, 4},
        {true, "cifs", false, 4},      {true, "smb3", false, 4},
        {true, "smbfs", false, 4},     {true, "sshfs", false, 4},
        {true, "fuse.sshfs", false, 4}, {true, "9p", false, 4},
        {true, "afs", false, 4},       {true, "ceph", false, 4},
        {true, "glusterfs", false, 4}, {true, "davfs", false, 4},
        {true, "lustre", false, 4},    {true, "NFS4", false, 4},
        {true, "cifs", true, 4},
        {true, "iso9660", false, 5},   {true, "udf", true, 5},
        {true, "tmpfs", false, 6},     {true, "ramfs", false, 6},
        {true, "ext4", false, 3},      {true, "xfs", false, 3},
        {true, "btrfs", false, 3},     {true, "overlay", false, 3},
        {true, "fuseblk", false, 3},   {true, "fuse", false, 3},
        {true, "vfat", true, 2},       {true, "exfat", true, 2},
        {true, "", false, 0},
        {false, "", false, 1},         {false, "nfs", false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriveFacts::driveTypeFor(c.exists, QString::fromLatin1(c.type), c.removable),
                  c.expected)
            << c.type << " exists=" << c.exists << " removable=" << c.removable;
    }
}

TEST(DriveFacts, RealFactsOfTheTemporaryFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const DriveFacts::Volume volume = SystemDriveFacts().volumeOf(folder.path());
    // The temporary folder may lie on a disk or on a RAM disk, depending on the machine, so both
    // are accepted.
    EXPECT_TRUE(volume.driveType == DriveFacts::FixedDrive || volume.driveType == DriveFacts::RamDisk)
        << volume.driveType << " " << volume.fileSystem.toStdString();
    EXPECT_GT(volume.bytesTotal, 0u);
    EXPECT_LE(volume.bytesFree, volume.bytesTotal);
    // A file system may reserve free blocks for the superuser, so less can be available than is
    // free.
    EXPECT_LE(volume.bytesAvailable, volume.bytesFree);
    EXPECT_FALSE(volume.fileSystem.isEmpty());
}

TEST(DriveFacts, RealFactsOfAMissingPathAreEmpty)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The empty path has to count as missing too, not as the current folder.
    const QStringList paths = {folder.path() + QStringLiteral("/no such folder"), QString()};
    for (const QString& path : paths) {
        const DriveFacts::Volume volume = SystemDriveFacts().volumeOf(path);
        EXPECT_EQ(volume.driveType, DriveFacts::NoSuchDrive) << path.toStdString();
        EXPECT_EQ(volume.bytesTotal, 0u);
        EXPECT_EQ(volume.bytesFree, 0u);
        EXPECT_EQ(volume.bytesAvailable, 0u);
        EXPECT_EQ(volume.serial, 0u);
        EXPECT_TRUE(volume.label.isEmpty());
        EXPECT_TRUE(volume.fileSystem.isEmpty());
    }
}

// A folder on a file system mounted below the root is answered by that file system,
// however deep it lies: here the RAM disk at /dev/shm, not the drive of the root.
TEST(DriveFacts, RealFactsComeFromTheMountThatHoldsTheFolder)
{
    QTemporaryDir ram(QStringLiteral("/dev/shm/tallyform-XXXXXX"));
    ASSERT_TRUE(ram.isValid()) << "the test needs the RAM disk at /dev/shm";
    const QString deep = ram.path() + QStringLiteral("/a/b");
    ASSERT_TRUE(QDir().mkpath(deep));
    struct statvfs shm {};
    ASSERT_EQ(::statvfs("/dev/shm", &shm), 0);

    const SystemDriveFacts facts;
    const DriveFacts::Volume volume = facts.volumeOf(deep);
    EXPECT_EQ(volume.driveType, DriveFacts::RamDisk);
    EXPECT_EQ(volume.fileSystem, QStringLiteral("tmpfs"));
    // statvfs counts f_blocks in units of f_frsize. The cast comes first so that the product is
    // computed in 64 bits.
    EXPECT_EQ(volume.bytesTotal, quint64(shm.f_blocks) * shm.f_frsize);
    // The serial is the low 32 bits of the file system's id.
    EXPECT_EQ(volume.serial, quint32(shm.f_fsid & 0xFFFFFFFFu));
    // A different serial for the root shows that the answer came from the nested mount.
    EXPECT_NE(volume.serial, facts.volumeOf(QStringLiteral("/")).serial);
}
