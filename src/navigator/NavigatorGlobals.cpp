/*
 * Defines the program-wide navigator values, which start out false, zero or empty.
 */
#include "NavigatorGlobals.h"

bool gNewFormSaved = false;
bool gFormUpdateDone = false;
qint64 gBlinkTicks = 0;
bool gPayerChosen = false;
bool gNavigatorPayerChosen = false;
QString gW3FilingMethod;
QString g1096FilingMethod;
QString gFormCaption;
QString gFormLink;
