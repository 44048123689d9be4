#include "DataFileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QStringList>

#include "DataFilePlacement.h"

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

// The names whose lock files hold a data file: its own name (in its folder as the
// folder's links resolve) and, for a link, the name of the file it leads to.
QList<QByteArray> lockFileNames(const QString& dataFile)
{
    const QFileInfo given(dataFile);
    const QString folder = QFileInfo(given.absolutePath()).canonicalFilePath();
    QStringList names{(folder.isEmpty() ? given.absolutePath() : folder) + QLatin1Char('/') + given.fileName()};
    const QString resolved = ResolvedFilePath(dataFile);
    if (!names.contains(resolved))
        names.append(resolved);
    QList<QByteArray> lockNames;
    for (const QString& name : std::as_const(names))
        lockNames.append(QFile::encodeName(name + QStringLiteral(".lock")));
    return lockNames;
}

enum class NameLock { Taken, Held, None };

// Takes the lock file `name`, made when it is missing. A name that another holder let go
// of (and removed) between the open and the lock is opened again.
NameLock lockName(const QByteArray& name, int& taken)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                                S_IRUSR | S_IWUSR);
        // A folder that takes no new file, or a name that is no lock file of ours: the
        // lock on the file itself is all there is.
        if (file < 0)
            return NameLock::None;
        struct stat facts {};
        if (::fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
            ::close(file);
            return NameLock::None;
        }
        const Identity opened{facts.st_dev, facts.st_ino};
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool heldElsewhere = errno == EWOULDBLOCK;
            ::close(file);
            return heldElsewhere ? NameLock::Held : NameLock::None;
        }
        Identity named;
        if (identityOf(QFile::decodeName(name), named) && named == opened) {
            taken = file;
            return NameLock::Taken;
        }
        ::close(file);
    }
    return NameLock::Held;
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
        for (const QByteArray& name : lockFileNames(dataFile)) {
            int taken = -1;
            switch (lockName(name, taken)) {
            case NameLock::Taken:
                m_names.emplace_back(taken, name);
                break;
            case NameLock::Held:
                unlock();
                return false;
            case NameLock::None:
                break;
            }
        }
        return true;
    }
    return false;
}

void DataFileLock::unlock()
{
    // A lock file goes while it is still locked, and only while the name is still its:
    // whoever opened it meanwhile finds the name gone when it has the lock, and opens
    // the name again.
    for (const auto& [file, name] : std::as_const(m_names)) {
        Identity held;
        Identity named;
        if (identityOf(file, held) && identityOf(QFile::decodeName(name), named) && held == named)
            ::unlink(name.constData());
        ::close(file);
    }
    m_names.clear();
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
