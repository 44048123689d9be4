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

// The 1099-SA record module (key 1099MSA): the rules behind the members of frm1099MSA of
// the same names, each the shared record module's routine for the 1099-SA form. Each
// reads the screen's values from a ReturnValues and the navigator's from an UpdateContext.

// The context of a 1099-SA update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099MSA(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099MSA(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099MSA(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099MSA(DBObj& db, ReturnValues& values);
// The full write of the return: false, with nothing stored, when the payer name or the
// recipient TIN is empty or a statement failed.
bool Update1099MSA(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNew1099MSA(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099MSA(DBObj& db, const ReturnValues& values);
// The payer's name and address lines (never a second name line) and the recipient's
// copies in the other return tables.
bool UpdateAllForms1099MSA(DBObj& db, const ReturnValues& values);
// The recipient's returns that have a box 1 column ("Transaction:  1", ...); none when
// the query failed.
std::optional<QStringList> Display1099MSACount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// Finished: box 1 begins with a number above zero, or the return is corrected.
bool Finished1099MSA(const ReturnValues& values);
// The whole check before saving; none when the return may be saved. No failure moves
// the focus.
std::optional<CheckFailure> Verify1099MSA(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099MSA.
Message DataEditedQuestion1099MSA();
