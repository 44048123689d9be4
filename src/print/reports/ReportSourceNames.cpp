/*
 * Offers the report-source operations under one set of names per form. The create and has-data
 * functions pass a fixed key to two shared helpers, which find the ReportSource and call
 * CreateInfoQuery or HasReportData on it; the prepare and restore functions do nothing. The two
 * health forms at the end get a second pair of names for their continuation data. No state is held
 * here, so what links a create call to a later data test is the database and the choice the caller
 * passes to both.
 */
#include "ReportSourceNames.h"

#include "ReportSources.h"

namespace {

// Looks the source up by key and builds its query; an unknown key gives false without touching the
// database. The continuation flag defaults to false, so most of the callers below name just the
// key.
bool createInfo(DBObj& db, const char* key, ReportChoice& choice, bool continuation = false)
{
    const ReportSource* source = ReportSourceByKey(QString::fromLatin1(key));
    // The && guards the dereference: CreateInfoQuery is not reached when the lookup returned null.
    return source && CreateInfoQuery(db, *source, choice, continuation);
}

// Same lookup as createInfo, but with a const choice, since testing for data does not alter it.
// False can mean no data or no source for the key.
bool hasData(DBObj& db, const char* key, const ReportChoice& choice, bool continuation = false)
{
    const ReportSource* source = ReportSourceByKey(QString::fromLatin1(key));
    return source && HasReportData(db, *source, choice, continuation);
}

} // namespace

