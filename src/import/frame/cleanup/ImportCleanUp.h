#pragma once

#include <QString>
#include <QStringList>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportForm;
struct ImportRun;

// The clean-up and checks of an import's staged rows, the same for every form: nulls,
// zero amounts and flags, rows without a TIN dropped, amounts, telephones and TINs
// brought into their stored forms, the TIN rules and the form's own checks, the error
// list, the rejected rows dropped and the three counts. It touches only the payer's
// staged rows and the error-list rows this run writes. Failures are ImportFailure.
void CleanUpImport(DBObj& db, ImportRun& run, const ImportForm& form, EinPrefixLookup& prefixes);
