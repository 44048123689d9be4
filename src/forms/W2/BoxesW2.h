#pragma once

#include <QStringList>

#include "BoxTable.h"
#include "ReturnForm.h"

// The W-2 entry screen's boxes, bound to the columns of [W2], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& BoxesW2();
const ReturnForm& FormW2();

// The entries of each box 12 code list: the empty entry, then A to EE (no I, O, U or X).
const QStringList& Box12CodesW2();
