#pragma once

#include <QString>

#include <optional>

#include "ReturnChecks.h"

struct ReturnValues;

// The check of a 1095-C before it is saved, over the screen's values: the line 15
// amounts (none above 9,999.99, none that is no amount), the employee's SSN, a line 14
// code in All 12 Months or in months but not both, a line 15 amount for every code that
// takes one, then Part III (the self-insured mark needs a covered name; each covered
// line needs a name, an SSN or date of birth, and a month). The first failure's
// message; the line 15 boxes' and the SSN's name a box to put the focus into.
std::optional<CheckFailure> Verify1095C(const ReturnValues& values);

// The two row messages of Part III, for a line label such as "Line 20".
Message MsgCoveredNameRequired1095C(const QString& label);
Message MsgCoveredSsnOrDob1095C(const QString& label);
