/*
 * Mounts a tmpfs, writes one filler file as large as the free space statvfs reports, then measures
 * again. A step that fails leaves full() false instead of raising an error.
 */
#include "FullFileSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/statvfs.h>
#include <unistd.h>

FullFileSystem::FullFileSystem(const QString& folder) : m_folder(folder)
{
    if (::geteuid() != 0 || !QDir().mkpath(folder))
        return;
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder})
        != 0)
        return;
    // Set before the filling starts, so a failure further down still gets unmounted.
    m_mounted = true;
    struct statvfs room {};
    if (::statvfs(QFile::encodeName(folder).constData(), &room) != 0)
        return;
    QFile filler(folder + QStringLiteral("/filler"));
    // For example, 16 available blocks of 4096 bytes make a 65536-byte filler.
    const qint64 free = qint64(room.f_bavail) * qint64(room.f_frsize);
    // The flush comes before the second statvfs, which would not count bytes still buffered in
    // QFile.
    m_full = filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(free, '\0')) == free && filler.flush()
        && ::statvfs(QFile::encodeName(folder).constData(), &room) == 0 && room.f_bavail == 0;
}

FullFileSystem::~FullFileSystem()
{
    // With -l the folder is detached even while a file there is still open.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

QStringList FullFileSystem::others() const
{
    QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("filler"));
    return files;
}
