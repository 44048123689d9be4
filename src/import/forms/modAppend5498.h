#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 5498 import: sheet "y155498" from row 2, columns A to AM. A TIN that is no number
// is imported as "APPLIED FOR"; the others meet the six TIN rules and a TIN they refuse
// takes out every row of it. An empty RMD date (box 12a) is staged as 11/11/1111 and
// stored as no date; one that reads as no date takes out its row. Recipients are their
// TIN and names, returns numbered per recipient key. No e-file log row.
const ImportForm& Import5498Form();

// The steps by their names; each is the frame's step for the 5498 descriptor.
ImportSheet ReadExcel5498(const QString& path, qint64 count);
void Copy5498ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp5498Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append5498Import(DBObj& db, ImportRun& run);
QString NextImportPersID5498(DBObj& db, qint64 payerKey);
QString NextImportClientID5498(DBObj& db, qint64 payerKey, const QString& persIdText);

// The row check of a staged 5498 row (field BOX12A): "RmdDate" when the RMD date reads
// as no date, else empty.
QString Check5498RmdDate(const StagedValues& row);
