#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-LTC entry screen's boxes, bound to the columns of [1099LTC], in the screen's
// tab order, and the form's facts for the shared screen and save. The payer is the
// insurer, the recipient the policyholder; the insured's block belongs to the return.
const BoxTable& Boxes1099LTC();
const ReturnForm& Form1099LTC();
