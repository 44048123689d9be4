#include "LowScreen.h"
