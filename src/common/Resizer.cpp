#include "Resizer.h"
