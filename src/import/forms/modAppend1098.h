#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1098 import: sheet "y151098" from row 10, columns A to V; middle initial, first
// address line, city and state in capitals; an amount too long as the sheet shows it
// (its commas counted) stays as written and is refused: in box 1 with every row of its
// borrower, in boxes 2 to 4 alone; one of boxes 1 to 3 required. Borrowers on file take
// the address of a row with their TIN and names.
const ImportForm& Import1098Form();

// The steps by their names; each is the frame's step for the 1098 descriptor.
ImportSheet ReadExcel1098(const QString& path, qint64 count);
void Copy1098ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1098Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1098Import(DBObj& db, ImportRun& run);
QString NextImportPersID1098(DBObj& db, qint64 payerKey);
QString NextImportClientID1098(DBObj& db, qint64 payerKey, const QString& persIdText);

// The amount check of a staged 1098 row: "MissingAmount" when boxes 1, 2 and 3 are all
// empty (box 4 alone is not enough).
QStringList Check1098Amounts(const StagedValues& row);
