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

// The 1099-B record module: the rules behind the members of frm1099B of the same names,
// each the shared record module's routine for the 1099-B form, and the rules that are
// the 1099-B's own (its finished test, its dates, box 11 and its cross-box checks).

// The context of a 1099-B update: the 1096 rebuild and the propagation.
UpdateContext Context1099B(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099B(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the row.
bool Create1099B(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099B(DBObj& db, ReturnValues& values);
// The full write of the return. False when nothing was stored.
bool Update1099B(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of SaveNewEmp: `addRecipient` when the recipient is not on file yet.
bool SaveNewEmp1099B(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                     bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099B(DBObj& db, const ReturnValues& values);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099B(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient: one line per return with box 1d not Null.
std::optional<QStringList> Display1099BCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey);
// The finished test of the return on the screen (the form's own rule, Complete1099B).
bool Finished1099B(const ReturnValues& values);

// The check before saving: the first failure with its message titled "1099-B"; none
// when the return may be saved.
std::optional<CheckFailure> Verify1099B(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099B.
Message DataEditedQuestion1099B();

// --- the 1099-B's own rules ---

// A return is complete when it is marked CORRECTED, box 1g, 1e, 11 or 1d is not empty,
// or box 1b holds a date. Boxes 4, 8, 9, 10, 13 and 16 do not count by themselves.
bool Complete1099B(const ReturnValues& values);

// The lines of the missing-data message.
RequiredFieldLines RequiredFields1099B();

// Box 11 against boxes 8, 9 and 10: each read as an amount (an empty box as 0) and
// compared in whole cents. True when all four are empty or the total matches.
bool Box11MatchesTotal(const ReturnValues& values);
Message Box11TotalMessage();

// Leaving box 1c with an accepted date: the message when box 1b holds a later date;
// none when either box is empty or box 1b holds no date (its own rules report it).
std::optional<Message> Box1CLeftMessage(const QString& box1b, const QString& box1c);

// The 1099-B's own checks before saving, in their order, after the amount check: the
// two dates, box 1b needed for a covered security, the order of the dates, boxes 8-11
// apart from the others, box 11's total and at least one amount. None of them names a
// box to put the focus into.
std::optional<CheckFailure> CheckBoxes1099B(const ReturnValues& values);
