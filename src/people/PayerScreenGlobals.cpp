#include "PayerScreenGlobals.h"

bool gPayerEditFromForm = true;
bool gPayerEditFromMaster = true;
QString gCurrentPayer;
QString gSummaryPayerName;
