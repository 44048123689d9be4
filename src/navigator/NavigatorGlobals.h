#pragma once

#include <QString>
#include <QtGlobal>

// Program-wide values the navigator and the entry screens share.

// True while a save-new member runs its update member: the update shows no
// "form updated" notice then.
extern bool gNewFormSaved;
// Set True by a return's update member once its main statement has run; Save runs its
// closing steps only then.
extern bool gFormUpdateDone;
// Ticks and state of the entry screens' blinking saved-notice.
extern qint64 gBlinkTicks;
extern bool gBlinkState;
// gCurrentPayer (the payer entry handed to the print screen) and gSummaryPayerName (the
// payer entry the summary screens show) are shared with the payer screens.
#include "PayerScreenGlobals.h"
// A payer is chosen (the navigator's search runs only then).
extern bool gPayerChosen;
// The navigator has a payer chosen (read by the main window's find command).
extern bool gNavigatorPayerChosen;
// The 1096 screen's caption and link: set by the navigator panel, emptied by the main
// window's 1096 item.
extern QString gFormCaption;
extern QString gFormLink;
// The W-3 totals' filing filter: "P" paper, "E" e-file, "A" all; the W-3 payer choice
// sets "A".
extern QString gW3FilingMethod;
// The 1096 totals' filing filter: "P" paper, "E" e-file, "A" all; set by the 1096
// screen's method list and form-type boxes, the main window's 1096 item and the print
// screen.
extern QString g1096FilingMethod;
