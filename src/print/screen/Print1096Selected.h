#pragma once

#include <QString>

#include "PrintContext.h"

class DBObj;

// The 1096 of chosen or corrected returns: the chosen returns are collected into the
// print table of their form type, then totalled by the form type's 1096 rule into one
// TempPrint1096 row for each block of payer name lines (name, second name, city line)
// the returns carry. Each call is one unit of work: false, with nothing kept, when
// a statement failed.

// Empties the print tables of the form types a 1096 totals.
bool ClearPrintTablesFor1096(DBObj& db);
// Appends the chosen returns of the payer whose e-file mark fits the filing method
// ("P": paper "N", "E": e-filed "Y", "A": either).
bool CollectSelectedForms(DBObj& db, const PrintContext& context);
// Appends the chosen returns of the payer that are marked corrected.
bool CollectSelectedCorrected(DBObj& db, const PrintContext& context);
// Appends every corrected return of the payer.
bool CollectPayerCorrected(DBObj& db, const PrintContext& context);
// Rebuilds TempPrint1096 from the collected rows: payer, count and sums of each name
// block, in the order the blocks first come (a Null name line and an empty one are one
// block); the selected stager leaves void returns out (a VOID of Null and of '' are
// both not void), the corrected one counts them and carries the final-return mark of
// the payer's 1096.
bool StageTempPrint1096Selected(DBObj& db, const PrintContext& context);
bool StageTempPrint1096Corrected(DBObj& db, const PrintContext& context);
// TotalAmt as "1234.50" and FEDTAX as "1,234.50" in every TempPrint1096 row; zero
// reads ".00".
bool Read1096Totals(DBObj& db);
// The two texts Read1096Totals writes for an amount in cents.
QString Read1096Amount(qint64 cents, bool grouped);
