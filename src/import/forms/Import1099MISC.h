#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-MISC import: its workbook (sheet "y151099MISC", returns from row 10, columns
// A to AN, no boxes 11 and 12), its staging table y151099MISC and how a staged row becomes
// a [1099MISC] return.
// Its clean-up checks the TINs only.
const ImportForm& Import1099MISCForm();

// The steps by their names; each is the frame's step for the 1099-MISC descriptor.
ImportSheet ReadExcel1099MISC(const QString& path, qint64 count);
void Copy1099MISCToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099MISCImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099MISCImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099MISC(DBObj& db, qint64 payerKey);
QString NextImportClientID1099MISC(DBObj& db, qint64 payerKey, const QString& persIdText);
