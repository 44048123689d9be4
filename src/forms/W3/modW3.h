#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class DBObj;
class Prompter;

// The W-3 transmittal's totals: one rule that totals a payer's finished W-2s into the
// work table TempW3, and the builders that vary it (which W-2s, whether the rows carry
// the filing letter and the preset "None apply" mark, how the kind boxes match the
// payer's type) and keep the payer's stored W3 rows in step with it.

// The W-2s a W-3 totals, by the way they are filed.
enum class W3Filing {
    Paper,   // EFILE 'N'; the W-3 row's FILING 'P'
    Efile,   // EFILE 'Y'; FILING 'E'
    All,     // every W-2; FILING 'A'
};
// The filing letter of the W-3 row ("P", "E", "A").
QString W3FilingLetter(W3Filing filing);
// The filing of a letter: "P", "E", anything else All.
W3Filing W3FilingOf(const QString& letter);

// A box 12 code whose amount is deferred compensation (W-3 box 12a): D, E, F, G, H, S,
// Y, AA, BB and EE, compared without regard to case.
bool IsDeferredCompensationCode(const QString& code);

// The 13 money columns of TempW3 and W3 that the totals fill.
const QStringList& W3MoneyColumns();

// How one builder runs the totals rule.
struct W3TotalsRule {
    W3Filing filing = W3Filing::Paper;
    bool writeFiling = true;        // the rows carry the filing letter
    bool presetNoneApply = true;    // NONEAPPLY "X" before any kind marks
    bool totalsBox9 = true;         // ADV_EIC summed; otherwise it stays Null and the
                                    // row step leaves the stored one alone
    bool zeroTotalsEmpty = true;    // a zero total as the empty text, as W3 rows keep it;
                                    // otherwise as "0.00", a total that is shown as one
};

// Empties TempW3 and totals the payer's finished W-2s of the filing (YEAR "X") into it:
// one row per set of W-2s that agree on the employer's lines, with the payer's EIN,
// telephone, fax, establishment number, contact and e-mail from COMPANY, the number of
// W-2s with wages, the sums of boxes 1 to 11, the deferred compensation of box 12 and
// the federal tax of the W-2s marked for third-party sick pay (both over the same W-2s,
// on every row), HIRE_WAGE empty. Sums are made in whole cents and stored as W-3 totals
// are: "1234.50", a zero total as the empty text (or "0.00", as the rule says). Returns
// the number of rows written; none when a statement failed.
std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, const W3TotalsRule& rule);
std::optional<int> BuildTempW3(DBObj& db, qint64 payerKey, W3Filing filing);

// ReadTempW3: the money columns of every TempW3 row as W-3 totals: "0" and the empty
// text become empty, any other number two decimals without separators ("1234.5" ->
// "1234.50").
bool ReadTempW3(DBObj& db);

// How the kind-of-payer boxes 941, 943 and 944 match COMPANY.TYPE: by its full text
// ("941 (Regular)") or by the form number it begins with.
enum class W3KindMatch { FullText, Prefix };

// SetW3PayerKind: the payer's W3 rows take the kind-of-payer and kind-of-employer marks
// of its COMPANY.TYPE and COMPANY.KIND ("X" in the one box each names, the others
// empty). A payer without a COMPANY row keeps its marks.
bool SetW3PayerKind(DBObj& db, qint64 payerKey, W3KindMatch match = W3KindMatch::FullText);
// SetW3PayerKindByPrefix, as the W-2 save's and the e-file rebuild's kind step runs it.
bool RefreshW3PayerKind(DBObj& db, qint64 payerKey);
// SetTempW3PayerKind: every TempW3 row's marks from its payer, 941/943/944 by prefix.
bool SetTempW3PayerKind(DBObj& db);

// The grouping of the W-3 totals reads the payer's e-mail and the W-2's void mark: every
// Null of COMPANY.EMAIL and W2.VOID becomes the empty text, as the builders do before
// they total. False when a statement failed, its caption in `failedStep`.
bool W3GroupColumnsNotNull(DBObj& db, QString* failedStep = nullptr);

