#pragma once

#include <QLockFile>
#include <QString>

// Tells a second copy of the program from the first: the copy that starts first holds
// a lock file in the program folder for as long as it runs. A lock left behind by a
// copy that crashed names a process that no longer runs and is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& programFolder);

    // Takes the lock; false only when another running copy holds it. A folder the
    // lock cannot be written in does not stop the program.
    bool tryAcquire();
    bool isHeld() const { return m_lock.isLocked(); }

    // "Tallyform2015.lock"
    static QString FileName();

private:
    QLockFile m_lock;
};
