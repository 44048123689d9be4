#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1098 entry screen's boxes (the lender is the payer, the borrower the recipient),
// bound to the columns of [1098], in the screen's tab order, and the form's facts for
// the shared screen and save.
const BoxTable& Boxes1098();
const ReturnForm& Form1098();
