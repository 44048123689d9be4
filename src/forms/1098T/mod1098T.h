#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 1098-T record module: the rules behind the members of frm1098T of the same names,
// each the shared record module's routine for the 1098-T form. The filer is the payer,
// the student the recipient; one return per student.

// The context of a 1098-T update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1098T(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1098T(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1098T(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1098T(DBObj& db, ReturnValues& values);
// The full write of the return (never the student's second name), found by the TIN
// it is stored under and its record number; false, with nothing stored, when a statement failed.
// Renews the payer's e-file log row.
bool Update1098T(DBObj& db, const ReturnValues& values, const UpdateContext& context);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1098T(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1098T(DBObj& db, const ReturnValues& values);
// Finished: CORRECTED, or any text in Box 1, 2, 4, 5, 6, 8, 9 or 10 ("0.00" included);
// Boxes 3 and 7 alone are not.
bool Finished1098T(const ReturnValues& values);

// The check before saving, titled "1098-T", in its order: an 11-character TIN must be a
// valid SSN; a blank student block (TIN not fitting its kind, no names, no address) gives
// the required-field list; an amount in Box 1, 2, 4, 5, 6 or 10 or the CORRECTED mark
// unless void; the student's TIN must be an SSN of 11 characters (an empty one too, or
// the navigator's clean-up of blank TINs would take the student away again), then first
// and last name, each with the focus in its box; Boxes 1 and 2 not both. None when the
// return may be saved.
std::optional<CheckFailure> Verify1098T(const ReturnValues& values, EinPrefixLookup& prefixes);
