#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
struct ImportRun;

// The transmittals an import rebuilds. Failures are ImportFailure.

// Build1096FromImport: the payer's [1096] rows of the form type (whatever their filing
// method) follow its finished returns of that type, e-filed, paper and void alike: one
// summary per payer (name and city line the greatest among the returns), updated when
// rows exist, created when none does (no filing method), deleted when no finished
// return is left. Temp1096 is empty before and after. `tableName` is the 1096 rule's
// key ("1099DIV", "1099MSA").
void Build1096FromImport(DBObj& db, ImportRun& run, const QString& tableName);

// BuildW3FromImport: the payer's W3 rows (whatever their filing method) follow its
// completed W-2s: totals of every completed W-2 with box 12 deferred compensation and
// code CC (HIRE_WAGE) over completed W-2s only, updated, created (no filing method) or
// deleted; then SetW3PayerBoxes. TempW3 keeps the totals.
void BuildW3FromImport(DBObj& db, ImportRun& run);

// The kind-of-payer and kind-of-employer boxes of the payer's W3 rows from its
// COMPANY.TYPE and COMPANY.KIND, by exact text.
void SetW3PayerBoxes(DBObj& db, qint64 payerKey);
