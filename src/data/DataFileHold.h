#pragma once

class DBObj;

// Held by a command that closes the data file for its own work (a backup, a restore, a
// compaction, a repair, an open) for as long as it runs:
//     DataFileHold hold(db); ... close, copy, open again ...
// Meanwhile the file is not ready for anything else (DBObj::IsReady), so an activation,
// a timer or a queued call that the command's event passes and message boxes let run
// does nothing; and what still reaches the closed file fails without a message, also
// after the hold when the command left the file closed (until the next open). Holds
// nest.
class DataFileHold {
public:
    explicit DataFileHold(DBObj& db);
    ~DataFileHold();
    DataFileHold(const DataFileHold&) = delete;
    DataFileHold& operator=(const DataFileHold&) = delete;

    // Whether a command holds the file of `db` now.
    static bool Held(const DBObj& db);

private:
    DBObj& m_db;
};
