#include "CLocRecs.h"
