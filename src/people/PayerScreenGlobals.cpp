/*
 * Holds shared payer state and stores the opposite of a passed blink flag.
 */
#include "PayerScreenGlobals.h"

bool gPayerEditFromForm = true;
bool gPayerEditFromMaster = true;
QString gCurrentPayer;
QString gSummaryPayerName;
bool gBlinkState = false;

bool ToggleBlinkFlag(bool flag, bool& blinkState)
{
    blinkState = !flag;
    return flag;
}
