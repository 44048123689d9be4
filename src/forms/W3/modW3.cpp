#include "modW3.h"
