#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-PATR import: sheet "y151099PATR" from row 2, columns A to AB; the second-TIN
// notice box is ticked by any text.
const ImportForm& Import1099PATRForm();

// The steps by their names; each is the frame's step for the 1099-PATR descriptor.
ImportSheet ReadExcel1099PATR(const QString& path, qint64 count);
void Copy1099PATRToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099PATRImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099PATRImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099PATR(DBObj& db, qint64 payerKey);
QString NextImportClientID1099PATR(DBObj& db, qint64 payerKey, const QString& persIdText);
