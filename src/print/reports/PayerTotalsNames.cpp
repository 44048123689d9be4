/*
 * Gives each form's totals run a function of its own, while the work stays in one place. A call
 * passes its fixed form key to a shared helper, which looks up the matching TotalsMember and hands
 * it, with the database and the choice, to CreatePrintTotals. Nothing is kept between calls.
 */
#include "PayerTotalsNames.h"

#include "PayerTotals.h"

namespace {

// Returns false both when the key has no member and when CreatePrintTotals fails, so a caller
// cannot tell the two apart. The null test comes first because the member is dereferenced in the
// call.
bool totals(DBObj& db, const char* key, const ReportChoice& choice)
{
    const TotalsMember* member = TotalsMemberByKey(QString::fromLatin1(key));
    return member && CreatePrintTotals(db, *member, choice);
}

} // namespace

// The key is the function name's ending, spelled exactly as it is passed to the lookup; a mistyped
// key still compiles and shows up as a false result at run time.
bool CreatePrintTotals1098(DBObj& db, const ReportChoice& choice) { return totals(db, "1098", choice); }
bool CreatePrintTotals1098E(DBObj& db, const ReportChoice& choice) { return totals(db, "1098E", choice); }
bool CreatePrintTotals1098T(DBObj& db, const ReportChoice& choice) { return totals(db, "1098T", choice); }
bool CreatePrintTotals1099A(DBObj& db, const ReportChoice& choice) { return totals(db, "1099A", choice); }
bool CreatePrintTotals1099B(DBObj& db, const ReportChoice& choice) { return totals(db, "1099B", choice); }
bool CreatePrintTotals1099C(DBObj& db, const ReportChoice& choice) { return totals(db, "1099C", choice); }
bool CreatePrintTotals1099CAP(DBObj& db, const ReportChoice& choice) { return totals(db, "1099CAP", choice); }
bool CreatePrintTotals1099DIV(DBObj& db, const ReportChoice& choice) { return totals(db, "1099DIV", choice); }
bool CreatePrintTotals1099G(DBObj& db, const ReportChoice& choice) { return totals(db, "1099G", choice); }
bool CreatePrintTotals1099INT(DBObj& db, const ReportChoice& choice) { return totals(db, "1099INT", choice); }
bool CreatePrintTotals1099LTC(DBObj& db, const ReportChoice& choice) { return totals(db, "1099LTC", choice); }
bool CreatePrintTotals1099MISC(DBObj& db, const ReportChoice& choice) { return totals(db, "1099MISC", choice); }
bool CreatePrintTotals1099OID(DBObj& db, const ReportChoice& choice) { return totals(db, "1099OID", choice); }
bool CreatePrintTotals1099PATR(DBObj& db, const ReportChoice& choice) { return totals(db, "1099PATR", choice); }
bool CreatePrintTotals1099Q(DBObj& db, const ReportChoice& choice) { return totals(db, "1099Q", choice); }
bool CreatePrintTotals1099R(DBObj& db, const ReportChoice& choice) { return totals(db, "1099R", choice); }
bool CreatePrintTotals1099S(DBObj& db, const ReportChoice& choice) { return totals(db, "1099S", choice); }
// The key tells this form from 5498MSA below, which shares its ending.
bool CreatePrintTotals1099MSA(DBObj& db, const ReportChoice& choice) { return totals(db, "1099MSA", choice); }
bool CreatePrintTotals3921(DBObj& db, const ReportChoice& choice) { return totals(db, "3921", choice); }
bool CreatePrintTotals3922(DBObj& db, const ReportChoice& choice) { return totals(db, "3922", choice); }
bool CreatePrintTotals5498(DBObj& db, const ReportChoice& choice) { return totals(db, "5498", choice); }
bool CreatePrintTotals5498ESA(DBObj& db, const ReportChoice& choice) { return totals(db, "5498ESA", choice); }
bool CreatePrintTotals5498MSA(DBObj& db, const ReportChoice& choice) { return totals(db, "5498MSA", choice); }
bool CreatePrintTotalsW2G(DBObj& db, const ReportChoice& choice) { return totals(db, "W2G", choice); }
// The health forms 1095B and 1095C have no function in this group.
bool CreatePrintTotalsW2(DBObj& db, const ReportChoice& choice) { return totals(db, "W2", choice); }
