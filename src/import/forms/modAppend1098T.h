#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1098-T import: sheet "y151098T" from row 10, columns A to Y (no second name
// line; the service provider stays empty). The student is his TIN alone, always an SSN:
// every TIN is regrouped ddd-dd-dddd and meets the student rules; a student on two rows
// is refused with both; amounts up to 9,999,999,999.99, one of boxes 1, 2, 4, 5, 6 or
// 10 required and boxes 1 and 2 not both.
const ImportForm& Import1098TForm();

// The steps by their names; each is the frame's step for the 1098-T descriptor.
ImportSheet ReadExcel1098T(const QString& path, qint64 count);
void Copy1098TToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1098TImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1098TImport(DBObj& db, ImportRun& run);
QString NextImportPersID1098T(DBObj& db, qint64 payerKey);
QString NextImportClientID1098T(DBObj& db, qint64 payerKey, const QString& studentTin);

// The student TIN rules: "Incorrect" (shorter than 11 characters, or dash 4th and longer),
// "Unformatted" (no dash 4th), "Invalid" (an SSN no one holds), or empty.
QString Tin1098TError(const QString& tin);
// The amount checks of a staged 1098-T row: "BothAmounts" when boxes 1 and 2 both hold
// text, "AmtRequired" when boxes 1, 2, 4, 5, 6 and 10 are all empty.
QStringList Check1098TAmounts(const StagedValues& row);
