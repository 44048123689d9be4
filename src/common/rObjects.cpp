#include "rObjects.h"
