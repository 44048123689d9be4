#include "TinFormats.h"
