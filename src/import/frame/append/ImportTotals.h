#pragma once

#include <QString>
#include <QtGlobal>

class DBObj;
struct ImportRun;

// The transmittals an import rebuilds. Failures are ImportFailure.

// Build1096FromImport: the payer's [1096] rows of the form type, one per filing method,
// kept in step with its finished, not void returns of that method as the 1096 rebuild
// keeps them (a row stored without a filing method is the paper row): updated when the
// row exists, created when none does, deleted when no such return is left. What it
// writes ("Create 1096 info") stays on the main window's progress panel. Temp1096 is
// empty before and after. `tableName` is the 1096 rule's key ("1099DIV", "1099MSA").
void Build1096FromImport(DBObj& db, ImportRun& run, const QString& tableName);

// BuildW3FromImport: the payer's W3 rows, one per filing method, kept in step with its
// completed W-2s of that method as the e-file screen's W-3 builders keep them (a row
// stored without a filing method is the paper row); the paper row then takes the box 12
// code CC total of the completed paper W-2s (HIRE_WAGE), and SetW3PayerBoxes. What it
// writes stays on the main window's progress panel. TempW3 keeps the paper totals.
void BuildW3FromImport(DBObj& db, ImportRun& run);

// The kind-of-payer and kind-of-employer boxes of the payer's W3 rows from its
// COMPANY.TYPE and COMPANY.KIND, by exact text.
void SetW3PayerBoxes(DBObj& db, qint64 payerKey);
