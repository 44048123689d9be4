#include "DriveFacts.h"

#include <QSet>

namespace {

// File systems whose data lives on another machine.
const QSet<QString>& networkFileSystems()
{
    static const QSet<QString> names = {
        QStringLiteral("nfs"),       QStringLiteral("nfs4"),
        QStringLiteral("cifs"),      QStringLiteral("smb3"),
        QStringLiteral("smbfs"),     QStringLiteral("ncpfs"),
        QStringLiteral("ncp"),       QStringLiteral("coda"),
        QStringLiteral("afs"),       QStringLiteral("9p"),
        QStringLiteral("ceph"),      QStringLiteral("glusterfs"),
        QStringLiteral("lustre"),    QStringLiteral("gpfs"),
        QStringLiteral("beegfs"),    QStringLiteral("orangefs"),
        QStringLiteral("pvfs2"),     QStringLiteral("davfs"),
        QStringLiteral("sshfs"),     QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.glusterfs"), QStringLiteral("fuse.ceph-fuse"),
        QStringLiteral("fuse.davfs2"),    QStringLiteral("fuse.s3fs"),
        QStringLiteral("fuse.rclone"),    QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.smbnetfs"),  QStringLiteral("fuse.curlftpfs"),
        QStringLiteral("fuse.afpfs"),
    };
    return names;
}

} // namespace

int DriveFacts::driveTypeFor(bool pathExists, const QString& fileSystemType, bool removableDevice)
{
    if (!pathExists)
        return NoSuchDrive;
    const QString type = fileSystemType.trimmed().toLower();
    if (type.isEmpty())
        return UnknownDrive;
    if (networkFileSystems().contains(type))
        return NetworkDrive;
    if (type == QLatin1String("iso9660") || type == QLatin1String("udf"))
        return CdRomDrive;
    if (type == QLatin1String("tmpfs") || type == QLatin1String("ramfs"))
        return RamDisk;
    return removableDevice ? RemovableDrive : FixedDrive;
}
