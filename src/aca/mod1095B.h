#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "KeyedReturnRows.h"
#include "ReturnValues.h"

class DBObj;

// The 1095-B record module: the rules behind the members of frm1095B of the same names.
// A return is a pair of rows on the same keys, [1095B] and [1095B2] (Boxes1095B.h).
// Each save is one transaction: all of it is stored, or nothing and the answer is false.

// Empty values of every box of the pair.
ReturnValues Values1095B();

// The return counts as finished: a last name or date of birth not blank, or CORRECTED "X".
bool Finished1095B(const ReturnValues& values);

// Adds the responsible individual's PERSON row; an empty TIN box is "APPLIED FOR".
// True when the insert ran.
bool InsertEmp1095B(DBObj& db, const ReturnValues& values);
// The next record number of the recipient into values.IdClient, then the [1095B] row
// (issuer, employer and responsible individual) and the [1095B2] row on the same keys.
// False when no record number could be worked out or a statement failed.
bool Create1095B(DBObj& db, ReturnValues& values);
// The first return of a recipient on file: record number "1" into values.IdClient, the
// [1095B] row with the whole line-8 entry (rows of PERSID 0 are not kept) and the
// [1095B2] row. One transaction.
bool Insert1095B(DBObj& db, ReturnValues& values);
// Whether the return's [1095B2] row exists; false when the query failed.
bool Has1095B2Row(DBObj& db, const ReturnValues& values);
// The full write of the return: the missing [1095B2] row, the TIN and date of birth of
// every 1095-B of the recipient at the payer, Parts I to III with line 8's letter and
// lines 23-28, lines 29-40, the finished switches, a void return removed (with every void
// row of [1095B]), the blank line-29 names fixed, and the payer's e-file log row renewed
// under the issuer's name. One transaction; false when a key is not a number, a statement
// failed or the return's row was not found.
bool Update1095B(DBObj& db, const ReturnValues& values, const QString& formYear = QStringLiteral("2015"));
// NextHolderPersID1095B: the next free recipient key of the payer, as text; none when
// it could not be read.
std::optional<QString> NextHolderPersID1095B(DBObj& db, qint64 companyId);
// The save of a new return: with `addHolder` a new PERSID and the PERSON row first; then
// the pair with the next record number, the full write, and the holder's row in the
// recipient pool deleted once the payer has a recipient with that TIN. One transaction;
// values take the new keys only when it was stored. False (nothing stored) when
// txtPersID holds no key.
bool SaveNewEmp1095B(DBObj& db, ReturnValues& values, bool addHolder,
                     const QString& formYear = QStringLiteral("2015"));

// The saved rows as the screen receives them: box name -> stored text, and the keys
// under COMPFEDID, PERSID and ID_CLIENT. [1095B]: none when no row matched.
std::optional<QHash<QString, QString>> LoadRecord1095B(DBObj& db, const ReturnKeys& keys);
// [1095B2]: every box of lines 29-40 empty when the return has no such row.
QHash<QString, QString> LoadRecord1095B2(DBObj& db, const ReturnKeys& keys);

// The print quote passes around a 1095-B print job: the name and address columns of the
// staged copies in Print1095B turned into display form before the reports and back after
// them; the stored returns are never touched. False when the statement failed.
bool UnquotePrint1095B(DBObj& db);
bool QuotePrint1095B(DBObj& db);
