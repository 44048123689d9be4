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

// The 1099-MISC record module: the rules behind the members of frm1099MISC of the same
// names, each the shared record module's routine for the 1099-MISC form. Each reads
// the screen's values from a ReturnValues and the navigator's from an UpdateContext.

// The context of a 1099-MISC update: the 1096 rebuild and the propagation.
UpdateContext Context1099MISC(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099MISC(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099MISC(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099MISC(DBObj& db, ReturnValues& values);
// The full write of the return. False when nothing was stored.
bool Update1099MISC(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                    bool* mainStatementRan = nullptr);
// The record side of SaveNewEmp: `addRecipient` when the recipient is not on file yet.
// values take the new keys.
bool SaveNewEmp(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan = nullptr);
// The next PERSID of the payer ("1" when it has none); none when the query failed.
std::optional<QString> NextPersID1099MISC(DBObj& db, qint64 companyId);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099MISC(DBObj& db, const ReturnValues& values);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099MISC(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient ("Transaction:  1", ...); none when the query failed.
std::optional<QStringList> Display1099MISCCount(DBObj& db, const ReturnValues& values,
                                                std::optional<qint64> navigatorPayerKey);
// The finished test of the return on the screen.
bool Finished1099MISC(const ReturnValues& values);

// The check before saving: the first failure (TIN, recipient block, amount unless
// void, state lines) with its message titled "1099-MISC" and its box; none when the
// return may be saved.
std::optional<CheckFailure> Verify1099MISC(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099MISC.
Message DataEditedQuestion1099MISC();
// StateInfoMessage1099: the notice about a second state line.
Message StateInfoMessage1099();
