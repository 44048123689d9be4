#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-OID import: sheet "y151099OID" from row 2, columns A to AH. The FATCA and
// second-TIN-notice boxes are ticked by any text; box 6 is kept as typed.
const ImportForm& Import1099OIDForm();

// The steps by their names; each is the frame's step for the 1099-OID descriptor.
ImportSheet ReadExcel1099OID(const QString& path, qint64 count);
void Copy1099OIDToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099OIDImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099OIDImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099OID(DBObj& db, qint64 payerKey);
QString NextImportClientID1099OID(DBObj& db, qint64 payerKey, const QString& persIdText);
