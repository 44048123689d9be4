#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "Prompter.h"

// Repair of a data file that the database object could not open. The user's file is
// never emptied, deleted or silently replaced: a sound file is left as it is; a
// damaged one is copied, as far as it can be read, into a new file that is checked
// before it takes the old one's place, and the damaged original is kept beside it.
// Never run it on a file the database object holds open; a file another copy of the
// program holds open is not touched.

enum class RepairOutcome {
    NotOpened,     // missing, not a data file, in use elsewhere, or the key does not open it: nothing changed
    Sound,         // the file passed the integrity check: nothing changed
    Rebuilt,       // a checked copy took its place; the original was kept (damagedCopy)
    NotRepaired,   // damaged, and no sound copy could be made: nothing changed
};

// Rows of one table that were on damaged pages and are not in the rebuilt file.
struct LostRows {
    QString table;
    qint64 rows = 0;   // -1: the table lost rows, but how many cannot be told
};

struct RepairResult {
    RepairOutcome outcome = RepairOutcome::NotOpened;
    QString damagedCopy;     // where the damaged original was kept (Rebuilt only)
    QList<LostRows> lost;    // the tables that lost rows, in the file's order (Rebuilt only)
};

// Every row that can still be read is kept: a table whose pages are partly damaged is
// read on past the damage (rowid by rowid around it, and through its indexes), so only
// the rows on damaged pages are lost, and they are counted.
RepairResult RepairDataFile(const QString& path, const QByteArray& key);

// The message after a repair: the file was sound or has been rebuilt.
Message RepairedMessage();
// The message after RepairedMessage when the rebuilt file lost rows: how many of which
// tables, and where the damaged original was kept.
Message LostRowsMessage(const RepairResult& result);
// RepairedMessage for a sound or rebuilt file, then LostRowsMessage when rows were
// lost; nothing for a file that was not opened or could not be repaired.
void ReportRepair(Prompter& prompter, const RepairResult& result);
