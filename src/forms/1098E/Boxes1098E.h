#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1098-E entry screen's boxes, bound to the columns of [1098E], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& Boxes1098E();
const ReturnForm& Form1098E();
