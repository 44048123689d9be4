#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1098-E import: sheet "y151098E" from row 2, columns A to N (no second name line,
// no foreign address). The borrower is his TIN alone, always an SSN: every TIN is
// regrouped ddd-dd-dddd and meets the TIN rules ("APPLIED FOR" is refused); a TIN on
// several rows or under several names is only listed; the payer's earlier 1098-E error
// rows leave the list first. No e-file log row.
const ImportForm& Import1098EForm();

// The steps by their names; each is the frame's step for the 1098-E descriptor.
ImportSheet ReadExcel1098E(const QString& path, qint64 count);
void Copy1098EToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1098EImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1098EImport(DBObj& db, ImportRun& run);
QString NextImportPersID1098E(DBObj& db, qint64 payerKey);
QString NextImportClientID1098E(DBObj& db, qint64 payerKey, const QString& borrowerTin);
