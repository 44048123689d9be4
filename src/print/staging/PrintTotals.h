#pragma once

#include "PrintContext.h"

class DBObj;
struct PrintForm;

// The totals form: the last blank form of a print job carrying the payer, the number
// of returns and the sum of each amount box over every chosen finished return of the
// payer. The sums are read straight from the form table, so no working rows enter the
// print table and a payer of any key keeps its staged rows. After the totals row is
// added, every amount of the print table is put in printed form ("-0-" for "0", two
// decimals otherwise) and the form's filler markers are set. All or nothing; false
// when a statement failed (logged under its label), or when a sum would not fit 64 bits
// of cents or an amount is too large to read (MsgTotalTooLarge through the database
// object's Prompter): a total is never written wrapped round or short.
bool AddPrintTotals(DBObj& db, const PrintForm& form, const PrintContext& context);

// The same, one per form type: the staging of a job adds the totals row with
// AddPrintTotals and the form's row of PrintForms (for the 1099-R what
// AddPrintTotals1099R does), so the jobs do not call these names.
bool AddPrintTotalsW2(DBObj& db, const PrintContext& context);
bool AddPrintTotalsW2G(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099A(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099B(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099C(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099CAP(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099DIV(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099G(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099INT(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099LTC(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099MISC(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099MSA(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099OID(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099PATR(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099Q(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099R(DBObj& db, const PrintContext& context);
bool AddPrintTotals1099S(DBObj& db, const PrintContext& context);
bool AddPrintTotals1098(DBObj& db, const PrintContext& context);
bool AddPrintTotals1098E(DBObj& db, const PrintContext& context);
bool AddPrintTotals1098T(DBObj& db, const PrintContext& context);
bool AddPrintTotals3921(DBObj& db, const PrintContext& context);
bool AddPrintTotals3922(DBObj& db, const PrintContext& context);
bool AddPrintTotals5498(DBObj& db, const PrintContext& context);
bool AddPrintTotals5498ESA(DBObj& db, const PrintContext& context);
bool AddPrintTotals5498MSA(DBObj& db, const PrintContext& context);

// Puts every amount column of the form's print table in printed form.
bool FormatPrintAmounts(DBObj& db, const PrintForm& form);

// Rewrites the twelve money columns of every TempW3 row: "0" becomes the empty text, any
// other number "###########0.00"; empty stays empty. False when a row could not be
// written.
bool ReadW3Totals(DBObj& db);
