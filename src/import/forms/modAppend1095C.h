#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "HealthImport.h"
#include "ImportForm.h"

class DBObj;
class ImportErrorPass;
struct ImportRun;
struct ImportSheet;

// The 1095-C import: sheet "y151095C" from row 10, columns A to EQ (the employee, the
// full-time mark and plan start month, the Part II lines 14 to 16, the self-insured
// mark and covered-individual lines 17 to 22). The clean-up lays out TINs, dates, the
// month start and the amounts, empties the marks of lines that name nobody, runs the
// 1095-C checks and rejects wrong TINs. Each staged row becomes a finished return with
// its continuation row, the payer's block on every return of the payer.
const ImportForm& Import1095CForm();
const HealthAppendForm& Append1095CForm();

// The steps by their names.
ImportSheet ReadExcel1095C(const QString& path, qint64 count);
void Copy1095CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1095CImport(DBObj& db, ImportRun& run);
void Append1095CImport(DBObj& db, ImportRun& run);
QString NextPersID1095C(DBObj& db, qint64 payerKey);
QString NextClientID1095C(DBObj& db, qint64 payerKey, qint64 persId);
QString NextClientID1095C2(DBObj& db, qint64 payerKey, qint64 persId);

// The stored forms the clean-up gives a month start ("0#": 1 -> "01") and a line 15
// amount ("####.00": 0.5 -> ".50", 1250 -> "1250.00"); a text that reads as no number
// stays as it is, an empty one empty.
QString MonthStart1095C(const QString& value);
QString Amount1095C(const QString& value);
// Covered lines 17 to 22 of a staged row that has a TIN and names nobody on a line
// (name, SSN and date of birth empty) lose that line's marks.
void NormalizeCoveredLines1095C(DBObj& db);
// The TIN code of a staged 1095-C TIN: "Incorrect", "Invalid" or empty.
QString Tin1095CError(const QString& tin);
