#pragma once

#include <QString>

#include "ReturnValues.h"

class BoxControls;
class DBObj;
struct ReturnForm;

// What an entry screen's boxes hold, as the record module reads it: every box of the
// box table (a box showing its prompt holds nothing) and the keys of the return.
ReturnValues ReadScreenValues(const ReturnForm& form, const BoxControls& controls, const QString& currentTin,
                              bool tinIsSsn);

// Shows every amount box formatted ("0.00" stays as it is); a text that is no number
// stays as it stands.
void FormatAmountBoxes(const ReturnForm& form, const BoxControls& controls);

// Fills each state line's number from the payer's StateID row of its state.
void FillStateNumbers(DBObj& db, const ReturnForm& form, const BoxControls& controls);
