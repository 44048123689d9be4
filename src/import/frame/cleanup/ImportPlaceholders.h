#pragma once

class DBObj;
struct ImportForm;
struct ImportRun;

// The stand-ins of a form's empty staged values (ImportPlaceholder).

// The form's stand-ins: the payer's staged rows whose field is empty take its text.
void StageImportPlaceholders(DBObj& db, const ImportRun& run, const ImportForm& form);
// The return columns that hold a stand-in, as their column stores it, go back to no
// value: on every return of the form, since only an import writes the stand-in.
void ClearImportPlaceholders(DBObj& db, const ImportForm& form);
