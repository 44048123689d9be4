#include "DataFileLock.h"

#include <QLockFile>

#include "DataFilePlacement.h"

DataFileLock::DataFileLock() = default;

DataFileLock::~DataFileLock() = default;

QString DataFileLock::LockPathFor(const QString& dataFile)
{
    return ResolvedFilePath(dataFile) + QStringLiteral(".lock");
}

bool DataFileLock::tryLock(const QString& dataFile)
{
    const QString lockPath = LockPathFor(dataFile);
    if (m_lock && m_lockPath == lockPath && m_lock->isLocked())
        return true;
    unlock();
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Held for as long as the file is open, however long: only a holder that no longer
    // runs makes it stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_lockPath = lockPath;
        return true;
    }
    return lock->error() != QLockFile::LockFailedError;
}

void DataFileLock::unlock()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_lockPath.clear();
}

bool DataFileLock::holds(const QString& dataFile) const
{
    return m_lock && m_lock->isLocked() && m_lockPath == LockPathFor(dataFile);
}
