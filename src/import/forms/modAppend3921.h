#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 3921 import: sheet "y153921" from row 2, columns A to V (no foreign address).
// With "All SSN" every TIN is regrouped ddd-dd-dddd; the TINs meet the six TIN rules
// ("APPLIED FOR" included). A TIN on several rows, under several names or several
// second names is only listed; a grant date (box 1) that is missing, no date or after
// 2015 takes out every row of its TIN. Every error row of a TIN reads the message of
// the last check that finds it. The payer's earlier 3921 error rows leave the
// list first. The employee is his TIN alone. Returns are numbered per recipient key: a
// return's key is its recipient's key and its number, and the older returns of a TIN are
// first moved to the TIN's lowest recipient key, so that key's numbers run over every
// return of the TIN. No e-file log row.
const ImportForm& Import3921Form();

// The steps by their names; each is the frame's step for the 3921 descriptor.
ImportSheet ReadExcel3921(const QString& path, qint64 count);
void Copy3921ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp3921Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append3921Import(DBObj& db, ImportRun& run);
QString NextImportPersID3921(DBObj& db, qint64 payerKey);
QString NextImportClientID3921(DBObj& db, qint64 payerKey, const QString& tin);

// The date checks of a staged 3921 row (field BOX1, the grant date): "No Date" when it
// is empty or reads as no date, "Incorrect Date" when it ends in a year after 2015 (the
// number its last four characters begin with); both can hold.
QStringList Check3921GrantDate(const StagedValues& row);
