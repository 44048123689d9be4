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

// The 3921 record module: the rules behind the members of frm3921 of the same names,
// each the shared record module's routine for the 3921 form, and the form's own checks.
// The print side (quoted columns, totals row) is the form's row in print staging.

// The context of a 3921 update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context3921(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new employee's PERSON row. True when the insert succeeded.
bool InsertEmp3921(DBObj& db, const ReturnValues& values);
// The employee's next record number into values.IdClient, then the row.
bool Create3921(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert3921(DBObj& db, ReturnValues& values);
// The full write of the return, one transaction: false, with nothing stored, when the
// transferor name or the employee TIN is empty or a statement failed. Boxes 1 and 2 are
// written only while they hold valid dates; a save whose Box 1 is empty removes the
// return again.
bool Update3921(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the employee is not on
// file yet. values take the new keys.
bool SaveNewEmp3921(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan = nullptr);
// The transferor's and employee's copies in the other return tables.
bool UpdateAllForms3921(DBObj& db, const ReturnValues& values);
// The employee's returns that have a Box 1 date ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display3921Count(DBObj& db, const ReturnValues& values,
                                            std::optional<qint64> navigatorPayerKey);
// Finished: Box 5 holds shares and Box 1 a valid date, or the return is corrected.
bool Finished3921(const ReturnValues& values);
// The amount flag of the check before saving: Boxes 3 and 4 both filled, or CORRECTED.
bool AmountFlag3921(const ReturnValues& values);
// The box checks after the amount check, each moving the focus to its box: Boxes 1 and
// 2 valid dates (needed unless void, and with shares in Box 5), Boxes 3 and 4 above
// zero and Box 5 filled unless void.
std::optional<CheckFailure> CrossChecks3921(const ReturnValues& values);
// The whole check before saving; none when the return may be saved.
std::optional<CheckFailure> Verify3921(const ReturnValues& values, EinPrefixLookup& prefixes);
