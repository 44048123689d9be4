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

// The 1099-PATR record module: the rules behind the members of frm1099PATR of the same
// names, each the shared record module's routine for the 1099-PATR form.

// The context of a 1099-PATR update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099PATR(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099PATR(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099PATR(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099PATR(DBObj& db, ReturnValues& values);
// The full write of the return: false, with nothing stored, when the payer name or the
// recipient TIN is empty or a statement failed. An unfinished save clears the
// recipient's PERSON flag only when the recipient has one listed return at the payer.
bool Update1099PATR(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                    bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1099PATR(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                        bool* mainStatementRan = nullptr);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099PATR(DBObj& db, const ReturnValues& values);
// The recipient's returns listed by their Box 1 ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1099PATRCount(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey);
// Finished: CORRECTED, or Box 1, 2, 3 or 5 neither empty nor "0".
bool Finished1099PATR(const ReturnValues& values);

// The check before saving: the first failure (TIN, an amount box, recipient block, an
// amount in Box 1, 2, 3 or 5 unless void) with its message titled "1099-PATR"; none
// moves the focus. None when the return may be saved.
std::optional<CheckFailure> Verify1099PATR(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099PATR.
Message DataEditedQuestion1099PATR();
