#pragma once

#include <QString>

// The program folder, ending in exactly one "/": the folder of the executable, or the
// folder named by the environment variable TALLYFORM_HOME. Data file, backups, help
// and error.log are named relative to it.
QString AppPathSlash();
