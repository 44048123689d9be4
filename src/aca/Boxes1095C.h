#pragma once

#include <QString>
#include <QStringList>

#include "BoxTable.h"
#include "CoveredRows.h"

// The boxes of the 1095-C entry screen. A 1095-C is stored as two rows on the same
// keys: [1095C] holds the marks, Part I, Part II, the self-insured mark and covered
// lines 17-22; [1095C2] holds covered lines 23-34.
//
// A covered-individual cell travels under its line's name and its index, "txt17(3)",
// and is bound to the line's column: PART3_17D.

// [1095C]: the VOID and CORRECTED marks, Part I, the plan start month, the Part II grid
// (lines 14, 15 and 16), the self-insured mark and lines 17-22; then the screen's work
// boxes (txtIndex, txtTransIndex, txt_Address2, txtEmployerName2).
const BoxTable& Boxes1095C();
// [1095C2]: lines 23-34.
const BoxTable& Boxes1095C2();

// The thirteen Part II columns: the control suffixes All, Jan, ..., June, July, Aug,
// Sept, ... Dec and the column suffixes ALL, JAN, ..., JUNE, JULY, AUG, SEPT, ... DEC.
const QStringList& OfferControlSuffixes();
const QStringList& OfferColumnSuffixes();
// The twelve month column suffixes of a covered line (JAN ... DEC).
const QStringList& CoveredMonthSuffixes();

// The names of the Part II boxes of a column (0 All 12 Months, 1-12 January to December).
QString Code14Box(int column);
QString CostBox(int column);
QString Code16Box(int column);
QStringList Code14Boxes();
QStringList CostBoxes();
QStringList Code16Boxes();

// The 16 cells of each covered line from `first` to `last` of a grid, bound to the
// columns of its prefix ("PART3_", "PART4_"), written by the update and typed within the
// grid's limits.
QList<Box> CoveredLineBoxes(const CoveredGridParams& grid, int first, int last);

// A covered-individual cell: "txt17(3)".
QString CoveredCellName(int line, int index);
// Its column: prefix + line + A, B, C or D for cells 0-3, "_" + month for 4-15.
QString CoveredColumn(const QString& prefix, int line, int index);

// The code lists of lines 14 and 16, the empty entry first.
const QStringList& Code14List();
const QStringList& Code16List();
