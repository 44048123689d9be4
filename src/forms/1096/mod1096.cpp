#include "mod1096.h"
