#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-PATR entry screen's boxes, bound to the columns of [1099PATR], in the screen's
// tab order, and the form's facts for the shared screen and save.
const BoxTable& Boxes1099PATR();
const ReturnForm& Form1099PATR();