// The choice is passed on by non-const reference, so a sort text changed by the query builder
// reaches the caller. Pass that same object to the data test afterwards.
bool CreateInfoQuery1095B(DBObj& db, ReportChoice& choice) { return createInfo(db, "1095B", choice); }
bool HasReportData1095B(DBObj& db, const ReportChoice& choice) { return hasData(db, "1095B", choice); }
// Empty on purpose of the signature alone: the parameter is unnamed because nothing reads it, and
// calling this leaves the database as it was.
void ReportPrep1095B(DBObj&) {}
// Undoes nothing, as the matching prepare step changes nothing; the pair may be called in any
// order or left out.
void ReportRestore1095B(DBObj&) {}
// Builds the main query of this health form; its continuation is reached through
// CreateInfoQuery1095C2 at the end.
bool CreateInfoQuery1095C(DBObj& db, ReportChoice& choice) { return createInfo(db, "1095C", choice); }
bool HasReportData1095C(DBObj& db, const ReportChoice& choice) { return hasData(db, "1095C", choice); }
void ReportPrep1095C(DBObj&) {}
void ReportRestore1095C(DBObj&) {}
// From here to the W2 group the forms have one query each under these names, with no continuation
// variant.
bool CreateInfoQuery1098(DBObj& db, ReportChoice& choice) { return createInfo(db, "1098", choice); }
bool HasReportData1098(DBObj& db, const ReportChoice& choice) { return hasData(db, "1098", choice); }
void ReportPrep1098(DBObj&) {}
void ReportRestore1098(DBObj&) {}
// The trailing letter belongs to the key: "1098E" is looked up as a form of its own, not as a
// variant of "1098".
bool CreateInfoQuery1098E(DBObj& db, ReportChoice& choice) { return createInfo(db, "1098E", choice); }
bool HasReportData1098E(DBObj& db, const ReportChoice& choice) { return hasData(db, "1098E", choice); }
void ReportPrep1098E(DBObj&) {}
void ReportRestore1098E(DBObj&) {}
bool CreateInfoQuery1098T(DBObj& db, ReportChoice& choice) { return createInfo(db, "1098T", choice); }
bool HasReportData1098T(DBObj& db, const ReportChoice& choice) { return hasData(db, "1098T", choice); }
void ReportPrep1098T(DBObj&) {}
void ReportRestore1098T(DBObj&) {}
bool CreateInfoQuery1099A(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099A", choice); }
bool HasReportData1099A(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099A", choice); }
void ReportPrep1099A(DBObj&) {}
void ReportRestore1099A(DBObj&) {}
bool CreateInfoQuery1099B(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099B", choice); }
bool HasReportData1099B(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099B", choice); }
void ReportPrep1099B(DBObj&) {}
void ReportRestore1099B(DBObj&) {}
bool CreateInfoQuery1099C(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099C", choice); }
bool HasReportData1099C(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099C", choice); }
void ReportPrep1099C(DBObj&) {}
void ReportRestore1099C(DBObj&) {}
// Multi-letter endings work the same way, so "1099CAP" is a separate key from "1099C" above.
bool CreateInfoQuery1099CAP(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099CAP", choice); }
bool HasReportData1099CAP(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099CAP", choice); }
void ReportPrep1099CAP(DBObj&) {}
void ReportRestore1099CAP(DBObj&) {}
bool CreateInfoQuery1099DIV(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099DIV", choice); }
bool HasReportData1099DIV(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099DIV", choice); }
void ReportPrep1099DIV(DBObj&) {}
void ReportRestore1099DIV(DBObj&) {}
bool CreateInfoQuery1099G(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099G", choice); }
bool HasReportData1099G(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099G", choice); }
void ReportPrep1099G(DBObj&) {}
void ReportRestore1099G(DBObj&) {}
bool CreateInfoQuery1099INT(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099INT", choice); }
bool HasReportData1099INT(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099INT", choice); }
void ReportPrep1099INT(DBObj&) {}
void ReportRestore1099INT(DBObj&) {}
bool CreateInfoQuery1099LTC(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099LTC", choice); }
bool HasReportData1099LTC(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099LTC", choice); }
void ReportPrep1099LTC(DBObj&) {}
void ReportRestore1099LTC(DBObj&) {}
bool CreateInfoQuery1099MISC(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099MISC", choice); }
bool HasReportData1099MISC(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099MISC", choice); }
void ReportPrep1099MISC(DBObj&) {}
void ReportRestore1099MISC(DBObj&) {}
bool CreateInfoQuery1099OID(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099OID", choice); }
bool HasReportData1099OID(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099OID", choice); }
void ReportPrep1099OID(DBObj&) {}
void ReportRestore1099OID(DBObj&) {}
bool CreateInfoQuery1099PATR(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099PATR", choice); }
bool HasReportData1099PATR(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099PATR", choice); }
void ReportPrep1099PATR(DBObj&) {}
void ReportRestore1099PATR(DBObj&) {}
bool CreateInfoQuery1099Q(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099Q", choice); }
bool HasReportData1099Q(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099Q", choice); }
void ReportPrep1099Q(DBObj&) {}
void ReportRestore1099Q(DBObj&) {}
bool CreateInfoQuery1099R(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099R", choice); }
bool HasReportData1099R(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099R", choice); }
void ReportPrep1099R(DBObj&) {}
void ReportRestore1099R(DBObj&) {}
bool CreateInfoQuery1099S(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099S", choice); }
bool HasReportData1099S(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099S", choice); }
void ReportPrep1099S(DBObj&) {}
void ReportRestore1099S(DBObj&) {}
// This group stands after 1099S rather than in alphabetical order. The position has no effect,
// because each function carries its own key.
bool CreateInfoQuery1099MSA(DBObj& db, ReportChoice& choice) { return createInfo(db, "1099MSA", choice); }
bool HasReportData1099MSA(DBObj& db, const ReportChoice& choice) { return hasData(db, "1099MSA", choice); }
void ReportPrep1099MSA(DBObj&) {}
void ReportRestore1099MSA(DBObj&) {}
bool CreateInfoQuery3921(DBObj& db, ReportChoice& choice) { return createInfo(db, "3921", choice); }
bool HasReportData3921(DBObj& db, const ReportChoice& choice) { return hasData(db, "3921", choice); }
void ReportPrep3921(DBObj&) {}
void ReportRestore3921(DBObj&) {}
bool CreateInfoQuery3922(DBObj& db, ReportChoice& choice) { return createInfo(db, "3922", choice); }
bool HasReportData3922(DBObj& db, const ReportChoice& choice) { return hasData(db, "3922", choice); }
void ReportPrep3922(DBObj&) {}
void ReportRestore3922(DBObj&) {}
bool CreateInfoQuery5498(DBObj& db, ReportChoice& choice) { return createInfo(db, "5498", choice); }
bool HasReportData5498(DBObj& db, const ReportChoice& choice) { return hasData(db, "5498", choice); }
void ReportPrep5498(DBObj&) {}
void ReportRestore5498(DBObj&) {}
// As with the other forms, the key repeats the ending of the function name; when copying a group
// for a new form, the key must change in both the create and the has-data line, or the two would
// work on different sources.
bool CreateInfoQuery5498ESA(DBObj& db, ReportChoice& choice) { return createInfo(db, "5498ESA", choice); }
bool HasReportData5498ESA(DBObj& db, const ReportChoice& choice) { return hasData(db, "5498ESA", choice); }
void ReportPrep5498ESA(DBObj&) {}
void ReportRestore5498ESA(DBObj&) {}
bool CreateInfoQuery5498MSA(DBObj& db, ReportChoice& choice) { return createInfo(db, "5498MSA", choice); }
// Shares its ending with the 1099MSA test but reads a different source, as the full key is passed.
bool HasReportData5498MSA(DBObj& db, const ReportChoice& choice) { return hasData(db, "5498MSA", choice); }
void ReportPrep5498MSA(DBObj&) {}
void ReportRestore5498MSA(DBObj&) {}
bool CreateInfoQueryW2G(DBObj& db, ReportChoice& choice) { return createInfo(db, "W2G", choice); }
bool HasReportDataW2G(DBObj& db, const ReportChoice& choice) { return hasData(db, "W2G", choice); }
void ReportPrepW2G(DBObj&) {}
void ReportRestoreW2G(DBObj&) {}
// W2 and W2G are two distinct keys, so a change to one form's source does not reach the other
// through these functions.
bool CreateInfoQueryW2(DBObj& db, ReportChoice& choice) { return createInfo(db, "W2", choice); }
bool HasReportDataW2(DBObj& db, const ReportChoice& choice) { return hasData(db, "W2", choice); }
void ReportPrepW2(DBObj&) {}
void ReportRestoreW2(DBObj&) {}
// The final 2 is not part of the key. The call looks up "1095B", the same source as
// CreateInfoQuery1095B, and passes true to select the continuation query instead of the main one.
bool CreateInfoQuery1095B2(DBObj& db, ReportChoice& choice) { return createInfo(db, "1095B", choice, true); }
// The flag must match the one used to build the query. The answer is independent of
// HasReportData1095B, so a caller that shows both parts has to ask twice.
bool HasReportData1095B2(DBObj& db, const ReportChoice& choice) { return hasData(db, "1095B", choice, true); }
// The continuation names come without prepare and restore functions.
bool CreateInfoQuery1095C2(DBObj& db, ReportChoice& choice) { return createInfo(db, "1095C", choice, true); }
// Tests the continuation data of "1095C"; leaving out the final true would silently test the main
// data instead, since the parameter has a default.
bool HasReportData1095C2(DBObj& db, const ReportChoice& choice) { return hasData(db, "1095C", choice, true); }
