#include "PanelPlacement.h"
