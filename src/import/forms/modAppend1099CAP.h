#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-CAP import: sheet "y151099CAP" from row 2, columns A to U (no second name
// line); the shareholder is his TIN alone; a TIN that is no number is refused, not taken as "APPLIED FOR"; a shareholder
// whose box 1 holds no date, or a year after 2015, leaves with all his rows.
const ImportForm& Import1099CAPForm();

// The steps by their names; each is the frame's step for the 1099-CAP descriptor.
ImportSheet ReadExcel1099CAP(const QString& path, qint64 count);
void Copy1099CAPToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099CAPImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099CAPImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099CAP(DBObj& db, qint64 payerKey);
QString NextImportClientID1099CAP(DBObj& db, qint64 payerKey, const QString& persIdText);

// The warnings of one TIN's staged 1099-CAP rows: "Duplicate TIN" when it has more than
// one, "Same TIN with different First and Last Name" when a row's first and last name
// differ from its first row's (case aside).
QStringList Warn1099CAPTin(const QList<StagedValues>& rows);
// The own check of a staged 1099-CAP row: "No Date" or "Incorrect Date" for box 1.
QStringList Check1099CAPDate(const StagedValues& row);
