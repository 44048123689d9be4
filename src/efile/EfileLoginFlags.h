#pragma once

// What the e-file log-in screen does after a successful log-in: the E-File items set
// one before they show it; the log-in screen clears each after use and all four when
// it closes.
extern bool gLoginOpensEfileScreen;
extern bool gLoginOpensFormsInProgress;
extern bool gLoginOpensFilingStatus;
extern bool gLoginOpensAccountSettings;
