#include "mod1094.h"
