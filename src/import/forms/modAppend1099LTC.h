#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-LTC import: sheet "y151099LTC" from row 2, columns A to AC; a row without
// an insured's SSN of eleven characters, or without a date certified up to 2015, leaves
// alone.
const ImportForm& Import1099LTCForm();

// The steps by their names; each is the frame's step for the 1099-LTC descriptor.
ImportSheet ReadExcel1099LTC(const QString& path, qint64 count);
void Copy1099LTCToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099LTCImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099LTCImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099LTC(DBObj& db, qint64 payerKey);
QString NextImportClientID1099LTC(DBObj& db, qint64 payerKey, const QString& persIdText);

// The row checks of a staged 1099-LTC row: "No SSN" or "Wrong SSN" for the insured's
// number, else "No Date" or "Wrong Date" for the date certified; empty when it passes.
QString Check1099LTCRow(const StagedValues& row);
