#include "EfileLoginFlags.h"

bool gLoginOpensEfileScreen = false;
bool gLoginOpensFormsInProgress = false;
bool gLoginOpensFilingStatus = false;
bool gLoginOpensAccountSettings = false;
