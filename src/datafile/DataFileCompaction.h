#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class DBObj;

// Compaction of the year's data file (program folder + "w2015.mdb"). It works through
// its own keyed connection while it holds the data file's lock (no other copy of the
// program has the file open), writes the compacted copy to "w20152.mdb" inside one read
// transaction (no other process's commit can land half in it), checks that copy and only
// then renames it over the data file in one step (PutDataFileInPlace: a journal or log
// file beside the old file goes aside with it). A failure at any step leaves the data
// file as it was; the temporary copy is removed again.

// The steps, in order; a test may make any of them fail.
enum class CompactStep {
    RemoveTemporary,   // an old "w20152.mdb" is deleted
    Export,            // the data file is exported into "w20152.mdb"
    Check,             // the copy opens with the key, is sound and holds every row
    Replace,           // the copy is renamed over "w2015.mdb"
};

enum class CompactOutcome {
    Compacted,
    FileInUse,    // the database object or another copy of the program holds the data file open: nothing was touched
    NoDataFile,   // there is no data file, or it does not open with the key: nothing was touched
    Failed,       // a step failed: the data file is unchanged
};

// "w20152.mdb": the temporary name of the compacted copy.
QString CompactionTemporaryName();

// Compacts programFolder + "w2015.mdb". `failAt`, when given, answers true for a step
// that is to fail (tests inject failures with it).
CompactOutcome CompactDataFile(const QString& programFolder, const QByteArray& key, const DBObj& db,
                               const std::function<bool(CompactStep)>& failAt = {});

// True when the file opens with the key (read-only, nothing written), holds the
// program's tables and passes the integrity check.
bool IsSoundDataFile(const QString& path, const QByteArray& key);

// True when the database object holds exactly this file open, by whatever name.
bool DBObjHoldsFile(const DBObj& db, const QString& path);
