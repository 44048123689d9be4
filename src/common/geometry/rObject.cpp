#include "rObject.h"

// rObject is a plain value holder; its accessors are defined inline.
