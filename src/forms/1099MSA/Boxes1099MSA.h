#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-SA entry screen's boxes, bound to the columns of [1099MSA] (the form's key and
// table), in the screen's tab order, and the form's facts for the shared screen and save.
const BoxTable& Boxes1099MSA();
const ReturnForm& Form1099MSA();
