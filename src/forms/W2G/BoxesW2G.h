#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The W-2G entry screen's boxes, bound to the columns of [W2G], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& BoxesW2G();
const ReturnForm& FormW2G();
