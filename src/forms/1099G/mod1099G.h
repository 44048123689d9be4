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

// The 1099-G record module: the rules behind the members of frm1099G of the same names,
// each the shared record module's routine for the 1099-G form, and the form's own rules
// (the checks and the box 3 year). Each reads the screen's values from a ReturnValues
// and the navigator's from an UpdateContext.

// The context of a 1099-G update: the 1096 rebuild of a void return and the propagation.
UpdateContext Context1099G(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099G(DBObj& db, const ReturnValues& values);
// The next record number of the recipient ("1" for the first) into values.IdClient, then
// the row.
bool Create1099G(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool Insert1099G(DBObj& db, ReturnValues& values);
// The full write of the return on the screen (its own record number only): false, with
// nothing stored, when the payer name or the recipient TIN is empty or a statement failed.
bool Update1099G(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the recipient is not on
// file yet. values take the new keys.
bool SaveNew1099G(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                  bool* mainStatementRan = nullptr);
// The account-number row of ControlID for the return on the screen.
bool RecordControlID1099G(DBObj& db, const ReturnValues& values);
// The payer's name and address lines (never a second name line) and the recipient's
// copies in the other return tables.
bool UpdateAllForms1099G(DBObj& db, const ReturnValues& values);
// Finished: box 1, 2, 6 or 7 begins with a number above zero, or the return is corrected.
bool Finished1099G(const ReturnValues& values);

// Box 3, the tax year of the box 2 amount: its digits without leading zeros ("0215"
// shows 215, "0000" shows 0); any other text unchanged.
QString YearDigits1099G(const QString& text);
// Box 3 as a loaded or saved return shows it: as YearDigits1099G, a year of 0 empty.
QString ShownYear1099G(const QString& text);
// Leaving box 3: the year without leading zeros, refused unless empty or from 1915 to 2015.
struct YearLeave1099G {
    QString text;
    std::optional<Message> refusal;
};
YearLeave1099G Box3YearLeft(const QString& text);

// The checks after the amount check: a year in box 3 when box 2 holds an amount, and a
// year of four characters; each puts the focus into box 3.
std::optional<CheckFailure> CrossChecks1099G(const ReturnValues& values);
// The whole check before saving (six steps); none when the return may be saved.
std::optional<CheckFailure> Verify1099G(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099G.
Message DataEditedQuestion1099G();
