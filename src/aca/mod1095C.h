#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "KeyedReturnRows.h"
#include "ReturnValues.h"

class DBObj;

// The 1095-C record module: the rules behind the members of frm1095C of the same names.
// A return is a pair of rows on the same keys, [1095C] and [1095C2] (Boxes1095C.h).
// Each save is one transaction: all of it is stored, or nothing and the answer is false.

// Empty values of every box of the pair.
ReturnValues Values1095C();

// The return counts as finished: a last name or SSN not blank, or CORRECTED "X".
bool Finished1095C(const ReturnValues& values);

// Adds the employee's PERSON row from the screen's boxes (an empty SSN stays empty).
bool InsertEmp1095C(DBObj& db, const ReturnValues& values);
// The employee's next record number into values.IdClient, then the [1095C] row with
// Part I (the SSN box as it stands) and the [1095C2] row. False when no record number
// could be worked out or a statement failed.
bool Create1095C(DBObj& db, ReturnValues& values);
// The first return of an employee on file: record number "1" into values.IdClient, and
// the pair when the [1095C] row is missing (a blank SSN stored as "APPLIED FOR"); rows
// of PERSID 0 are not kept. One transaction.
bool Insert1095C(DBObj& db, ReturnValues& values);
// Whether the return's [1095C2] row exists; none when the query failed.
std::optional<bool> Has1095C2Row(DBObj& db, const ReturnValues& values);
// The full write of the return: the missing [1095C2] row, the TIN of every return of the
// employee at the payer, Part I and II, Part III, the finished switches, a void return
// removed (and every void row of [1095C]) and the payer's e-file log row renewed. One
// transaction; false when a key is not a number, a statement failed or the return's row
// was not found.
bool Update1095C(DBObj& db, const ReturnValues& values, const QString& formYear = QStringLiteral("2015"));
// The save of a new return: with `addEmployee` a new PERSID and the PERSON row first;
// then the pair with the next record number, the full write, and the employee's row in
// the recipient pool deleted once the payer has a recipient with that SSN. One
// transaction; values take the new keys only when it was stored. False (nothing stored)
// when txtPersID holds no key.
bool SaveNewEmp1095C(DBObj& db, ReturnValues& values, bool addEmployee,
                     const QString& formYear = QStringLiteral("2015"));
// The payer's next employee key; none when the query failed.
std::optional<QString> NewPersID1095C(DBObj& db, qint64 companyId);

// The saved rows as the screen receives them: box name -> stored text, and the keys
// under COMPFEDID, PERSID and ID_CLIENT. [1095C]: none when no row matched.
std::optional<QHash<QString, QString>> LoadRecord1095C(DBObj& db, const ReturnKeys& keys);
// [1095C2]: every box of lines 23-34 empty when the return has no such row.
QHash<QString, QString> LoadRecord1095C2(DBObj& db, const ReturnKeys& keys);

// The print quote passes around a 1095-C print job: the name and address columns of the
// staged copies in Print1095C turned into display form before the reports and back after
// them; the stored returns are never touched. False when the statement failed.
bool UnquotePrint1095C(DBObj& db);
bool QuotePrint1095C(DBObj& db);
