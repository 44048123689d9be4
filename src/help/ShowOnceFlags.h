#pragma once

#include <QString>

#include <functional>

#include "PersonAndLogFile.h"

class DBObj;

// The decisions behind the show-once guidance windows: each reads one flag of the
// single row of LogFile ("-1": show the window again; for CheckAddress: the address
// rebuild has run) and the windows write their flags back when the user closes them
// with their buttons (WriteNoticeFlag).

// True while the tutorial panel is closed: its load clears it, its close steps set it,
// and the start-up's first activation sets it. Screens turn the panel to a step only
// while it is false.
extern bool gTutorialClosed;

// The flag's text as the show-once procedures read it: the first field of the first
// row of LogFile, NULL as empty text. Throws DbError when no data file is open, the
// statement fails or LogFile has no row.
QString ReadShowOnceFlag(DBObj& db, LogFileFlag flag);

// Whether the flag's window comes up: the flag reads "-1" (case ignored). Any failure
// to read it answers false without a message.
bool NoticeIsFlagged(DBObj& db, LogFileFlag flag);

// Whether a window's "do not show" box starts ticked: whenever the stored text is not
// exactly "-1" (empty and NULL included).
bool DoNotShowTicked(const QString& storedFlag);

// Whether the address-line rebuild has to run: unless CheckAddress reads "-1".
// Throws DbError as ReadShowOnceFlag does.
bool AddressRebuildNeeded(DBObj& db);

// The last step of the main window's first activation: when the rebuild is needed,
// runs showRebuildWindow (which shows the rebuild window modally and returns once it
// has closed), then lets pending events run once. A failure to read the flag reaches
// the caller as DbError.
void CheckAddressRebuild(DBObj& db, const std::function<void()>& showRebuildWindow);
