#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a data file to one copy of the program at a time: the copy that opens the file
// (or replaces it: restore, compaction, repair) holds a lock file beside it for as long
// as it does. The lock file is named after the file's canonical path, so every spelling
// of the path (a link to the file or to its folder, "..", another program folder) meets
// the same lock. A lock left behind by a copy that crashed names a process that no longer
// runs and is taken over.
class DataFileLock {
public:
    DataFileLock();
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Takes the lock of `dataFile`, letting go of a lock this object holds on another
    // file. False only when another running copy holds it; a folder the lock cannot be
    // written in does not stop the work.
    bool tryLock(const QString& dataFile);
    void unlock();
    // True when this object holds the lock of exactly this file.
    bool holds(const QString& dataFile) const;

    // The lock file of `dataFile`: its canonical path + ".lock".
    static QString LockPathFor(const QString& dataFile);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockPath;
};
