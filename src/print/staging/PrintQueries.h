#pragma once

#include <QString>

class DBObj;

// The saved print queries the form layouts read ("TempPrint99MISC" over "Print99MISC")
// and the sort order the print screen chose for them.

// The print screen's sort chooser and sort text after a command has built the sort.
struct PrintSort {
    QString chooserText;   // "Select Sort Option" becomes "TIN"
    QString sortText;      // "ORDER BY [Print99MISC].R_SSN, [Print99MISC].ID_CLIENT " or empty
};

// The sort text for the form key and the chooser's text. The chooser's prompt becomes
// "TIN" for every key; the transmittals (W3, W3C, 1096, 1094B, 1094C) keep
// `currentSortText`. A key without a print table names its own table.
PrintSort BuildPrintSort(const QString& formKey, const QString& chooserText, const QString& currentSortText);

// Makes the staged print table of the form key printable and rebuilds its saved query
// over it in the given sort: every double quote of the columns its returns store in the
// stored form of text becomes an apostrophe (of every column for a form the print forms
// do not list, the 1095s), then "Temp" + the print table is created as "SELECT * FROM"
// the table and the sort.
// The 1095 forms also rebuild the unordered query of their continuation table. An empty
// print table changes nothing: the old query stays. One unit of work: false, with
// nothing changed, when a statement failed (logged under its label) or the key names no
// print table.
bool RebuildPrintQuery(DBObj& db, const QString& formKey, const QString& sortText);

// The first step of the rebuild alone, in one statement: every double quote of those
// columns of the form key's print table becomes an apostrophe. For the jobs of one
// command after the first, whose saved query stands over the same table.
bool MakePrintTablePrintable(DBObj& db, const QString& formKey);

// The same, one per form type.
bool RebuildPrintQueryW2(DBObj& db, const QString& sortText);
bool RebuildPrintQueryW2C(DBObj& db, const QString& sortText);
bool RebuildPrintQueryW2G(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1095B(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1095C(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1098(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1098E(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1098T(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099A(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099B(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099C(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099CAP(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099DIV(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099G(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099INT(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099LTC(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099MISC(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099MSA(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099OID(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099PATR(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099Q(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099R(DBObj& db, const QString& sortText);
bool RebuildPrintQuery1099S(DBObj& db, const QString& sortText);
bool RebuildPrintQuery3921(DBObj& db, const QString& sortText);
bool RebuildPrintQuery3922(DBObj& db, const QString& sortText);
bool RebuildPrintQuery5498(DBObj& db, const QString& sortText);
bool RebuildPrintQuery5498ESA(DBObj& db, const QString& sortText);
bool RebuildPrintQuery5498MSA(DBObj& db, const QString& sortText);
