#pragma once

#include "HealthPrintStaging.h"

class DBObj;

// The printed flag (Printed) and the 1094 mark (YEAR) of one 1095-B or 1095-C return.
// YEAR is empty (not yet printed for a 1094), "94" (printed, waiting for its 1094),
// "B94" or "C94" (counted on a printed 1094-B or 1094-C). Each call changes the one
// return with that key and nothing else, as one unit of work; false when a statement
// failed (and nothing was changed). The return is `key` of the context's payer; a key
// that matches no return changes nothing. Copy A counts for the 1095-C only.

// Printed, and waiting for the 1094-B: Printed true, YEAR "94".
bool SetPrinted1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
// Not printed: Printed false; YEAR stays.
bool ResetPrinted1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
// Printed: Printed true; YEAR "94" only when Copy A was among the copies.
bool SetPrinted1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
// Not printed: Printed false; YEAR emptied only when Copy A was among the copies.
bool ResetPrinted1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);

// Counted on a 1094 ("B94", "C94") and back to waiting ("94"); Printed is not looked at.
bool MarkIn1094B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool UnmarkIn1094B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool MarkIn1094C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool UnmarkIn1094C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
