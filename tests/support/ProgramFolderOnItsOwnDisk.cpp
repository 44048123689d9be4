/*
 * Mounts a tmpfs over the program folder, with a little room beyond its files, so that a test can
 * fill it and meet a real full disk. The files are copied aside first, because the mount hides
 * them, and then copied onto the new disk. fill() writes one file as large as the free space and
 * empty() removes it.
 */
#include "ProgramFolderOnItsOwnDisk.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The files under `folder`, its folders' files too, by their paths inside it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext())
        files << QDir(folder).relativeFilePath(each.next());
    return files;
}

// Copies the files of `from` named in `files` to the same paths under `to`.
bool copyFiles(const QString& from, const QString& to, const QStringList& files)
{
    for (const QString& name : files) {
        const QString target = to + QLatin1Char('/') + name;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(from + QLatin1Char('/') + name, target))
            return false;
    }
    return true;
}

} // namespace

ProgramFolderOnItsOwnDisk::ProgramFolderOnItsOwnDisk(const QString& folder)
    : m_folder(folder)
{
    if (::geteuid() != 0 || !m_kept.isValid())
        return;
    qint64 size = 0;
    const QStringList files = filesUnder(folder);
    for (const QString& name : files)
        size += QFileInfo(folder + QLatin1Char('/') + name).size();
    if (!copyFiles(folder, m_kept.path(), files))
        return;
    // The files' size and 8 MiB more: 1 MiB of files gives 1048576 + 8388608 = 9437184 bytes.
    const QString room = QStringLiteral("size=%1").arg(size + 8 * 1024 * 1024);
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    room, QStringLiteral("tmpfs"), folder})
        != 0)
        return;
    // Set before the copy back, so that the destructor unmounts even if that copy fails.
    m_mounted = true;
    m_ready = copyFiles(m_kept.path(), folder, files);
}

ProgramFolderOnItsOwnDisk::~ProgramFolderOnItsOwnDisk()
{
    // With -l the folder is detached even while a file on it is still open; what lay under the
    // mount shows again.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

bool ProgramFolderOnItsOwnDisk::fill()
{
    struct statvfs room {};
    if (::statvfs(QFile::encodeName(m_folder).constData(), &room) != 0)
        return false;
    QFile filler(fillerPath());
    // Free blocks times their size: 2048 blocks of 4096 bytes make 8388608.
    const qint64 free = qint64(room.f_bavail) * qint64(room.f_frsize);
    // QFile buffers its writes, so the flush comes before the second statvfs, which confirms that
    // no block is left.
    return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(free, '\0')) == free && filler.flush()
           && ::statvfs(QFile::encodeName(m_folder).constData(), &room) == 0 && room.f_bavail == 0;
}

bool ProgramFolderOnItsOwnDisk::empty()
{
    return QFile::remove(fillerPath());
}
