#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-A import: sheet "y151099A", exactly the count of records from row 2, columns
// A to W. Box 5 is ticked by any text; a row without a date in box 1, or with a year
// after 2015 there, leaves alone. No e-file log row is written.
const ImportForm& Import1099AForm();

// The steps by their names; each is the frame's step for the 1099-A descriptor.
ImportSheet ReadExcel1099A(const QString& path, qint64 count);
void Copy1099AToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099AImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099AImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099A(DBObj& db, qint64 payerKey);
QString NextImportClientID1099A(DBObj& db, qint64 payerKey, const QString& persIdText);

// The row check of a staged 1099-A row: "No Date" or "Wrong Date" for box 1 (the
// latter when both hold), else empty.
QString Check1099ARow(const StagedValues& row);
