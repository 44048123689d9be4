#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include "PrintContext.h"

class DBObj;
class Prompter;

// The one-row print tables the transmittal layouts read: the W-3 (TempPrintW3), the
// W-3C (TempPrintW3C), the 1094-B and 1094-C (TempPrint1094B, TempPrint1094C) and the
// 1096 (TempPrint1096). Each builder takes the print screen's choices as a value,
// writes only its print table (and, for the W-3 of chosen employees, the TempW3 work
// row), runs as one unit of work and answers false, with nothing written, when no
// payer is chosen (payerKey 0), a statement fails or an amount cannot be read. Stored
// returns, transmittals and payers are only read.
//
// Amounts are stored as text; they are added up as whole cents in 64-bit integers
// (AddCents). A total that would not fit, or an amount too large to read, is never
// written: the builder answers false and MsgTotalTooLarge says why.

// Filing methods of the W-3 and the 1096 (PrintContext::filingMethod).
inline const QString kFilingPaper = QStringLiteral("P");
inline const QString kFilingEfile = QStringLiteral("E");
inline const QString kFilingAll = QStringLiteral("A");

// StageTempPrintW3: appends the payer's stored W-3 of the filing method ("A": the
// paper and e-file W-3s summed, one row per set of equal non-amount columns) to
// TempPrintW3, then completes it from the payer's complete W-2s: for the W-3 state
// (blank: every state) the form count and the payer's state ID number, the state and
// local totals, and the telephone and fax parts.
bool StageTempPrintW3(DBObj& db, const PrintContext& context);

// BuildTempW3FromPrintW2: totals the W-2s staged in PrintW2 for the payer into a fresh
// TempW3 row per set of equal employer lines (EIN, location code and contact from the
// payer, kind boxes from its stored W-3 (the paper one first), deferred compensation
// from the box 12 codes D, E, F, G, H, S, Y, AA, BB, EE), copies it to TempPrintW3 and
// completes it as above from the staged W-2s.
bool BuildTempW3FromPrintW2(DBObj& db, const PrintContext& context);

// StageTempPrintW3C: appends the payer's stored W-3C of the corrected year to
// TempPrintW3C with the form count, state code, employer state IDs and state and local
// amount pairs of its complete W-2Cs of that year for the W-3C state (as typed; blank
// means no state). With a state chosen it then says which state is shown ("W-3C").
bool StageTempPrintW3C(DBObj& db, Prompter& prompter, const PrintContext& context);

// StageTempPrint1094B (and StageTempPrint1094B2, its twin for the corrected 1094-B):
// rebuilds TempPrint1094B from the payer and the 1095-B returns in Print1095B, one row
// per record number, correction mark and finished flag, each with its count.
bool StageTempPrint1094B(DBObj& db, const PrintContext& context);
bool StageTempPrint1094B2(DBObj& db, const PrintContext& context);

// StageTempPrint1094C: rebuilds TempPrint1094C with the count of the payer's finished,
// uncorrected first returns in Print1095C, the filer and government entity of the
// payer's uncorrected [1094C], and its Parts II to IV from the corrected [1094C] when
// the Correction box is ticked, else from the uncorrected one.
bool StageTempPrint1094C(DBObj& db, const PrintContext& context);

// StageTempPrint1094CCorrected: rebuilds TempPrint1094C for a corrected 1094-C: the
// count of the payer's finished, corrected first returns in Print1095C, the filer from
// the payer (name and address lines joined; the second only when it holds something),
// then everything from the payer's corrected [1094C] when it has one. Without a payer
// the table is only emptied. `status` (the main window's progress text) is cleared at
// the end.
bool StageTempPrint1094CCorrected(DBObj& db, const PrintContext& context,
                                  const std::function<void(const QString&)>& status = {});

// StageTempPrint1096: appends the payer's stored 1096 of the filing method ("A": paper
// and e-file summed per set of equal payer and form columns) for the form type
// ("1099MISC"; empty or "1099H": every form type) to TempPrint1096, with the telephone
// and fax parts.
bool StageTempPrint1096(DBObj& db, const PrintContext& context);

// "1500.5", "-12", "0": cents as the shortest decimal text (the summed amounts of the
// "A" filing method, which the layouts format).
QString PlainAmount(qint64 cents);

// The quote passes around a printed 1096, W-3 or W-3C: the staged copy's payer (employer)
// name, address and contact columns (and the W-3C's two lines explaining decreases) with each double quote turned into an apostrophe
// (a Null becomes the empty text), and back. The stored [1096] and W3 rows keep their
// stored form. False when the statement failed.
bool UnquotePrint1096(DBObj& db);
bool QuotePrint1096(DBObj& db);
bool UnquotePrintW3(DBObj& db);
bool QuotePrintW3(DBObj& db);
bool UnquotePrintW3C(DBObj& db);
bool QuotePrintW3C(DBObj& db);
