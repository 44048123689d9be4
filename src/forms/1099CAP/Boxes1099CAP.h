#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-CAP entry screen's boxes, bound to the columns of [1099CAP], in the screen's
// tab order, and the form's facts for the shared screen and save. The corporation is the
// payer, the shareholder the recipient.
const BoxTable& Boxes1099CAP();
const ReturnForm& Form1099CAP();
