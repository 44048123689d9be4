#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-Q import: sheet "y151099Q" from row 2, columns A to Z. The five marks are
// ticked by any text, a private tuition program winning over a state one; the returns
// take the names of their distribution codes.
const ImportForm& Import1099QForm();

// The steps by their names; each is the frame's step for the 1099-Q descriptor.
ImportSheet ReadExcel1099Q(const QString& path, qint64 count);
void Copy1099QToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099QImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099QImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099Q(DBObj& db, qint64 payerKey);
QString NextImportClientID1099Q(DBObj& db, qint64 payerKey, const QString& persIdText);

// The payer's 1099-Q returns take the name of their distribution code among the codes
// of the form; a return whose code has none gets an empty name when it has no name yet.
void Fill1099QDistributionNames(DBObj& db, ImportRun& run);
