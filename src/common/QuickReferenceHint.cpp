#include "QuickReferenceHint.h"
