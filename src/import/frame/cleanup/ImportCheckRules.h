#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "ImportForm.h"

class EinPrefixLookup;

// The rules the clean-up's checks and the forms' own checks share: the TIN rules with
// their messages, the warnings of one TIN's staged rows, and the date tests.

// The TIN rules of a staged TIN not "APPLIED FOR": "TIN not in proper format",
// "Incorrect TIN", "Invalid TIN", or empty when it passes (TinKind::fault).
QString ImportTinError(const QString& tin, EinPrefixLookup& prefixes);
// The TIN rules of a form that takes an SSN only: "Incorrect TIN" (shorter or longer
// than ddd-dd-dddd), "TIN not in proper format" (no dash in fourth place), "Invalid
// TIN", or empty when it passes (TinKind::ssnFault).
QString ImportSsnTinError(const QString& tin);
// The TIN rules of a form that takes an SSN alone and says so: "SSN not in proper
// format" (no dash in fourth place, "APPLIED FOR" and an EIN included), "Incorrect SSN"
// (a dash fourth but not 11 characters), "Invalid SSN" (a number no one holds), or
// empty when it passes (TinKind::ssnLayoutFault).
QString ImportSsnLayoutError(const QString& tin);

// Makes a form's recipient an SSN alone, refused with these rules ("APPLIED FOR"
// included), his TIN on several of the payer's rows refused as "Duplicate TIN" before
// any other check, the payer's earlier error rows of the form cleared first, and
// recipients and return numbers kept by TIN.
void ImportSsnOnlyRecipient(ImportForm& form);

// The warnings of one TIN's staged rows (fields FIRSTNAME, LASTNAME and, with
// `secondNames`, NAME2), each later row judged against the TIN's first row: "Duplicate
// TIN" when it has more than one, then for each row whose first and last name differ
// (case aside) "Same TIN with different First and Last Name", else, with `secondNames`,
// "Same TIN with different Second Name" for each whose second name does.
QStringList ImportTinNameWarnings(const QList<StagedValues>& rows, bool secondNames);
// The same without the second names.
QStringList ImportTinAndNameWarnings(const QList<StagedValues>& rows);
// The same with them.
QStringList ImportTinNamesAndSecondNameWarnings(const QList<StagedValues>& rows);
// Whether a TIN warning is a finding of the name checks, which come after the TIN rules
// (a repeat's comes before them).
bool ImportIsNameWarning(const QString& message);
// A TIN warning that gives `message` for a TIN on more than one staged row.
std::function<QStringList(const QList<StagedValues>&)> ImportDuplicateWarning(const QString& message);

// The date test of a staged date: `noDate` when it is blank or reads as no date
// (month/day/year with slashes or dashes, or year-month-day: DateKind::separatedDate),
// `wrongDate` when it ends in a year after 2015 (DateKind::endsAfterYear), else empty.
// A text that fails both gets `wrongDate`.
QString ImportDateCode(const QString& text, const QString& noDate, const QString& wrongDate);
// Both date tests on their own: `noDate` when the text is blank or reads as no date,
// and `wrongDate` as well when it is not blank and ends in a year after 2015.
QStringList ImportDateCodes(const QString& text, const QString& noDate, const QString& wrongDate);
// Where a form's own check is a date's (ImportDateCodes with these codes), its two
// findings are recorded under "Record No Date" and "Record Wrong Date".
void ImportDateFindingLabels(ImportForm& form, const QString& noDate, const QString& wrongDate);

// What the record of a finding is logged under: the form's own label for it; else
// "Record Wrong TIN/Name" for its name check's and "Record Wrong TIN" for any other.
QString ImportRecordLabel(const ImportForm& form, const QString& code);
