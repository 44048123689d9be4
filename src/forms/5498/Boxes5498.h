#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 5498 entry screen's boxes, bound to the columns of [5498], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& Boxes5498();
const ReturnForm& Form5498();
