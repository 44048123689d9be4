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

// The 1099-C record module: the rules behind the members of frm1099C of the same names,
// each the shared record module's routine for the 1099-C form, and the form's own rules
// (the box 3 rule, the checks after the amount check, the event code's name). Each reads
// the screen's values from a ReturnValues and the navigator's from an UpdateContext.

// The context of a 1099-C update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099C(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new debtor's PERSON row. True when the insert succeeded.
bool InsertEmp1099C(DBObj& db, const ReturnValues& values);
// The next record number of the debtor into values.IdClient, then the row.
bool Create1099C(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099C(DBObj& db, ReturnValues& values);
// The full write of the return, with the creditor's e-file log row. False when nothing
// was stored. A save whose box 1 is empty removes the return again.
bool Update1099C(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the debtor is not on
// file yet. values take the new keys.
bool SaveNew1099C(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen (SaveAccountNumber).
bool SaveAccountNumber1099C(DBObj& db, const ReturnValues& values);
// The creditor's and debtor's copies in the other return tables.
bool UpdateAllForms1099C(DBObj& db, const ReturnValues& values);
// The debtor's returns that have a debt amount ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1099CCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey);
// Finished: box 2, 3 or 7 reads above zero, or the return is corrected.
bool Finished1099C(const ReturnValues& values);

// Box 3 against box 2, when both hold text: the warning of an interest above the debt.
std::optional<Message> InterestAboveDebt1099C(const QString& debt, const QString& interest);
// The checks after the amount check: box 1 a date (empty only on a void return, where
// the box 3 rule is told with it), then the box 3 rule.
std::optional<CheckFailure> CrossChecks1099C(const ReturnValues& values);
// The whole check before saving (nine steps); none when the return may be saved.
std::optional<CheckFailure> Verify1099C(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099C.
Message DataEditedQuestion1099C();

// The name of an identifiable event code (IdentCode1099C); none for an empty code, a
// code the table does not hold, or a failed look-up.
std::optional<QString> CodeName1099C(DBObj& db, const QString& code);
