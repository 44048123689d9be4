#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Keeps a data file to one copy of the program at a time: the copy that opens the file
// (or replaces it: restore, compaction, repair) holds the lock for as long as it does.
// The lock is held twice over. Once on the file itself, so it goes with the file's
// identity (its device and inode): every spelling of the path (a link to the file or to
// its folder, "..", another program folder) and every other name of the file (a hard
// link) meets the same lock. And once on the name, through "<name>.lock" beside it (for
// a link, beside the link and beside the file it leads to): when another file is
// renamed onto the data file's name while the file is open, a second copy that opens the
// new file by that name still finds it held. The system lets go of both when the copy
// that holds them ends, however it ends, so nothing is left behind by a copy that
// crashed: a lock file it leaves holds no lock, and is removed by the next holder.
class DataFileLock {
public:
    DataFileLock() = default;
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Takes the lock of `dataFile`, letting go of a lock this object holds on another
    // file. False only when another holder has it (another copy of the program, or
    // another lock object of this one), on the file or on its name. With no file at the
    // path there is nothing to lock: true, and the open that follows fails on its own. A
    // folder the lock file cannot be made in (a read-only one) leaves the lock on the file.
    bool tryLock(const QString& dataFile);
    void unlock();
    // True when this object holds the lock of the file `dataFile` names now.
    bool holds(const QString& dataFile) const;

private:
    // The file held open for the lock (-1: none). It stays open for as long as the lock
    // is held: the lock goes with it.
    int m_file = -1;
    // The lock files of the names, each held open and locked; removed when let go.
    std::vector<std::pair<int, QByteArray>> m_names;
};
