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

// The W-2G record module: the rules behind the members of frmW2G of the same names,
// each the shared record module's routine for the W-2G form, and the form's own rules.
// The print side (quoted columns, totals row) is the form's row in print staging.

// AddWagerTypeField: gives [W2G] and PrintW2G, in that order, the WagerType column of
// the schema when a table lacks it. Quiet: a table that cannot take it stays as it was.
void AddWagerTypeField(DBObj& db);

// The type-of-wager list, the empty entry first ("5 - Keno", ...).
QStringList WagerEntries();
// What a save stores of a wager entry: its first character as the code ("5"), and the
// words from its fifth character, at most 23, trimmed ("Keno"); empty for no entry.
QString WagerCode(const QString& entry);
QString WagerWords(const QString& entry);

UpdateContext ContextW2G(std::optional<qint64> navigatorPayerKey, qsizetype transactionLines = 0);

// The payer's next recipient key: its highest PERSID plus one, "1" for a payer without
// recipients; none when the query failed.
std::optional<QString> NextPersIDW2G(DBObj& db, qint64 companyId);
// Adds the new winner's PERSON row. True when the insert succeeded.
bool InsertEmpW2G(DBObj& db, const ReturnValues& values);
// The winner's next record number into values.IdClient, then the row.
bool CreateW2G(DBObj& db, ReturnValues& values);
// Record number "1", and the row when it is missing (PERSID 0 rows purged).
bool InsertW2G(DBObj& db, ReturnValues& values);
// The full write of the return, one transaction: false, with nothing stored, when the
// payer name or the winner TIN is empty or a statement failed. The date won is written
// only while it is a valid date; a save with no date won removes the return.
bool UpdateW2G(DBObj& db, const ReturnValues& values, const UpdateContext& context, bool* mainStatementRan = nullptr);
// The record side of the screen's SaveNewEmp: `addRecipient` when the winner is not on
// file yet. values take the new keys.
bool SaveNewEmpW2G(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient,
                   bool* mainStatementRan = nullptr);
// The payer's and winner's copies in the other return tables.
bool UpdateAllFormsW2G(DBObj& db, const ReturnValues& values);
// What the save writes besides the boxes: the wager words, the emptied VOID column and
// the payer's TIN in its recipients' PERSON.COMP_ID. False when a statement failed.
bool AfterCopiesW2G(DBObj& db, const ReturnValues& values);
// The winner's returns that have a Box 1 ("Transaction:  1", ...); none when the query
// failed.
std::optional<QStringList> DisplayW2GCount(DBObj& db, const ReturnValues& values,
                                           std::optional<qint64> navigatorPayerKey);
// Finished: a valid date won and Box 1 above zero, or CORRECTED.
bool FinishedW2G(const ReturnValues& values);
// The whole check before saving; none when the return may be saved.
std::optional<CheckFailure> VerifyW2GReturn(const ReturnValues& values, EinPrefixLookup& prefixes);
std::optional<CheckFailure> VerifyW2G(const ReturnValues& values, EinPrefixLookup& prefixes);
