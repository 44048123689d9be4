#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-A entry screen's boxes (the lender is the payer, the borrower the
// recipient), bound to the columns of [1099A], in the screen's tab order, and the
// form's facts for the shared screen and save.
const BoxTable& Boxes1099A();
const ReturnForm& Form1099A();
