#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 1099-B import: sheet "y151099B" from row 10, columns A to AS. Check boxes are
// ticked by "T" only; the dates of boxes 1b and 1c are kept mm/dd/yyyy; the federal
// amounts go up to 9,999,999,999.99. A row whose dates or boxes 8 to 11 are wrong, or
// with an amount too large, leaves alone (listed for every row of its TIN). The
// returns tick at most one box of each of boxes 2 and 6 and carry the Form 8949
// wording of their code.
const ImportForm& Import1099BForm();

// The steps by their names; each is the frame's step for the 1099-B descriptor.
ImportSheet ReadExcel1099B(const QString& path, qint64 count);
void Copy1099BToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp1099BImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append1099BImport(DBObj& db, ImportRun& run);
QString NextImportPersID1099B(DBObj& db, qint64 payerKey);
QString NextImportClientID1099B(DBObj& db, qint64 payerKey, const QString& persIdText);

// The checks of a staged 1099-B row: the codes of the dates of boxes 1b and 1c
// ("NoDateB", "WrongDateB", "NoDateC", "WrongDateC", "DateSmallC"), "Box8-11Used" and
// "NotEqual", in that order; empty when it passes.
QStringList Check1099BRow(const StagedValues& row);

// The payer's 1099-B returns take the three lines of Form 8949 wording their code (A,
// B, D or E) gives; returns of other codes keep theirs.
void Fill1099BForm8949Wording(DBObj& db, ImportRun& run);
