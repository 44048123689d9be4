#include "ProgramHelpers.h"
