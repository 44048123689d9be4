#include "AmountMessages.h"
