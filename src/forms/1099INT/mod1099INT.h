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

// The 1099-INT record module: the rules behind the members of frm1099INT of the same
// names, each the shared record module's routine for the 1099-INT form, and the rules
// between its boxes. Each reads the screen's values from a ReturnValues and the
// navigator's from an UpdateContext.

// The context of a 1099-INT update: the 1096 rebuild and the propagation.
UpdateContext Context1099INT(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099INT(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099INT(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099INT(DBObj& db, ReturnValues& values);
// The full write of the return. False when nothing was stored.
bool Update1099INT(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1099INT(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                       bool* mainStatementRan = nullptr);
// The next PERSID of the payer ("1" when it has none); none when the query failed.
std::optional<QString> NewEmpPersID1099INT(DBObj& db, qint64 companyId);
// The account-number row of ControlID for the return on the screen.
bool UpdateControlID1099INT(DBObj& db, const ReturnValues& values);
// The payer's copies in the other 1099-INT rows and the payer's and recipient's in the
// other return tables.
bool UpdateAllForms1099INT(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient: a line for each return whose box 1 is not
// Null; none when the query failed.
std::optional<QStringList> Display1099INTCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// The finished test: CORRECTED, or box 1, 3, 6, 8 to 11 or 13 neither empty nor "0".
bool Finished1099INT(const ReturnValues& values);

// The check before saving: TIN, recipient block, an amount (boxes 1, 8 to 11, 13, or the
// corrected mark) unless void, box 9 not above box 8, state lines. The focus stays.
std::optional<CheckFailure> Verify1099INT(const ReturnValues& values, EinPrefixLookup& prefixes);
// The 1099-INT's own step of the check: box 9 not above box 8, in whole cents.
std::optional<CheckFailure> CrossChecks1099INT(const ReturnValues& values);
// The unsaved-data question of DataEditted1099INT.
Message DataEditedQuestion1099INT();

// Leaving box 4: a withholding above box 1 is told, with the focus back in box 4.
std::optional<CheckFailure> FedTaxLeft1099INT(const ReturnValues& values);
// Leaving a state tax box (while a payer or recipient name is shown): a tax without its
// line's state or state number is told; the focus moves on.
std::optional<CheckFailure> StateTaxLeft1099INT(const ReturnValues& values, const QString& taxBox);
