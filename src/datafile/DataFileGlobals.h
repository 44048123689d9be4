#pragma once

#include <QString>

// Shared state of the data file between start-up, the main window and the open dialog.

// Full path of the open data file: the program folder + "w2015.mdb". Start-up sets it;
// the open dialog sets it to the file chosen and empties it when it closes.
extern QString gDatabasePath;
