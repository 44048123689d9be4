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

// The W-2G record module: the rules behind the members of frmW2G of the same names, each
// the shared record module's routine for the W-2G form, and the form's own steps. The
// W-2G has no VOID box, no account number, no e-file log and no 1096 rebuild of its own.

// The context of a W-2G update: its propagation, no summary rebuild.
UpdateContext ContextW2G(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// Adds the new winner's PERSON row. True when the insert succeeded.
bool InsertEmpW2G(DBObj& db, const ReturnValues& values);
// The winner's next record number into values.IdClient, then the row.
bool CreateW2G(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing.
bool InsertW2G(DBObj& db, ReturnValues& values);
// The full write of the return, one transaction: false, with nothing stored, when the
// payer name or the winner TIN is empty or a statement failed. The wager's code goes to
// Box3 and its words to WagerType; the date won is written only while it is a valid
// date, and a save without one removes the return.
bool UpdateW2G(DBObj& db, const ReturnValues& values, const UpdateContext& context,
               bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the winner is not on
// file yet. values take the new keys.
bool SaveNewEmpW2G(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                   bool* mainStatementRan = nullptr);
// The payer's and winner's copies in the other return tables.
bool UpdateAllFormsW2G(DBObj& db, const ReturnValues& values);
// The winner's returns that have gross winnings ("Transaction:  1", ...); none when the
// query failed.
std::optional<QStringList> DisplayW2GCount(DBObj& db, const ReturnValues& values,
                                           std::optional<qint64> navigatorPayerKey);
// Finished: a valid date won and gross winnings above zero, or the return is corrected.
bool FinishedW2G(const ReturnValues& values);
// Empties the VOID mark of every W-2G (the form has no VOID box); rows already empty are
// left alone. False when the statement failed.
bool EmptyVoidMarksW2G(DBObj& db, const ReturnValues& values);
// The payer's TIN (COMPANY.E_SSN, when it has one) into COMP_ID of this payer's
// recipients only. False when the statement failed.
bool CopyPayerTinToRecipientsW2G(DBObj& db, const ReturnValues& values);
// The check before saving: the winner TIN as an SSN, the winner block, gross winnings
// (or state winnings, or the corrected mark), the date won with gross winnings, and the
// Box 13 pair. None when the return may be saved.
std::optional<CheckFailure> VerifyW2G(const ReturnValues& values, EinPrefixLookup& prefixes);
