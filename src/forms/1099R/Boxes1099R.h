#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-R entry screen's boxes, bound to the columns of [1099R], in the screen's tab
// order, and the form's facts for the shared screen and save. The columns keep the
// box numbers of an older edition of the form: box 12 is TXT10_n, box 14 TXT12_n,
// boxes 15 to 17 TXT13_n to TXT15_n (n the line), box 10 BLANK2, box 11 Year_Roth.
const BoxTable& Boxes1099R();
const ReturnForm& Form1099R();
