#pragma once

class DBObj;
struct ImportForm;
struct ImportRun;

// The new recipients of a form whose recipient is its TIN alone, written by one
// statement: for each staged TIN of the payer that no recipient of the payer holds, the
// first staged row of the TIN gives names, TIN, city line fields, telephone and address
// lines; keys run on from the payer's highest one in TIN order; each has its name list
// (ImportNameList), its TIN kind (0 for a 10-character TIN or "APPLIED FOR", -1 else),
// the form's flag, an empty control number and an empty country name. What the
// row-by-row insert of AppendImportRecipients stores, without a round trip per row.
// Runs once the staged names and address lines are in their recipients' forms; a
// failure is ImportFailure "Save to PERSON table".
void InsertImportRecipientsByTin(DBObj& db, const ImportRun& run, const ImportForm& form);
