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

// The 1099-CAP record module: the rules behind the members of frm1099CAP of the same
// names, each the shared record module's routine for the 1099-CAP form, and the form's
// own checks. Each reads the screen's values from a ReturnValues and the navigator's
// from an UpdateContext.

// The context of a 1099-CAP update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099CAP(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new shareholder's PERSON row. True when the insert succeeded.
bool InsertEmp1099CAP(DBObj& db, const ReturnValues& values);
// The next record number of the shareholder into values.IdClient, then the row.
bool Create1099CAP(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099CAP(DBObj& db, ReturnValues& values);
// The full write of the return: false, with nothing stored, when the corporation name or
// the shareholder TIN is empty or a statement failed. A save whose box 1 is empty
// removes the return again.
bool Update1099CAP(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                   bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the shareholder is not
// on file yet. values take the new keys.
bool SaveNew1099CAP(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                    bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen (SaveAccountNumber).
bool SaveAccountNumber1099CAP(DBObj& db, const ReturnValues& values);
// The corporation's and shareholder's copies in the other return tables.
bool UpdateAllForms1099CAP(DBObj& db, const ReturnValues& values);
// The shareholder's returns that have a box 2 ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> Display1099CAPCount(DBObj& db, const ReturnValues& values,
                                               std::optional<qint64> navigatorPayerKey);
// Finished: box 1 holds a valid date and box 2 reads above zero, or the return is
// corrected.
bool Finished1099CAP(const ReturnValues& values);

inline constexpr char kBox2Text1099CAP[] = "Please enter an amount in Box 2.";
// The checks after the amount check: box 1 a valid date (an empty box passes on a void
// return), then an amount in box 2 unless void; each puts the focus into its box.
std::optional<CheckFailure> CrossChecks1099CAP(const ReturnValues& values);
// The whole check before saving (eight steps); none when the return may be saved.
std::optional<CheckFailure> Verify1099CAP(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099CAP.
Message DataEditedQuestion1099CAP();
