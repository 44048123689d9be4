#pragma once

#include "BoxTable.h"
#include "ReturnForm.h"

// The W-2G entry screen's boxes, bound to the columns of [W2G], in the screen's tab
// order, and the form's facts for the shared screen and save. Every box keeps its own
// name (txtFullName, txtFed_ID, txtWinnerID, ...); the form's roles name them.
const BoxTable& BoxesW2G();
const ReturnForm& FormW2G();

// The type-of-wager list: the empty entry, then "1 - Horse race track" to "9 - Other
// winnings".
const QStringList& WagerCodes();
// What the save stores of a chosen entry: its code (the first character) and its words
// (from the fifth character, at most 23, trimmed); both empty for the empty entry.
QString WagerCode(const QString& entry);
QString WagerWords(const QString& entry);
