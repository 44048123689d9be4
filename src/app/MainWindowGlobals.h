#pragma once

#include <QString>
#include <QtGlobal>

#include "DataFileGlobals.h"
#include "EfileLoginFlags.h"
#include "NavigatorGlobals.h"

// Shared state of the main window and the screens it opens. Screens and the main window
// read and set these; rules functions never do (they take what they need as parameters).

// Name of the printer tax forms print on: the setting "Tax Form Printer" when that
// printer is installed, the default printer when the setting is empty; empty when the
// saved printer is no longer installed.
extern QString gTaxPrinter;
// The main window's inner width in twips, taken once when it loads (the menu tooltip
// window is placed by it).
extern qint64 gMainClientWidth;
// The print screen was opened from an entry screen or from Print Tax Forms.
extern bool gPrintFromForm;
// A backup or a restore was completed in this run: closing offers no backup then.
extern bool gBackupRestoreDone;
// The filing filters of the 1096 totals (g1096FilingMethod) and of the W-3
// (gW3FilingMethod) are the navigator's (NavigatorGlobals.h), which the transmittal
// screens share.
