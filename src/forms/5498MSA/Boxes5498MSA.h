#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 5498-SA entry screen's boxes, bound to the columns of [5498MSA], in the screen's
// tab order, and the form's facts for the shared screen and save.
const BoxTable& Boxes5498MSA();
const ReturnForm& Form5498MSA();
