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

// The W-2C import: sheet "y15W2C" from row 2, columns A to CK, each row staged with the
// year of the screen's year box. Every non-empty mark ticks its box and every amount,
// 0 included, is shaped. A corrected SSN on several rows is listed and imported; one
// that fails the employee SSN rules or is named two ways leaves with every row of it.
// No account numbers, e-file log or transmittal follow; replacing the payer's W-2Cs
// removes its W-3C rows.
const ImportForm& ImportW2CForm();

// The steps by their names; each is the frame's step for the W-2C descriptor.
ImportSheet ReadExcelW2C(const QString& path, qint64 count);
void CopyW2CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUpW2CImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void AppendW2CImport(DBObj& db, ImportRun& run);
QString NextImportPersIDW2C(DBObj& db, qint64 payerKey);
QString NextImportClientIDW2C(DBObj& db, qint64 payerKey, const QString& employeeSsn);

// Replacing the payer's W-2Cs removes its W-3C rows as well, which no import rebuilds.
void ReplaceW2CTransmittal(DBObj& db, ImportRun& run);
// The corrected SSN rules: "SSN not in proper format" (no dash fourth), "Incorrect SSN"
// (not 11 characters), "Invalid SSN" (an SSN no employee holds), or empty.
QString TinW2CError(const QString& ssn);
