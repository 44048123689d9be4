#include "ProgramFolderOnItsOwnDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <sys/statvfs.h>
#include <unistd.h>

ProgramFolderOnItsOwnDisk::ProgramFolderOnItsOwnDisk(const QString& folder)
    : m_folder(folder)
{
    if (::geteuid() != 0 || !m_kept.isValid())
        return;
    qint64 size = 0;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : files) {
        size += QFileInfo(folder + QLatin1Char('/') + name).size();
        if (!QFile::copy(folder + QLatin1Char('/') + name, m_kept.filePath(name)))
            return;
    }
    const QString room = QStringLiteral("size=%1").arg(size + 8 * 1024 * 1024);
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    room, QStringLiteral("tmpfs"), folder})
        != 0)
        return;
    m_mounted = true;
    for (const QString& name : files) {
        if (!QFile::copy(m_kept.filePath(name), folder + QLatin1Char('/') + name))
            return;
    }
    m_ready = true;
}

ProgramFolderOnItsOwnDisk::~ProgramFolderOnItsOwnDisk()
{
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
}

bool ProgramFolderOnItsOwnDisk::fill()
{
    struct statvfs room {};
    if (::statvfs(QFile::encodeName(m_folder).constData(), &room) != 0)
        return false;
    QFile filler(fillerPath());
    const qint64 free = qint64(room.f_bavail) * qint64(room.f_frsize);
    return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(free, '\0')) == free && filler.flush()
           && ::statvfs(QFile::encodeName(m_folder).constData(), &room) == 0 && room.f_bavail == 0;
}

bool ProgramFolderOnItsOwnDisk::empty()
{
    return QFile::remove(fillerPath());
}
