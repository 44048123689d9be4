#pragma once

#include <QByteArray>
#include <QString>

#include "Prompter.h"

// Repair of a data file that the database object could not open. The user's file is
// never emptied, deleted or silently replaced: a sound file is left as it is; a
// damaged one is copied, as far as it can be read, into a new file that is checked
// before it takes the old one's place, and the damaged original is kept beside it.
// Never run it on a file the database object holds open.

enum class RepairOutcome {
    NotOpened,     // missing, not a data file, or the key does not open it: nothing changed
    Sound,         // the file passed the integrity check: nothing changed
    Rebuilt,       // a checked copy took its place; the original was kept (damagedCopy)
    NotRepaired,   // damaged, and no sound copy could be made: nothing changed
};

struct RepairResult {
    RepairOutcome outcome = RepairOutcome::NotOpened;
    QString damagedCopy;   // where the damaged original was kept (Rebuilt only)
};

RepairResult RepairDataFile(const QString& path, const QByteArray& key);

// The message after a repair: the file was sound or has been rebuilt.
Message RepairedMessage();
