#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-DIV import: its workbook (sheet "y151099DIV", returns from row 10, columns A
// to AM), its staging table y151099DIV, its own checks (box 1b without box 1a, boxes
// 2b + 2c + 2d above box 2a) and how a staged row becomes a [1099DIV] return.
const ImportForm& Import1099DIVForm();

// The steps by their names; each is the frame's step for the 1099-DIV descriptor.
ImportSheet ReadExcel1099DIV(const QString& path, qint64 count);
void Copy1099DIVToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099DIVImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099DIVImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099DIV(DBObj& db, qint64 payerKey);
QString NextImportClientID1099DIV(DBObj& db, qint64 payerKey, const QString& persIdText);

// The own checks of a staged 1099-DIV row: "NeedBox1A" when box 1b holds an amount and
// box 1a is empty; "NotEqual" when box 2a is less than boxes 2b + 2c + 2d.
QStringList Check1099DIVBoxes(const StagedValues& row);
