#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "ImportForm.h"

class DBObj;
struct ImportRun;

// Checks and stand-ins of the frame that only some forms take.

// The TIN rules of a form that takes an SSN alone and says so: "SSN not in proper
// format" (no dash in fourth place, "APPLIED FOR" and an EIN included), "Incorrect SSN"
// (a dash fourth but not 11 characters), "Invalid SSN" (a number no one holds), or
// empty when it passes.
QString ImportSsnLayoutError(const QString& tin);

// Makes a form's recipient an SSN alone, refused with these rules ("APPLIED FOR"
// included), his TIN on several of the payer's rows refused as "Duplicate TIN" before
// any other check, the payer's earlier error rows of the form cleared first, and
// recipients and return numbers kept by TIN.
void ImportSsnOnlyRecipient(ImportForm& form);

// The warnings of one TIN's staged rows (fields FIRSTNAME, LASTNAME and NAME2), each
// row judged against the TIN's first row: "Duplicate TIN" when it has more than one,
// "Same TIN with different First and Last Name" when a row's first and last name differ
// (case aside), else "Same TIN with different Second Name" when its second names do:
// one message for each such row.
QStringList ImportTinNamesAndSecondNameWarnings(const QList<StagedValues>& rows);

// A staged date text as the return's date column stores it (yyyy-mm-dd); null when the
// text reads as no date.
QVariant ImportStoredDate(const QString& text);

// The form's stand-ins: the payer's staged rows whose field is empty take its text.
void StageImportPlaceholders(DBObj& db, const ImportRun& run, const ImportForm& form);
// The return columns that hold a stand-in, as their column stores it, go back to no
// value: on every return of the form, since only an import writes the stand-in.
void ClearImportPlaceholders(DBObj& db, const ImportForm& form);
