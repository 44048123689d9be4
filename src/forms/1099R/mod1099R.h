#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "Prompter.h"
#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;
class EinPrefixLookup;

// The 1099-R record module: the rules behind the members of frm1099R of the same
// names, each the shared record module's routine for the 1099-R form, and the rules
// that are the 1099-R's own: its check before saving, its finished test, the payer's
// state numbers recorded by a save, boxes 9a and 11 and their key filters.

// The context of a 1099-R update: the 1096 rebuild and the propagation.
UpdateContext Context1099R(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new recipient's PERSON row. True when the insert succeeded.
bool InsertEmp1099R(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient ("100" after "99"), then
// the row with the payer and recipient.
bool Create1099R(DBObj& db, ReturnValues& values);
// Record number "1", and the row (with the account number and both state lines' codes
// and numbers) when it is missing; rows without a recipient purged.
bool Insert1099R(DBObj& db, ReturnValues& values);
// The full write of the return, the payer's new state numbers first. False when nothing
// was stored.
bool Update1099R(DBObj& db, const ReturnValues& values, const UpdateContext& context,
                 bool* mainStatementRan = nullptr);
// The payer's and recipient's copies in the other return tables.
bool UpdateAllForms1099R(DBObj& db, const ReturnValues& values);
// The transaction list of the recipient: saved returns only; none when the query failed.
std::optional<QStringList> Display1099RCount(DBObj& db, const ReturnValues& values,
                                             std::optional<qint64> navigatorPayerKey);
// Finished: box 1 is not blank after trimming ("0" counts), or the return is CORRECTED.
bool Finished1099R(const ReturnValues& values);
// The check before saving: the first failure with its message titled "1099-R"; the
// focus stays where it is, except for an amount the form refuses. None when the
// return may be saved.
std::optional<CheckFailure> Verify1099R(const ReturnValues& values, EinPrefixLookup& prefixes);
// The unsaved-data question of DataEditted1099R.
Message DataEditedQuestion1099R();

namespace mod1099R {

// The record side of SaveNewEmp: `addRecipient` when the recipient is not on file yet.
// values take the new keys.
bool SaveNewEmp(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan = nullptr);
// A state line's code the payer has no StateID row for gets one: the payer's TIN and
// trimmed name, the code and the line's number. An existing row is never changed, and
// line 1 is recorded before line 2 is looked at. False when a statement failed.
bool CheckStateID1(DBObj& db, const ReturnValues& values);
bool CheckStateID2(DBObj& db, const ReturnValues& values);

} // namespace mod1099R

// The payer's StateID row of a state (for SetStateID): its code and number.
struct PayerStateRow {
    QString State;
    QString Number;
};
std::optional<PayerStateRow> PayerStateRow1099R(DBObj& db, const QString& payerTin, const QString& state);
// The state SetStateID looks up: the recipient's when it holds more than blanks, else
// the payer's.
QString StateToLookUp1099R(const QString& recipientState, const QString& payerState);

// Key filters: the marks of box 2b and the IRA/SEP/SIMPLE box take "X", "x" and
// Backspace; the percentages of boxes 8 and 9a take digits, the point and Backspace.
std::optional<QChar> MarkKey1099R(QChar typed);
std::optional<QChar> PercentKey1099R(QChar typed);

// What leaving box 9a or box 11 comes to: the text shown afterwards and, when it is
// refused, the message (the focus then goes back into the box).
struct BoxLeave1099R {
    QString text;
    std::optional<Message> refusal;
};
// Box 9a: a whole number ("07" shows 7, "12.4" shows 12); above 109 is refused while box
// 1 or box 2a holds anything.
BoxLeave1099R Percent9aLeft(const QString& text, const QString& box1, const QString& box2a);
// Box 11: a whole number; refused unless empty or four digits up to 2015.
BoxLeave1099R RothYearLeft(const QString& text);
// A text of digits with at most one point as a whole number without leading zeros,
// rounded half up; anything else unchanged.
QString WholeNumberText(const QString& text);

// The recipient TIN shown for the SSN/FID choice: its digits as an SSN or an EIN;
// "APPLIED FOR" unchanged.
QString TinInKind1099R(const QString& tin, bool ssn);
