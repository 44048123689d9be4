#pragma once

#include <QString>

#include "Prompter.h"

class DBObj;
class DataFileLock;

// Opening a data file for the program's use, as start-up and the open dialog do.

enum class DataFileOpening {
    Opened,
    NotOpened,        // missing, not a data file, empty, damaged, or the key does not open it
    InUseElsewhere,   // another copy of the program holds it open: nothing was opened
};

// Takes `lock` on `path` first (with no lock given, none is taken), then opens the file
// through the database object and checks it: it must hold the program's tables (a
// zero-byte file opens as an empty database) and every page must read (the quick
// check: a damaged file does not open, and start-up then repairs it). A file that fails
// is closed again and counts as not opened. The file is never created or changed; the
// lock is let go again unless the file was opened. While the database object holds a file open, nothing
// changes: naming another file is refused with its message.
DataFileOpening OpenDataFileForUse(DBObj& db, DataFileLock* lock, const QString& path);

// What a copy of the program says when the data file it reaches is open in another copy.
Message DataFileInUseMessage(const QString& path);
