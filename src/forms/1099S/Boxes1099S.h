#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-S entry screen's boxes (the filer is the payer, the transferor the recipient),
// bound to the columns of [1099S], in the screen's tab order, and the form's facts for
// the shared screen and save.
const BoxTable& Boxes1099S();
const ReturnForm& Form1099S();
