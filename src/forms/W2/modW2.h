#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "ReturnChecks.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"

class DBObj;

// The W-2 record module: the rules behind the members of frmW2 of the same names, each
// the shared record module's routine for the W-2 or a rule that is the W-2's own. Each
// reads the screen's values from a ReturnValues and the navigator's from an UpdateContext.

// --- the record side of the screen's members ---

// The context of a W-2 save: its copies into the other return tables (no summary to rebuild).
UpdateContext ContextW2(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);
// The new employee's PERSON row ("Person.InsertEmp"). True when the insert succeeded.
bool InsertEmpW2(DBObj& db, const ReturnValues& values);
// The employee's next W-2 number into values.IdClient, then the W-2 row ("Create W2").
bool CreateW2(DBObj& db, ReturnValues& values);
// W-2 number "1", and its row when the employee has none (rows without an employee key purged).
bool InsertW2(DBObj& db, ReturnValues& values);
// The full write of the W-2 with the payer's state IDs, the SSN move, the copies, the
// control number, the payers' TINs in PERSON, the finished mark, the void purge and the
// e-file log row. One unit of work: false when nothing was stored.
bool UpdateW2(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan = nullptr);
// The record side of SaveNewEmp (frmW2::SaveNewEmp; named after the form, as 1099-MISC has its own): the employee (when `addRecipient`) with the address
// from the screen and then the recipient pool, the W-2, its update, the pool row gone.
bool SaveNewEmpW2(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                bool* mainStatementRan = nullptr);
// The payer's next employee key ("1" when it has none); none when the query failed.
std::optional<QString> NextPersIDW2(DBObj& db, qint64 companyId);
// The control-number row of ControlID for the W-2 on the screen.
bool RecordControlIDW2(DBObj& db, const ReturnValues& values);
// The employer's and employee's copies in the other W-2s and the other return tables.
bool UpdateAllFormsW2(DBObj& db, const ReturnValues& values);
// The transaction list of the employee ("Transaction:  1", ...): the W-2s whose wages
// are not Null; none when the query failed.
std::optional<QStringList> DisplayW2Count(DBObj& db, const ReturnValues& values,
                                          std::optional<qint64> navigatorPayerKey);

// --- the W-2's own rules ---

// The W-2 is complete (finished, YEAR "X") when box 1, 3, 5 or 10, or the state or local
// wages of line 1, read as the number their text begins with, are not zero, or box 14
// line 1 holds more than blanks.
bool FinishedW2(const ReturnValues& values);
// The check before saving, in the order of the W-2's chain: SSN pattern, employer EIN,
// employee fields, an amount unless void, SSN length, names and their characters, the
// household employer's minimums, boxes 3 to 7 against each other and the 2015 limits,
// then the two box 15 pairs. The first failure with its message (titled "W-2") and, for
// the SSN and the names, the box to put the focus in.
std::optional<CheckFailure> VerifyW2(const ReturnValues& values);

// The Social Security and Medicare tax of an amount (a text, thousands separators
// allowed, the period its decimal point whatever the locale) in whole cents, rounded
// half up; none for a text that is no amount.
std::optional<qint64> CalcSSTax(const QString& amount);
std::optional<qint64> CalcMedicareTax(const QString& amount);

// Adds the employer's state ID of state line `line` (1 or 2) to the payer's list when
// the line has a state the list lacks ("New State ID"); an ID already listed for the
// state is never changed. False when a statement failed.
bool EnsureStateIDW2(DBObj& db, const ReturnValues& values, int line);
// Keeps the payer's state ID list after a state ID box is left: for a state code of
// States, a row with that state and ID is added when none holds them ("New State ID"),
// otherwise every row of the payer for that state takes the ID ("Update State ID").
// True when nothing needed writing or the statements ran.
bool KeepStateIdW2(DBObj& db, const QString& payerTin, const QString& payerName, const QString& code,
                   const QString& stateId);
// The payer's recipients' copy of its TIN (PERSON.COMP_ID) brought in line with the
// payer's record ("Update Comp_ID"); rows already equal are left alone, and no other
// payer's recipients are touched.
bool UpdateCompIDW2(DBObj& db, qint64 payerKey);
// The payer's kind of employer (COMPANY.TYPE); none when the query failed.
std::optional<QString> PayerTypeW2(DBObj& db, qint64 payerKey);

// An employee's name as PERSON holds it (SetEmpName): first, last, middle, suffix.
struct EmployeeName {
    QString First;
    QString Last;
    QString Middle;
    QString Suffix;
};
// None when the payer has no such employee or the query failed.
std::optional<EmployeeName> EmployeeNameW2(DBObj& db, const QString& tin, qint64 companyId);

// The notice shown while the focus is in a state or local box.
QString StateNoticeTextW2();
// The unsaved-data question of DataEdittedW2.
Message DataEditedQuestionW2();
