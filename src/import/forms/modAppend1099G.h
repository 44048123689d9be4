#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-G import: sheet "y151099G" from row 2, columns A to AE; a row whose box 3
// names a tax year after 2015 leaves alone ("Wrong Year").
const ImportForm& Import1099GForm();

// The steps by their names; each is the frame's step for the 1099-G descriptor.
ImportSheet ReadExcel1099G(const QString& path, qint64 count);
void Copy1099GToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099GImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099GImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099G(DBObj& db, qint64 payerKey);
QString NextImportClientID1099G(DBObj& db, qint64 payerKey, const QString& persIdText);

// The row check of a staged 1099-G row: "Wrong Year" when box 3 begins with a number
// above 2015; empty when it passes.
QString Check1099GRow(const StagedValues& row);
