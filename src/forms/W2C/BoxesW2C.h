#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The W-2C entry screen's boxes, bound to the columns of [W2C]: the employee, employer
// and correction boxes, then each pair of the pair table (previously reported before
// correct), in the screen's tab order; and the form's facts for the shared screen.
const BoxTable& BoxesW2C();
const ReturnForm& FormW2C();
