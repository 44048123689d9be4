#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 3921 entry screen's boxes, bound to the columns of [3921], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& Boxes3921();
const ReturnForm& Form3921();
