#include "MsgBoxHooked.h"
