#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-SA import (form code "1099SA", tables y151099MSA and [1099MSA]): sheet
// "y151099SA" from row 2, columns A to W. A TIN must be an SSN; of the three box 5
// marks, each ticked by any text, the first given stays; box 3 is a code.
const ImportForm& Import1099MSAForm();

// The steps by their names; each is the frame's step for the 1099-SA descriptor.
ImportSheet ReadExcel1099MSA(const QString& path, qint64 count);
void Copy1099MSAToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099MSAImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099MSAImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099MSA(DBObj& db, qint64 payerKey);
QString NextImportClientID1099MSA(DBObj& db, qint64 payerKey, const QString& persIdText);
