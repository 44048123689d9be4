#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class DBObj;
class Prompter;

// The W-3 transmittal's totals.

// The W-2s a W-3 totals, by the way they are filed.
enum class W3Filing {
    Paper,   // EFILE 'N'; the W-3 row's FILING 'P'
    Efile,   // EFILE 'Y'; FILING 'E'
    All,     // every W-2; FILING 'A'
};
// The filing letter of the W-3 row ("P", "E", "A").
QString W3FilingLetter(W3Filing filing);

// A box 12 code whose amount is deferred compensation (W-3 box 12a): D, E, F, G, H, S,
// Y, AA, BB and EE, compared without regard to case.
bool IsDeferredCompensationCode(const QString& code);

// Empties TempW3 and totals the payer's finished W-2s of the filing (YEAR "X") into it:
// one row per set of W-2s that agree on the employer's lines, with the payer's EIN,
// telephone, fax, establishment number, contact and e-mail from COMPANY, the number of
// W-2s with wages, the sums of boxes 1 to 8, 10 and 11, the deferred compensation of
// box 12 and the federal tax of the W-2s marked for third-party sick pay (both over the
// same W-2s, on every row), HIRE_WAGE empty, NONEAPPLY "X" and the filing letter. Sums
// are made in whole cents and stored as W-3 totals are: "1234.50", a zero total as the
// empty text. Returns the number of rows written; none when a statement failed.
std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, W3Filing filing);

// The payer's W-3 rows take the kind-of-payer and kind-of-employer marks of its
// COMPANY.TYPE and COMPANY.KIND ("X" in the one box each names, the others empty).
bool RefreshW3PayerKind(DBObj& db, qint64 payerKey);

// W3Task: the payer's paper W-3 kept in step with its finished paper W-2s. TempW3 is
// rebuilt; with an employer on the screen (`employerName` not empty) the payer's paper
// W3 row is updated from it, created when missing, or deleted when no finished paper
// W-2 is left, and its kind marks refreshed; then the W3 rows' empty totals that are
// Null become empty texts. One unit of work: false (nothing kept) when a statement failed.
bool W3Task(DBObj& db, std::optional<qint64> payerKey, const QString& employerName);

// CreateW3All: will total all finished W-2s of the payer into TempW3 for the W-3
// screen's "All" view, and show "No W3 information for this company." when there are
// none. True when TempW3 holds the payer's row (the screen binds it); False otherwise
// (the caller clears the screen and the navigator's payer choice). Its totals are to
// add up through AddCents (Cents.h), failing with MsgTotalTooLarge rather than writing
// a total that wrapped round.
bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);
