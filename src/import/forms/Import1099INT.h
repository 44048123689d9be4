#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-INT import: its workbook (sheet "y151099INT", returns from row 10, columns A
// to AL, no box 12), its staging table y151099INT and how a staged row becomes a
// [1099INT] return.
// Its clean-up checks the TINs only.
const ImportForm& Import1099INTForm();

// The steps by their names; each is the frame's step for the 1099-INT descriptor.
ImportSheet ReadExcel1099INT(const QString& path, qint64 count);
void Copy1099INTToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099INTImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099INTImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099INT(DBObj& db, qint64 payerKey);
QString NextImportClientID1099INT(DBObj& db, qint64 payerKey, const QString& persIdText);
