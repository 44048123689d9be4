#pragma once

#include <QString>

// Shared state of the payer and recipient screens and their openers. Screens read and
// set these; rules functions never do (they take what they need as parameters).

// Who last opened the payer or recipient screen: an entry screen sets the first true
// and the second false, the payers and recipients overview the reverse. Both are true
// at start-up and after the overview closes.
extern bool gPayerEditFromForm;
extern bool gPayerEditFromMaster;

// The display text of the main window's payer panel, kept for the screens that show
// the current payer.
extern QString gCurrentPayer;

// The payer name handed to the summary screens; the recipient screen sets it and resets
// it to "Select Payer" when it closes.
extern QString gSummaryPayerName;

// The phase of the blinks: the payer and recipient screens' blink at an empty required
// box and the entry screens' blinking saved notice flip this one flag, so that they all
// blink in one phase.
extern bool gBlinkState;
// ToggleBlinkFlag: returns `flag` and sets `blinkState` to its opposite. The blink
// timers pass gBlinkState as both, so each call returns the old phase and flips it.
bool ToggleBlinkFlag(bool flag, bool& blinkState);
