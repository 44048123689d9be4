#pragma once

#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 5498-SA record module (table and names say MSA, captions 5498-SA): the rules
// behind the members of frm5498MSA of the same names, each the shared record module's
// routine for the 5498-SA form. The print side (quoted columns, totals row) is the
// form's row in print staging.

// The context of a 5498-SA update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context5498MSA(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp5498MSA(DBObj& db, const ReturnValues& values);
// The new return's row, under the recipient's next record number ("1" for a recipient
// with no 5498-SA yet), so that it never takes the number of an imported return.
bool Create5498MSA(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert5498MSA(DBObj& db, ReturnValues& values);
// The full write of the return: found by the TIN it is stored under and its record
// number, it takes the TIN shown. False when nothing was stored.
bool Update5498MSA(DBObj& db, const ReturnValues& values, const UpdateContext& context);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp5498MSA(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient);
// The payer's and recipient's copies in the other return tables (the payer's lines only
// in the 5498-SA's own rows).
bool UpdateAllForms5498MSA(DBObj& db, const ReturnValues& values);
// Finished: CORRECTED, or an amount above zero in Box 1, 2, 3 or 5 (Box 4 alone is not).
bool Finished5498MSA(const ReturnValues& values);

// The check before saving: the first failure (the TIN, "APPLIED FOR" tested as an SSN;
// the recipient block; an amount unless void) with its message titled "5498-SA"; the
// focus stays where it is. None when the return may be saved.
std::optional<CheckFailure> Verify5498MSA(const ReturnValues& values, EinPrefixLookup& prefixes);
