#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class DBObj;
class ImportErrorPass;
struct ImportRun;

// The checks of the 1095-B import's covered individuals (Part IV lines 23 to 28) and
// the fill of its employer and issuer columns by the origin of the policy. The
// covered-line checks serve the 1095-C's lines 17 to 22 as well.

// The findings of pass 1 of a covered line (name, SSN, date of birth as staged): each
// code with the description its record is logged under.
QList<QPair<QString, QString>> CoveredLineCodes(const QString& name, const QString& ssn, const QString& dob);
// Pass 2 of a covered line: "InvalidMonth" when the line names someone and has its
// all-12-months mark and a month mark, or neither; else empty. `marks` holds the
// all-12-months mark, then the twelve month marks.
QString CoveredMonthsCode(const QString& name, const QString& ssn, const QString& dob, const QStringList& marks);
// Both passes over the covered line `line` ("PART4_" 23) of every staged row, each
// code listed with its line's message. Staged rows are not changed.
void CheckCoveredLine(ImportErrorPass& errors, const QString& prefix, int line);

void Check1095BLine23(ImportErrorPass& errors);
void Check1095BLine24(ImportErrorPass& errors);
void Check1095BLine25(ImportErrorPass& errors);
void Check1095BLine26(ImportErrorPass& errors);
void Check1095BLine27(ImportErrorPass& errors);
void Check1095BLine28(ImportErrorPass& errors);

// The employer block (A without an employer name, or E, which empties it) and the
// issuer block (A, B, C, D, F, or E without an issuer name) of the staged rows filled
// from the payer's COMPANY row, by the upper-cased origin code; other codes leave the
// row as staged.
void FillOrigin1095B(DBObj& db, const ImportRun& run);
