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

// The 1099-OID record module: the rules behind the members of frm1099OID of the same
// names, each the shared record module's routine for the 1099-OID form. Each reads the
// screen's values from a ReturnValues and the navigator's from an UpdateContext.

// The context of a 1099-OID update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099OID(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099OID(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099OID(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099OID(DBObj& db, ReturnValues& values);
// The full write of the return. False when nothing was stored.
bool Update1099OID(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1099OID(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan = nullptr);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099OID(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient: "Transaction:  1", ... for each return with an
// original issue discount column; none when the query failed.
std::optional<QStringList> Display1099OIDCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// Finished: CORRECTED, or a leading number above zero in Box 1, 2, 5, 6 or 8.
bool Finished1099OID(const ReturnValues& values);

// The check before saving: the first failure (TIN, recipient block, an amount in Box 1,
// 2 or 8 unless void, the two state lines) with its message titled "1099-OID"; the
// focus stays where it is. None when the return may be saved.
std::optional<CheckFailure> Verify1099OID(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099OID.
Message DataEditedQuestion1099OID();
