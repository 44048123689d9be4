/*
 * Declares one totals function per form key, all with the same signature, so callers can name a
 * form's run directly instead of looking up its member. A true result means CreatePrintTotals
 * succeeded for that form; false also covers a key without a member.
 */
#pragma once

#include "ReportChoice.h"

// A forward declaration is enough, because the database is passed by reference and not used here.
class DBObj;

// The per-payer totals runs under their names, one per form key (CreatePrintTotals of
// the member of that key).

bool CreatePrintTotals1098(DBObj& db, const ReportChoice& choice);
// The choice is const throughout this group, so a totals run leaves the caller's sort text as it
// was.
bool CreatePrintTotals1098E(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1098T(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099A(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099B(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099C(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099CAP(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099DIV(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099G(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099INT(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099LTC(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099MISC(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099OID(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099PATR(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099Q(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099R(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099S(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals1099MSA(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals3921(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals3922(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals5498(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals5498ESA(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotals5498MSA(DBObj& db, const ReportChoice& choice);
bool CreatePrintTotalsW2G(DBObj& db, const ReportChoice& choice);
// A further form needs a declaration here, a definition that passes its key, and a member
// registered under that key.
bool CreatePrintTotalsW2(DBObj& db, const ReportChoice& choice);
