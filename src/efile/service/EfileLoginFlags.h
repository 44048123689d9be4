#pragma once

#include <QString>

// The e-file state of one run, kept in memory only (nothing of it is stored or logged).

// What the log-in screen does after a successful log-in: the E-File items set one
// before they show it; the log-in clears each after use and all four when it closes.
extern bool gLoginToEfile;
extern bool gLoginToFormsInProgress;
extern bool gLoginToStatusSite;
extern bool gLoginToAccountSettings;

// The log-in token the partner-site addresses carry; a secret, never written anywhere.
extern QString gEfileToken;
// The last partner-site address opened.
extern QString gEfileLastLink;
// The installation's product code, published at each log-in attempt.
extern QString gEfileProductName;
// The why-e-file prompt was left with its E-File command (read by the print screen).
extern bool gEfileMsgChoseEfile;
// The e-file promotion is closed: set by the main window's first activation and by the
// promotion's OK, cleared while the promotion is loaded.
extern bool gEfilePromoteClosed;
