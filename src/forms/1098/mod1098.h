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

// The 1098 record module: the rules behind the members of frm1098 of the same names,
// each the shared record module's routine for the 1098 form.

// The context of a 1098 update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1098(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1098(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1098(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1098(DBObj& db, ReturnValues& values);
// The full write of the return, Box 4 as shown: false, with nothing stored, when a
// statement failed. An unfinished save clears the borrower's PERSON flag only when the
// borrower has one listed return at the lender.
bool Update1098(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                    bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1098(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                        bool* mainStatementRan = nullptr);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1098(DBObj& db, const ReturnValues& values);
// The borrower's returns listed by their Box 1 ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1098Count(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey);
// Finished: CORRECTED, or Box 1, 2 or 3 beginning with a number above zero.
bool Finished1098(const ReturnValues& values);

// The check before saving: the first failure (TIN, an amount box, borrower block, an
// amount in Box 1, 2 or 3 unless void) with its message titled "1098"; none
// moves the focus. None when the return may be saved.
std::optional<CheckFailure> Verify1098(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1098.
Message DataEditedQuestion1098();
