#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-C entry screen's boxes (the creditor is the payer, the debtor the
// recipient), bound to the columns of [1099C], in the screen's tab order, and the form's
// facts for the shared screen and save.
const BoxTable& Boxes1099C();
const ReturnForm& Form1099C();
