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

// The 1099-DIV record module: the rules behind the members of frm1099DIV of the same
// names, each the shared record module's routine for the 1099-DIV form, and the rules
// between its boxes. Each reads the screen's values from a ReturnValues and the
// navigator's from an UpdateContext.

// The context of a 1099-DIV update: the 1096 rebuild and the propagation.
UpdateContext Context1099DIV(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099DIV(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099DIV(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099DIV(DBObj& db, ReturnValues& values);
// The full write of the return. False when nothing was stored.
bool Update1099DIV(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1099DIV(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan = nullptr);
// The next PERSID of the payer ("1" when it has none); none when the query failed.
std::optional<QString> NextRecipientPersID1099DIV(DBObj& db, qint64 companyId);
// The account-number row of ControlID for the return on the screen.
bool RecordFormControlID1099DIV(DBObj& db, const ReturnValues& values);
// The payer's copies in the other 1099-DIV rows and the payer's and recipient's in the
// other return tables.
bool UpdateAllForms1099DIV(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient: a line for each return whose box 1a is not
// Null; none when the query failed.
std::optional<QStringList> Display1099DIVCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// The finished test: CORRECTED, or box 1a, 1b, 2a, 3, 6 or 8 to 11 neither empty nor "0".
bool Finished1099DIV(const ReturnValues& values);

// The check before saving: TIN, recipient block, an amount (boxes 1a to 3, 5, 6, 8 to 11)
// unless void, the box rules below, state lines. Only the box 1b rule moves the focus.
std::optional<CheckFailure> Verify1099DIV(const ReturnValues& values, EinPrefixLookup& prefixes);
// The 1099-DIV's own steps of the check: box 1b needs box 1a (focus 1a), box 2b needs
// box 2a, and boxes 2b, 2c and 2d together not above box 2a, in whole cents.
std::optional<CheckFailure> CrossChecks1099DIV(const ReturnValues& values);
// The unsaved-data question of DataEditted1099DIV.
Message DataEditedQuestion1099DIV();

// Leaving box 4: a withholding above box 1a is told, with the focus back in box 4.
std::optional<CheckFailure> FedTaxLeft1099DIV(const ReturnValues& values);
// Leaving box 1b: an amount there with box 1a blank is told, with the focus in box 1a.
std::optional<CheckFailure> QualifiedDividendsLeft1099DIV(const ReturnValues& values);
