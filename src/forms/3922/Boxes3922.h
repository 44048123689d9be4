#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 3922 entry screen's boxes, bound to the columns of [3922], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& Boxes3922();
const ReturnForm& Form3922();
