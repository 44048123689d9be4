/*
 * Opens a path for reading only if it names a regular file, and otherwise keeps a problem kind and
 * a message in place of a descriptor. The constructor does all the checking, and each refusal
 * after the open also closes the descriptor and sets it to -1. Both read methods test for that -1
 * first, so after a refusal they give no bytes. They read at explicit offsets and never move the
 * descriptor's own position, so they can be called repeatedly and in any order.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const QString& path) : m_path(path)
{
    if (path.isEmpty()) {
        refuseFor(ENOENT);
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    // The name is looked at before it is opened, so a device is never opened at all;
    // the open descriptor is looked at again, in case the name changed in between.
    struct stat info;
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(name.constData(), &info) != 0) {
        refuseFor(errno);
        return;
    }
    const QString notRegular = QStringLiteral("The name chosen is a folder, a device or a pipe, not a file.");
    if (!S_ISREG(info.st_mode)) {
        refuse(Problem::NotRegular, notRegular);
        return;
    }
    // Without O_NONBLOCK, opening a pipe put under this name since the check would wait for a
    // writer.
    m_descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_descriptor < 0) {
        refuseFor(errno);
        return;
    }
    if (::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        refuse(Problem::NotRegular, notRegular);
        return;
    }
    // A regular file never waits; reads through the descriptor block as usual.
    const int flags = ::fcntl(m_descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_descriptor, F_SETFL, flags & ~O_NONBLOCK);
}

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void RegularFile::refuseFor(int error)
{
    // ENOTDIR means a parent in the path is not a folder, as in "a.txt/b", so nothing can exist
    // there.
    if (error == ENOENT || error == ENOTDIR)
        refuse(Problem::Missing, QStringLiteral("The file does not exist."));
    else
        refuse(Problem::Unreadable, QStringLiteral("The file cannot be opened: ") + QString::fromLocal8Bit(std::strerror(error))
                                        + QLatin1Char('.'));
}

void RegularFile::refuse(Problem problem, const QString& text)
{
    m_problem = problem;
    m_problemText = text;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // The destructor closes any descriptor not below 0, so a stale number here would be closed
    // twice.
    m_descriptor = -1;
}

QByteArray RegularFile::head(qsizetype count) const
{
    QByteArray bytes;
    if (m_descriptor < 0)
        return bytes;
    bytes.resize(count);
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::pread(m_descriptor, bytes.data() + got, size_t(count - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    // Cuts off the unfilled tail: asking for 8 bytes of a 3-byte file returns 3.
    bytes.resize(got);
    return bytes;
}

RegularFile::Whole RegularFile::readAll(qint64 maxBytes, QByteArray& bytes) const
{
    bytes.clear();
    if (m_descriptor < 0)
        return Whole::Failed;
    struct stat info;
    if (::fstat(m_descriptor, &info) != 0)
        return Whole::Failed;
    // A file of exactly maxBytes still passes.
    if (info.st_size > maxBytes)
        return Whole::TooLarge;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(m_descriptor, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return Whole::Failed;
        }
        if (n == 0)
            return Whole::Read;
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + n > maxBytes) {
            bytes.clear();
            return Whole::TooLarge;
        }
        bytes.append(buffer, qsizetype(n));
        offset += n;
    }
}
