#pragma once

#include "PrintContext.h"

class DBObj;

// The print screen's Down and Up commands: the returns chosen in one of its lists get
// the printed mark, or lose it, by hand, without printing.

enum class MarkResult {
    Marked,        // every chosen return changed (or the form type keeps no mark)
    NoneChosen,    // no return chosen: nothing ran
    Failed,        // a statement failed: nothing changed
};

// Down: the context's chosen returns of its payer become printed. A 1095-B also waits
// for its 1094-B; a 1095-C does when Copy A is ticked. The 1094 modes, the 1099-H and
// the transmittals change nothing. One unit of work.
MarkResult MarkChosenPrinted(DBObj& db, const PrintContext& context);
// Up: the chosen returns become not printed (1095-C with Copy A: no longer waiting for
// its 1094-C); in the 1094-B and 1094-C modes the chosen 1095 returns are taken off
// their transmittal and wait for it again. One unit of work.
MarkResult UnmarkChosenPrinted(DBObj& db, const PrintContext& context);

// The messages of a command with nothing chosen.
QString NoneChosenForDownText();
QString NoneChosenForUpText();
