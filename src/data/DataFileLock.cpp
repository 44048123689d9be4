#include "DataFileLock.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Identity = std::pair<dev_t, ino_t>;

// The files this process holds the lock of. A second lock object of this process on one
// of them is refused without opening the file again: closing another descriptor of a
// file would let go of the record locks the engine holds on it in this process.
QSet<Identity>& heldHere()
{
    static QSet<Identity> held;
    return held;
}

bool identityOf(const QString& path, Identity& identity)
{
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return false;
    identity = {facts.st_dev, facts.st_ino};
    return true;
}

bool identityOf(int file, Identity& identity)
{
    struct stat facts {};
    if (::fstat(file, &facts) != 0)
        return false;
    identity = {facts.st_dev, facts.st_ino};
    return true;
}

} // namespace

DataFileLock::~DataFileLock()
{
    unlock();
}

bool DataFileLock::tryLock(const QString& dataFile)
{
    if (holds(dataFile))
        return true;
    unlock();
    const QByteArray name = QFile::encodeName(dataFile);
    // A name given to another file between the open and the lock is looked up again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Identity named;
        if (!identityOf(dataFile, named))
            return true;
        if (heldHere().contains(named))
            return false;
        const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (file < 0)
            return true;
        Identity opened;
        if (!identityOf(file, opened) || opened != named) {
            ::close(file);
            continue;
        }
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool heldElsewhere = errno == EWOULDBLOCK;
            ::close(file);
            // A file system that keeps no such locks does not stop the work.
            return !heldElsewhere;
        }
        Identity now;
        if (!identityOf(dataFile, now) || now != opened) {
            ::close(file);
            continue;
        }
        m_file = file;
        heldHere().insert(opened);
        return true;
    }
    return false;
}

void DataFileLock::unlock()
{
    if (m_file < 0)
        return;
    Identity held;
    if (identityOf(m_file, held))
        heldHere().remove(held);
    ::close(m_file);
    m_file = -1;
}

bool DataFileLock::holds(const QString& dataFile) const
{
    Identity held;
    Identity named;
    return m_file >= 0 && identityOf(m_file, held) && identityOf(dataFile, named) && held == named;
}
