#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "AmountBox.h"
#include "Prompter.h"
#include "ReturnValues.h"
#include "W2CPairs.h"

class DBObj;

// The W-2C record module: the rules behind frmW2C's members of the same names. Each
// reads the screen's boxes from a ReturnValues (control name -> text as shown).

// The row of a W-2C: payer (COMPFEDID), employee (PERSID), record number (ID_CLIENT).
struct W2CKeys {
    qint64 PayerKey = 0;
    qint64 PersId = 0;
    QString IdClient;
};
// The keys the screen's hidden boxes hold (txtCompID, txtPersID, lblIDClient); none when
// the payer or employee box holds no number.
std::optional<W2CKeys> W2CKeysOf(const ReturnValues& values);

// --- the amount pairs ---

// The digits a W-2C amount may have before its point: 999,999,999.99 at most.
inline constexpr int kW2CAmountDigits = 9;
// The typing limit of an amount box while edited, and once it shows a formatted amount.
inline constexpr int kW2CAmountEditLength = 12;
inline constexpr int kW2CAmountShownLength = 14;

// Leaving a W-2C amount box: refused (text kept as typed, MsgMaxAmountW2) when more than
// nine characters stand before the first point; otherwise the text formatted
// "###,###,##0.00" (empty stays empty).
AmountLeave LeaveW2CAmount(const QString& text);

// The pair rule after a correct box was left and formatted: a correct amount above zero
// fills an empty partner with "0.00", then a partner above zero fills an empty correct
// box with "0.00".
struct W2CPairTexts {
    QString Previous;
    QString Correct;
};
W2CPairTexts FillW2CPartner(const QString& previous, const QString& correct);

// An amount as a loaded or saved W-2C shows it: a text that is not "0.00" once trimmed is
// formatted "###,###,##0.00"; "0.00" stays.
QString ShownW2CAmount(const QString& text);

// A box's value as the save stores it: every comma removed from the items of boxes 1 to
// 20 but the locality names, then apostrophes stored as double quotes.
QString StoredW2CValue(W2CPairKind kind, const QString& text);

// --- save, completion, delete ---

enum class W2CSave {
    Saved,
    NoEmployee,   // the employee's first name and the employer's name are both empty
    Failed,       // a statement failed or no row took the boxes: nothing was stored
};
// UpdateW2C's four statements (employee, employer and correction marks; previously
// reported boxes 1 to 20; correct boxes 1 to 20; box 13 marks) on the W-2C's row, as one
// unit of work.
W2CSave UpdateW2C(DBObj& db, const ReturnValues& values);

// The answer to "Is this W-2C completed?": Yes marks the employee's W2C flag and the
// row's YEAR "X" and recomputes the payer's W-3C of the corrected year (W3CTask); No
// clears them and the printed flag and leaves the W-3C as it is. One unit of work:
// false when a statement failed (nothing changed).
bool MarkW2CCompleted(DBObj& db, const W2CKeys& keys, bool completed, const QString& correctedYear,
                      const QString& employerName, const std::function<void(const QString&)>& status = {});

// DeleteW2C after "Yes": the employee's W2C flag cleared, the row removed and the W-3C of
// the corrected year recomputed, as one unit of work. False when a statement failed.
bool DeleteW2C(DBObj& db, const W2CKeys& keys, const QString& correctedYear, const QString& employerName,
               const std::function<void(const QString&)>& status = {});
// DeleteW2C after "No": the employee's W2C flag set.
bool KeepW2CFlag(DBObj& db, qint64 payerKey, qint64 persId);

// The record number of the employee's W-2C shown on choosing them: the highest one;
// none when the employee has no W-2C or the read failed.
std::optional<QString> LatestW2CRecord(DBObj& db, qint64 payerKey, qint64 persId);

// --- new W-2C (SaveNewEmpW2C) ---

// The payer's next employee key: one above the highest, "1" when it has none; none when
// the read failed.
std::optional<qint64> NextPersIDW2C(DBObj& db, qint64 payerKey);
// InsertEmpW2C: the new employee's PERSON row from the screen (names, SSN, address).
bool InsertEmpW2C(DBObj& db, const ReturnValues& values, qint64 persId);
// CreateW2C: the employee's next record number, then the W-2C row with its keys, the
// employer and employee blocks from the screen. The record number is returned. With
// WithYear, the row also takes the year and form corrected and an empty void mark (the
// row made when an employee is picked, which reloads with its year before a save).
enum class W2CCreate { Identity, WithYear };
std::optional<QString> CreateW2C(DBObj& db, const ReturnValues& values, qint64 payerKey, qint64 persId,
                                 W2CCreate what = W2CCreate::Identity);
// UpdatePersonAddressW2C: the new employee's street lines, city, state and ZIP from the
// screen's address lines ("Dayton, OH 45402"); nothing when the city line is empty.
bool UpdatePersonAddressW2C(DBObj& db, const ReturnValues& values, qint64 payerKey, qint64 persId);
// SaveNewEmpW2C's record side as one unit of work: the employee (when `newEmployee`, with
// the payer's next key), the address, the W-2C row and, when the correct SSN is filled,
// UpdateW2C's statements. The keys of the stored row; none when nothing was stored.
std::optional<W2CKeys> SaveNewEmpW2C(DBObj& db, ReturnValues& values, bool newEmployee);
// CountPersonBySSN: the name and address of a recipient of any payer with that SSN, to
// fill a new employee typed on the screen; none when nobody has it. Where the payer
// `payerKey` has a recipient of that SSN, its own is taken, the oldest first, before any
// other payer's.
struct W2CEmployee {
    QString First, Last, Middle, Suffix, Address1, Address2, City, State, Zip;
};
std::optional<W2CEmployee> CountPersonBySSN(DBObj& db, const QString& ssn, std::optional<qint64> payerKey);

// --- messages (title "W-2C") ---
Message W2CNoEmployeeMessage();     // "Please select an employee first."
Message W2CCompletedQuestion();     // "Is this W-2C completed?"
Message W2CNotMarkedMessage();      // the boxes were stored, the completion mark was not
Message W2CDeleteQuestion();        // "Delete this W2C tax?" (title "W2C")
// The unsaved-data question for the navigator's Save caption ("&Save", "&Update"); none
// for another caption.
std::optional<Message> W2CDataEditedQuestion(const QString& saveCaption);
