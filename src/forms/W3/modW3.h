#pragma once

#include <QtGlobal>

#include <optional>

class DBObj;
class Prompter;

// The W-3 transmittal's totals.

// CreateW3All: will total all finished W-2s of the payer into TempW3 for the W-3
// screen's "All" view, and show "No W3 information for this company." when there are
// none. True when TempW3 holds the payer's row (the screen binds it); False otherwise
// (the caller clears the screen and the navigator's payer choice). Its totals are to
// add up through AddCents (Cents.h), failing with MsgTotalTooLarge rather than writing
// a total that wrapped round.
bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);
