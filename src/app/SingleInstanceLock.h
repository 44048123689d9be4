#pragma once

#include <QLockFile>
#include <QString>

#include "DataFileLock.h"

// Tells a second copy of the program from the first: the copy that starts first holds
// a lock file in the program folder for as long as it runs, and a copy holds the lock
// of the data file it has open (DataFileLock) for as long as it has it open, so a copy
// started from another program folder, or reaching the file by another path or name,
// does not open it too. A lock file left behind by a copy that crashed names a process
// that no longer runs and is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& programFolder);

    // Takes the folder's lock; false only when another running copy holds it. A folder
    // the lock cannot be written in does not stop the program.
    bool tryAcquire();
    bool isHeld() const { return m_lock.isLocked(); }

    // The lock of the data file this copy has open (or is about to open).
    DataFileLock& dataFile() { return m_dataFile; }

    // "Tallyform2015.lock"
    static QString FileName();

private:
    QLockFile m_lock;
    DataFileLock m_dataFile;
};