// What the row step did to the payer's W3 row of a filing.
enum class W3RowStep { Created, Updated, Deleted, Unchanged };
// The payer's W3 rows of the rule's filing kept in step with TempW3, one row for each
// TempW3 row (each spelling of the employer's lines among the W-2s): a stored row takes
// the totals of the group that spells its lines as it does, else of a group no row
// spells (the columns the totals make, box 9 only where the rule totals it; the control
// number, EIN and what the W-3 screen keeps stay); a group left without a row gets a new
// one and a row left without a group is deleted, all rows when TempW3 is empty; the kind
// marks follow an update or insert.
// `status` shows "Update W3 info" or "Create W3 info" while it writes. None when a
// statement failed.
std::optional<W3RowStep> KeepW3Row(DBObj& db, qint64 payerKey, const W3TotalsRule& rule, W3KindMatch match,
                                   const std::function<void(const QString&)>& status = {});

// The row step's three writes, one set for each filing ('E', 'P'); each touches only the
// payer's rows of its filing.
// UpdateW3FromTempEfile / ...Paper: each stored row takes the totals of its TempW3 row
// (the columns the totals make, box 9 only when `totalsBox9`; the control number, EIN
// and what the W-3 screen keeps stay), then the payer's rows take its kind marks.
// InsertW3FromTempEfile / ...Paper: a new row of the filing from each TempW3 row, then the
// kind marks. DeleteW3RowEfile / ...Paper: the rows go; the marks are not run. False when
// a statement failed.
struct W3RowFromTemp {
    qint64 w3Row = 0;     // W3 rowid
    qint64 tempRow = 0;   // TempW3 rowid
};
bool UpdateW3FromTempEfile(DBObj& db, qint64 payerKey, const QList<W3RowFromTemp>& rows, bool totalsBox9,
                           W3KindMatch match);
bool UpdateW3FromTempPaper(DBObj& db, qint64 payerKey, const QList<W3RowFromTemp>& rows, bool totalsBox9,
                           W3KindMatch match);
bool InsertW3FromTempEfile(DBObj& db, qint64 payerKey, const QList<qint64>& tempRows, W3KindMatch match);
bool InsertW3FromTempPaper(DBObj& db, qint64 payerKey, const QList<qint64>& tempRows, W3KindMatch match);
bool DeleteW3RowEfile(DBObj& db, qint64 payerKey, const QList<qint64>& w3Rows);
bool DeleteW3RowPaper(DBObj& db, qint64 payerKey, const QList<qint64>& w3Rows);

// W3Task: the payer's paper W-3 kept in step with its finished paper W-2s. TempW3 is
// rebuilt (box 9 not totalled); with an employer on the screen (`employerName` not
// empty) the payer's paper W3 row is updated from it (its box 9 left as stored), created
// when missing, or deleted when no finished paper W-2 is left, and its kind marks
// refreshed; then the W3 rows' empty totals that are Null become empty texts. `status` shows "Update W3 info" or "Create W3 info" while the
// row is written and is emptied afterwards. One unit of work: false (nothing kept) when a
// statement failed.
bool W3Task(DBObj& db, std::optional<qint64> payerKey, const QString& employerName,
            const std::function<void(const QString&)>& status = {});

// CreateW3Efile and CreateW3Paper (the e-file screen's builders): the payer's e-file or
// paper totals into TempW3 with the filing letter and "None apply" preset, then its W3
// row of that filing kept in step (kind boxes by full text). `status` is emptied at the
// end. One unit of work; without a payer only TempW3 is emptied.
bool CreateW3Efile(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status = {});
bool CreateW3Paper(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status = {});

// RebuildW3Efile (every opening of the W-3 screen): as CreateW3Efile without the Null
// clean-ups and the "None apply" preset, the kind boxes by prefix.
bool RebuildW3Efile(DBObj& db, std::optional<qint64> payerKey, const std::function<void(const QString&)>& status = {});

// The W-3 columns only the W-3 screen fills (box a, box h, box 13, box 12b): no total
// of the W-2s makes them.
const QStringList& W3ScreenOnlyColumns();

// CreateW3All: totals all finished W-2s of the payer into TempW3 for the W-3 screen's
// "All" view (no filing letter), with the kind boxes of the payer (by prefix) and the
// screen-only columns as the payer's stored W-3 holds them (its paper row first), so
// that what was saved there is shown again and not emptied by the next save. True when
// TempW3 holds the payer's row (the screen binds it); otherwise, with a payer, "No W3
// information for this company." was shown and the caller clears the screen and the
// navigator's payer choice.
bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);

// PrepareW3: TempW3 := the payer's stored W3 row of the filing ("P" or "E"). True when
// there is one; otherwise `emptyScreen` ran (the W-3 screen emptied, so that no W-3 of
// before stands behind the message) and then "No W-3 information for this company." was
// shown.
bool PrepareW3(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, W3Filing filing,
               const std::function<void()>& emptyScreen = {});
