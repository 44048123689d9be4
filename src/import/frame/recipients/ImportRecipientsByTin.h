#pragma once

#include <QtGlobal>

class DBObj;
struct ImportForm;
struct ImportRun;

// The new recipients of a form whose recipient is its TIN alone, written by set
// statements: for each staged TIN of the payer that no recipient of the payer holds, the
// first staged row of the TIN gives names, TIN, city line fields, telephone and address
// lines (the first trimmed); keys run on from the payer's highest one in TIN order (in
// the order of those first rows where the form says so); each
// has its name list (ImportNameList), its TIN kind (0 for a 10-character TIN or "APPLIED
// FOR", -1 else), the form's flag, an empty control number and its country: without a
// staged one (or coded "US") "US" and "UNITED STATES", as the start-up would store it,
// else the staged code with an empty name (what the save step would give it). A staged null is written as the empty text. Runs
// once the staged names and address lines are in their recipients' forms; a failure is
// ImportFailure "Save to PERSON table".
void InsertImportRecipientsByTin(DBObj& db, const ImportRun& run, const ImportForm& form);
