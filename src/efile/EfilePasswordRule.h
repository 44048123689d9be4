#pragma once

class DBObj;

// The password rule the e-file log-in checks first. It is still to be built: it does
// nothing yet; the main window's E-File items already call it where it belongs.
void CheckEfilePasswordRule(DBObj& db);
