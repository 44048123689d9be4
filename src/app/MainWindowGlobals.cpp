#include "MainWindowGlobals.h"

QString gTaxPrinter;
qint64 gMainClientWidth = 0;
bool gPrintFromForm = false;
bool gBackupRestoreDone = false;
