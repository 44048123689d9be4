#include "SystemDriveFacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/statvfs.h>

namespace {

bool readsOne(const QString& path)
{
    QFile mark(path);
    return mark.open(QIODevice::ReadOnly) && mark.readAll().trimmed() == "1";
}

// Whether the block device of a mount is marked removable (a USB stick, a card).
// A partition carries no mark of its own; its disk, one folder up, does.
bool isRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString node = QFileInfo(QFile::decodeName(device)).canonicalFilePath();
    if (node.isEmpty())
        return false;
    const QString block = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(node).fileName())
                              .canonicalFilePath();
    if (block.isEmpty())
        return false;
    const QString own = block + QStringLiteral("/removable");
    if (QFile::exists(own))
        return readsOne(own);
    return readsOne(QFileInfo(block).absolutePath() + QStringLiteral("/removable"));
}

quint32 serialOf(const QString& path)
{
    struct statvfs facts {};
    if (::statvfs(QFile::encodeName(path).constData(), &facts) != 0)
        return 0;
    return static_cast<quint32>(facts.f_fsid & 0xFFFFFFFFu);
}

} // namespace

DriveFacts::Volume SystemDriveFacts::volumeOf(const QString& folderPath) const
{
    Volume volume;
    const bool exists = !folderPath.isEmpty() && QFileInfo::exists(folderPath);
    const QStorageInfo storage = exists ? QStorageInfo(folderPath) : QStorageInfo();
    const bool known = exists && storage.isValid() && storage.isReady();
    volume.driveType = driveTypeFor(exists, known ? QString::fromLatin1(storage.fileSystemType()) : QString(),
                                    known && isRemovableDevice(storage.device()));
    if (!known)
        return volume;
    volume.bytesTotal = static_cast<quint64>(qMax<qint64>(0, storage.bytesTotal()));
    volume.bytesFree = static_cast<quint64>(qMax<qint64>(0, storage.bytesFree()));
    volume.bytesAvailable = static_cast<quint64>(qMax<qint64>(0, storage.bytesAvailable()));
    volume.label = storage.name();
    volume.fileSystem = QString::fromLatin1(storage.fileSystemType());
    volume.serial = serialOf(folderPath);
    return volume;
}
