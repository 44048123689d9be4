#pragma once

#include <QString>
#include <QtGlobal>

// The facts of the file system that holds a folder: what kind of drive it is, its
// size and free space, label, serial number and file-system name.
class DriveFacts {
public:
    // Drive types, numbered as callers compare them.
    enum DriveType : int {
        UnknownDrive = 0,   // the type cannot be determined
        NoSuchDrive = 1,    // the path does not exist
        RemovableDrive = 2,
        FixedDrive = 3,
        NetworkDrive = 4,
        CdRomDrive = 5,
        RamDisk = 6,
    };

    // What is known of one volume; a failed query leaves zeros and empty texts.
    struct Volume {
        int driveType = UnknownDrive;
        quint64 bytesTotal = 0;
        quint64 bytesFree = 0;
        quint64 bytesAvailable = 0;   // free bytes this user may use
        QString label;
        quint32 serial = 0;
        QString fileSystem;
    };

    virtual ~DriveFacts() = default;

    // The facts of the file system that holds folderPath.
    virtual Volume volumeOf(const QString& folderPath) const = 0;

    // The drive type of a path: NoSuchDrive when it does not exist; by its file-system
    // type name (as the mount table spells it, "nfs4", "fuse.sshfs") a network,
    // CD-ROM or RAM drive; otherwise removable when its device is, else fixed.
    // An existing path whose file system is not known is UnknownDrive.
    static int driveTypeFor(bool pathExists, const QString& fileSystemType,
                            bool removableDevice = false);
};
