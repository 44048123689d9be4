#pragma once

#include <functional>

class DBObj;

// What every item of the Tax Forms menu checks and tidies before it opens a screen.

// True when the payer table COMPANY holds at least one row; false when it holds none
// or cannot be read (no message of its own).
bool HasAnyPayer(DBObj& db);

// Recipient name fields (last name, first name, second name line) that hold the
// placeholder "ZZZ" become empty: three statements labelled "Update PERSON table",
// with betweenSteps called after each. A failure is reported by the database object.
void ClearPlaceholderNames(DBObj& db, const std::function<void()>& betweenSteps = {});
