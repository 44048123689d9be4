#pragma once

#include <QString>

class DBObj;
class ImportErrorPass;

// The checks of the 1095-C import's staged rows. Each lists the recipients whose rows
// fail it in the import error list (ImportErrorPass); the month start, code and amount
// checks also bring the failing value into line in staging, since every listed
// recipient leaves staging before the append.

// The month start passes when empty, or a number not above 12.
bool MonthStartPasses(const QString& value);
// A line 14 (`line` 14) or line 16 (16) code passes when blank, or, upper-cased, one of
// the line's nine codes ("1A" ... "1I", "2A" ... "2I") with nothing around it.
bool OfferCodePasses(const QString& value, int line);

// The month start, then each line 14 and line 16 column (a failing value is emptied),
// then lines 14 and 16 each with an All 12 Months code beside month codes.
void Check1095CCodes(ImportErrorPass& errors);
// The line 15 amounts against the line 14 codes: an amount beside a code that takes
// none is emptied; a code that takes one without it, or a month code beside an All 12
// Months code, fails, and its amount holds the error code.
void Check1095CAmounts(ImportErrorPass& errors);
// The Part III marks as the returns keep them ("T" or "TRUE" -> "X", anything else
// empty, a missing mark stays missing), and a covered individual's date of birth dropped
// beside a TIN.
void Normalize1095CChecks(DBObj& db);
// The self-insured mark against the covered individuals of lines 17 to 22.
void Check1095CCoverage(ImportErrorPass& errors);
void Check1095CLine17(ImportErrorPass& errors);
void Check1095CLine18(ImportErrorPass& errors);
void Check1095CLine19(ImportErrorPass& errors);
void Check1095CLine20(ImportErrorPass& errors);
void Check1095CLine21(ImportErrorPass& errors);
void Check1095CLine22(ImportErrorPass& errors);
