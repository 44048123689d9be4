#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-C import: sheet "y151099C" from row 10, columns A to W; boxes 2, 3 and 7 up
// to 9,999,999,999.99 (a larger amount rejects its debtor's rows); a row without a date
// in box 1, with a year after 2015 there, or with box 3 above box 2 leaves alone.
const ImportForm& Import1099CForm();

// The steps by their names; each is the frame's step for the 1099-C descriptor.
ImportSheet ReadExcel1099C(const QString& path, qint64 count);
void Copy1099CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099CImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099CImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099C(DBObj& db, qint64 payerKey);
QString NextImportClientID1099C(DBObj& db, qint64 payerKey, const QString& persIdText);

// The row checks of a staged 1099-C row: "No Date" or "Wrong Date" for box 1, else
// "Too Large" when box 3 is above box 2; empty when it passes.
QString Check1099CRow(const StagedValues& row);
