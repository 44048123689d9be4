#include "rObject.h"
