#include "bsDrive.h"
