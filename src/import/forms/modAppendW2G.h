#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The W-2G import: sheet "y15W2G" from row 2, columns A to AE; the winner's TIN is box
// 9. A TIN on several rows is listed and imported; a TIN that fails the TIN rules, is
// named two ways, or has a row whose date won (box 2) is missing, no date or after 2015
// leaves with every row of it. Every error row of a TIN reads the message of the last
// check that finds it, its "Duplicate SSN" rows included.
const ImportForm& ImportW2GForm();

// The steps by their names; each is the frame's step for the W-2G descriptor.
ImportSheet ReadExcelW2G(const QString& path, qint64 count);
void CopyW2GToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUpW2GImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void AppendW2GImport(DBObj& db, ImportRun& run);
QString NextImportPersIDW2G(DBObj& db, qint64 payerKey);
QString NextImportClientIDW2G(DBObj& db, qint64 payerKey, const QString& winnerTin);

// The date test of a staged W-2G row (box 2): "No Date", "Incorrect Date", both or none.
QStringList CheckW2GDateWon(const StagedValues& row);
