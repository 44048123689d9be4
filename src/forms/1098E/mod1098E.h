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

// The 1098-E record module: the rules behind the members of frm1098E of the same names,
// each the shared record module's routine for the 1098-E form. The lender is the payer,
// the borrower the recipient.

// The context of a 1098-E update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1098E(std::optional<qint64> navigatorPayerKey);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1098E(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1098E(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1098E(DBObj& db, ReturnValues& values);
// The full write of the return (never the borrower's second name): false, with nothing
// stored, when the payer name or TIN box is empty or a statement failed. An unfinished
// save clears the borrower's PERSON flag only when the borrower has one listed return.
bool Update1098E(DBObj& db, const ReturnValues& values, const UpdateContext& context);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not
// on file yet. values take the new keys.
bool SaveNewEmp1098E(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1098E(DBObj& db, const ReturnValues& values);
// The borrower's returns listed by their Box 1 ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1098ECount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey);
// Finished: CORRECTED, or Box 1 beginning with a number above zero.
bool Finished1098E(const ReturnValues& values);

// The check before saving, titled "1098-E": the borrower block (first and last name,
// street, city line, and an 11-character TIN while it is an SSN) with the required-field
// list; an amount in Box 1 or the CORRECTED mark unless void; then a borrower TIN in EIN
// form is refused with "Please check borrower's SSN." and the focus in the TIN box. The
// TIN's digits are not tested here. None when the return may be saved.
std::optional<CheckFailure> Verify1098E(const ReturnValues& values, EinPrefixLookup& prefixes);
