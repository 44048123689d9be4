#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-R import: sheet "y151099R" from row 10, columns A to AT. Check boxes are
// ticked by "T" only; with "All SSN" every TIN is regrouped as an SSN. A row whose
// boxes 1, 2a, 2b and 7 break a rule, or with an amount too large, leaves alone, its
// last rule's code shown as its account number. The returns tick at most one of the
// two box 2b boxes.
const ImportForm& Import1099RForm();

// The steps by their names; each is the frame's step for the 1099-R descriptor.
ImportSheet ReadExcel1099R(const QString& path, qint64 count);
void Copy1099RToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099RImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099RImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099R(DBObj& db, qint64 payerKey);
QString NextImportClientID1099R(DBObj& db, qint64 payerKey, const QString& persIdText);

// The box rules of a staged 1099-R row, the codes it breaks in order ("Box1All",
// "Box1", "Box2", "Box2a", "Box7Code", "Box2Zero"); empty when it passes.
QStringList Check1099RRow(const StagedValues& row);
