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
// Ticks of the entry screens' blinking saved-notice; its phase, gBlinkState, is the
// payer screens' too.
extern qint64 gBlinkTicks;
// gCurrentPayer (the payer entry handed to the print screen) and gSummaryPayerName (the
// payer entry the summary screens show) are shared with the payer screens.
#include "PayerScreenGlobals.h"
// A payer is chosen in the navigator: set by its payer choice and by the main window's
// form items that open a form beside a navigator showing one; cleared when the navigator
// goes back to "Select Payer" (a W-3 payer without finished W-2s stays chosen: the
// choice's closing step sets it again), when it unloads with its entry screen and when
// the print screen takes over. The main window's Find opens its window only then (or while the
// print screen runs from a form, gPrintFromForm).
extern bool gPayerChosen;
// Set when the navigator loads, cleared when it unloads and by the e-file screen; the
// navigator's own recipient search matches only then.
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
