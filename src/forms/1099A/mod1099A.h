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

// The 1099-A record module: the rules behind the members of frm1099A of the same names,
// each the shared record module's routine for the 1099-A form, and the form's own
// checks. Each reads the screen's values from a ReturnValues and the navigator's from an
// UpdateContext.

// The context of a 1099-A update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099A(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new borrower's PERSON row. True when the insert succeeded.
bool InsertEmp1099A(DBObj& db, const ReturnValues& values);
// The next record number of the borrower into values.IdClient, then the row.
bool Create1099A(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099A(DBObj& db, ReturnValues& values);
// The full write of the return: false, with nothing stored, when the lender name or the
// borrower TIN is empty or a statement failed. A save whose box 1 is empty removes the
// return again.
bool Update1099A(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the borrower is not
// on file yet. values take the new keys.
bool SaveNew1099A(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099A(DBObj& db, const ReturnValues& values);
// The lender's and borrower's copies in the other return tables.
bool UpdateAllForms1099A(DBObj& db, const ReturnValues& values);
// The borrower's returns that have a balance ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1099ACount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey);
// Finished: box 1 holds a valid date, or the return is corrected.
bool Finished1099A(const ReturnValues& values);

// The return has data: a valid date in box 1, an amount in box 2 or 4, or the
// corrected mark.
bool HasData1099A(const ReturnValues& values);
inline constexpr char kNoAmountText1099A[] = "Please enter an amount in Box 2 and/or 4.";
// The checks after the amount check: box 1 a valid date unless the return is void (an
// empty box passes then), an amount in box 2 or 4 and a description unless void.
std::optional<CheckFailure> CrossChecks1099A(const ReturnValues& values);
// The whole check before saving (seven steps); none when the return may be saved.
std::optional<CheckFailure> Verify1099A(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099A.
Message DataEditedQuestion1099A();
