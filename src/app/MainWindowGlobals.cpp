#include "MainWindowGlobals.h"

QString gDatabasePath;
QString gTaxPrinter;
qint64 gMainClientWidth = 0;
bool gPrintFromForm = false;
bool gNavigatorSearchEnabled = false;
bool gBackupRestoreDone = false;
bool gEfilePromoteClosed = false;
QString gFormCaption;
QString gFormLink;
QString g1096FilingMethod;
