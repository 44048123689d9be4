#pragma once

#include <QString>

// Shared state of the data file's screens. Screens and the main window read and set it;
// rules functions never do (they take what they need as parameters).

// Full path of the open data file: the program folder + "w2015.mdb". Start-up sets it;
// the open dialog sets it to the file chosen and empties it when it closes.
extern QString gDatabasePath;
