#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-S import: sheet "y151099S" from row 10, columns A to X; only "T" ticks box 4.
// A row whose TIN, date of closing (box 1) or amounts (box 2 or 5 required) fail leaves
// alone, listed with every row of its TIN; "APPLIED FOR" rows are not checked.
const ImportForm& Import1099SForm();

// The steps by their names; each is the frame's step for the 1099-S descriptor.
ImportSheet ReadExcel1099S(const QString& path, qint64 count);
void Copy1099SToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099SImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099SImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099S(DBObj& db, qint64 payerKey);
QString NextImportClientID1099S(DBObj& db, qint64 payerKey, const QString& persIdText);

// The own checks of a staged 1099-S row, each that fails: "NoDate" (box 1 empty or no
// date), "WrongDate" (box 1 ends in a year after 2015), "AmtNeeded" (boxes 2 and 5 empty).
QStringList Check1099SRow(const StagedValues& row);
