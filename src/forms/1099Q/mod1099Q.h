#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 1099-Q record module: the rules behind the members of frm1099Q of the same names,
// each the shared record module's routine for the 1099-Q form, and the form's own rules
// for its distribution code.

// The context of a 1099-Q update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099Q(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099Q(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row: a second
// return of a recipient is kept apart from the first by its record number.
bool Create1099Q(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099Q(DBObj& db, ReturnValues& values);
// The full write of the return, its record number included in the row condition. False
// when nothing was stored.
bool Update1099Q(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1099Q(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan = nullptr);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099Q(DBObj& db, const ReturnValues& values);
// Finished: CORRECTED, or a leading number above zero in Box 1.
bool Finished1099Q(const ReturnValues& values);

// The check before saving: the first failure (TIN, recipient block, an amount unless
// void, a distribution code without a fair market value) with its message titled
// "1099-Q"; only the last puts the focus into its box (txtFMV). None when the return
// may be saved.
std::optional<CheckFailure> Verify1099Q(const ReturnValues& values, EinPrefixLookup& prefixes);
// The form's own check: a distribution code needs a fair market value.
std::optional<CheckFailure> CheckFairMarketValue1099Q(const ReturnValues& values);
// "Please enter an amount in Fair Market Value Amount.", an information message.
Message FairMarketValueMessage1099Q();
// The name of a 1099-Q distribution code from DistributionCode; empty when the table has
// no row for it or the look-up failed.
QString DistributionName1099Q(DBObj& db, const QString& code);
// The unsaved-data question of DataEditted1099Q.
Message DataEditedQuestion1099Q();
