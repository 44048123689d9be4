#include "ColCodesComm.h"
