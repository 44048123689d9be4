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

// The 3922 record module: the rules behind the members of frm3922 of the same names,
// each the shared record module's routine for the 3922 form, and the form's own check
// before saving. The print side (quoted columns, totals row) is the form's row in print
// staging.

// The context of a 3922 update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context3922(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new employee's PERSON row. True when the insert succeeded.
bool InsertEmp3922(DBObj& db, const ReturnValues& values);
// The employee's next record number into values.IdClient, then the row.
bool Create3922(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert3922(DBObj& db, ReturnValues& values);
// The full write of the return, one transaction: false, with nothing stored, when the
// corporation name or the employee TIN is empty or a statement failed. Boxes 1, 2 and 7
// are written only while they hold valid dates; a save whose Box 1 is empty removes the
// return again.
bool Update3922(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the employee is not on
// file yet. values take the new keys.
bool SaveNewEmp3922(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan = nullptr);
// The corporation's and employee's copies in the other return tables.
bool UpdateAllForms3922(DBObj& db, const ReturnValues& values);
// Finished: Box 1 holds a valid date and Box 6 shares, or the return is corrected.
bool Finished3922(const ReturnValues& values);
// The check before saving, in its own order: the TIN; unless void, a date in Box 1, 2
// or 7 and an amount in Box 3, 4 or 5; the employee block; Boxes 1 and 2 valid dates
// (needed unless void, and with shares); shares unless void; Box 7 a valid date (needed
// with shares). None when the return may be saved.
std::optional<CheckFailure> Verify3922(const ReturnValues& values, EinPrefixLookup& prefixes);
