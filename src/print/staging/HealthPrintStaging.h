#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "PrintContext.h"

class DBObj;

// Print staging of the 1095-B and 1095-C: one return (and its continuation row of
// covered individuals) copied into Print1095B / Print1095B2 or Print1095C /
// Print1095C2, the recipient's TIN masked for the recipient copies, and the covered
// individuals' SSNs masked when only their last four digits are to show. Stored
// returns are only read. The return is `key` of the context's payer. Each call is one
// unit of work: false, with nothing written, when a statement fails.

// The two forms' tables and columns.
struct HealthPrintForm {
    QString returnTable;          // 1095B
    QString continuationTable;    // 1095B2
    QString printTable;           // Print1095B
    QString continuationPrint;    // Print1095B2
    QStringList coveredSsns;      // PART4_23B ... PART4_28B, on the main row
    QStringList continuationSsns; // PART4_29B ... PART4_40B, on the continuation row

    static const HealthPrintForm& form1095B();
    static const HealthPrintForm& form1095C();
};

// The recipient's TIN (R_FULLNAME) takes the W-2 family's TinMask.
// A covered individual's SSN cell: " " when empty, blank or beginning with "000";
// "APPLIED FOR" as it stands; otherwise "***-**-" and its last four characters (an
// already masked value stays as it is).
QString MaskCoveredSsn(const QString& cell);

// StagePrint1095B / StagePrint1095C: copies the return whose correction mark is "X"
// (Correction ticked) or empty, clears YEAR and masks R_FULLNAME of every row of the
// print table, then copies the return's continuation row (whatever its mark).
bool StagePrint1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);

// MaskCoveredTins1095B / MaskCoveredTins1095C: when only the last four digits are to
// show, masks the covered individuals' SSNs of every row of the print table and, with
// the continuation form ticked, of the continuation print table. Names, dates of birth
// and month marks are left alone.
bool MaskCoveredTins1095B(DBObj& db, const PrintContext& context);
bool MaskCoveredTins1095C(DBObj& db, const PrintContext& context);

// CopyPrint1095B / CopyPrint1095C: the return's main row alone, as stored (YEAR kept,
// nothing masked), for the 1094 count, by the Correction box; the ...Corrected twins
// copy only a corrected return, whatever the box shows.
bool CopyPrint1095B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool CopyPrint1095BCorrected(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool CopyPrint1095C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool CopyPrint1095CCorrected(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
