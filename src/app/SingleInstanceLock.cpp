#include "SingleInstanceLock.h"

#include "ProgramOwnFiles.h"

SingleInstanceLock::SingleInstanceLock(const QString& programFolder)
    : m_lock(programFolder + FileName())
{
    // The lock is held for the whole run, however long: only a holder that no longer
    // runs makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_lock.isLocked())
        return true;
    if (m_lock.tryLock(0))
        return true;
    return m_lock.error() != QLockFile::LockFailedError;
}

QString SingleInstanceLock::FileName()
{
    return ProgramLockName();
}
