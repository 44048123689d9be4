#pragma once

#include <QString>

// Keeps a data file to one copy of the program at a time: the copy that opens the file
// (or replaces it: restore, compaction, repair) holds the lock for as long as it does.
// The lock is the file's own, taken on the file itself, so it goes with the file's
// identity (its device and inode) and not with a name: every spelling of the path (a
// link to the file or to its folder, "..", another program folder) and every other name
// of the file (a hard link) meets the same lock. The system lets go of it when the copy
// that holds it ends, however it ends, so nothing is left behind by a copy that crashed.
class DataFileLock {
public:
    DataFileLock() = default;
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Takes the lock of `dataFile`, letting go of a lock this object holds on another
    // file. False only when another holder has it (another copy of the program, or
    // another lock object of this one). With no file at the path there is nothing to
    // lock: true, and the open that follows fails on its own.
    bool tryLock(const QString& dataFile);
    void unlock();
    // True when this object holds the lock of the file `dataFile` names now.
    bool holds(const QString& dataFile) const;

private:
    // The file held open for the lock (-1: none). It stays open for as long as the lock
    // is held: the lock goes with it.
    int m_file = -1;
};
