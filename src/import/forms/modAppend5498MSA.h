#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 5498-SA import: sheet "y155498SA" from row 2, columns A to W (no second name line).
// The holder is his TIN alone and must be an SSN ("APPLIED FOR" and an EIN are refused
// as not in proper format); a TIN on several of the payer's rows is refused with all of
// them before any other check. The payer's earlier 5498-SA error rows leave the list first.
// Returns are numbered per recipient key: a return's key is its recipient's key and its
// number, and the older returns of a TIN are first moved to the TIN's lowest recipient
// key, so that key's numbers run over every return of the TIN. No e-file log row.
const ImportForm& Import5498MSAForm();

// The steps by their names; each is the frame's step for the 5498-SA descriptor.
ImportSheet ReadExcel5498MSA(const QString& path, qint64 count);
void Copy5498MSAToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp5498MSAImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append5498MSAImport(DBObj& db, ImportRun& run);
QString NextImportPersID5498MSA(DBObj& db, qint64 payerKey);
QString NextImportClientID5498MSA(DBObj& db, qint64 payerKey, const QString& tin);
