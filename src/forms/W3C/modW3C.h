#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>

class DBObj;

// The W-3C transmittal's rules: its totals from the W-2Cs of one payer and corrected
// year (W3CTask), the payer's kind marks, and the save and delete of its row.

// A Box 12 code whose amount is deferred compensation on the W-3C: D, E, F, G, H, S, Y,
// AA and BB (EE is not one).
bool IsW3CDeferredCode(const QString& code);

// What W3CTask did to the payer's W3C row of the year.
enum class W3CRowStep { Created, Updated, Deleted, Unchanged };

// W3CTask: the payer's W3C row of a corrected year kept in step with its completed
// W-2Cs (YEAR "X"). TempW3C is filled with one row: the count, the sums of boxes 1 to 11
// previously reported and correct, and the deferred compensation and HIRE amounts of box
// 12 over every W-2C of the payer and year (completed or not); sums are made in whole
// cents; a pair whose two sums are zero is stored as two empty texts, any other as two
// amounts with two decimals. The row is then updated, created (appended by column name)
// or removed; after an update or a create the payer's kind marks follow its COMPANY row.
// With an empty employer name only TempW3C is emptied. `status` shows "Update W3C info"
// or "Create W3C info" while it writes, and is emptied at the end. Runs as one unit of
// work (a part of the caller's when one is open); none when a statement failed.
std::optional<W3CRowStep> W3CTask(DBObj& db, qint64 payerKey, const QString& year, const QString& employerName,
                                  const std::function<void(const QString&)>& status = {});

// SetW3CPayerKind: the payer's W3C rows take the kind-of-payer and kind-of-employer marks
// of its COMPANY.TYPE and COMPANY.KIND ("X" in the one box each names, the others empty).
// No other payer's rows change.
bool SetW3CPayerKind(DBObj& db, qint64 payerKey);

// The 13 amount pairs of TempW3C and W3C that W3CTask fills: previously reported, correct.
const QList<QPair<QString, QString>>& W3CTotalPairs();

// --- the W-3C screen's save and delete ---

// The boxes of the W-3C screen by control name, as shown.
using W3CBoxes = QHash<QString, QString>;

// The W3C columns the save writes and the box each takes, in the order it sets them.
struct W3CColumn {
    QString Column;
    QString Box;
    enum class As { Amount, Text, Quoted, Count, Date } Kind = As::Text;
};
const QList<W3CColumn>& W3CSavedColumns();

// True for the 36 amount boxes of the screen.
bool W3CIsAmountBox(const QString& box);
// Box 1 after txt1b was left and formatted: a correct amount of nothing or "0.00" beside
// a previous amount becomes "-0-"; then a correct amount beside a previous amount of
// nothing or "0.00" makes the previous one "-0-". Gives {txt1a, txt1b}.
std::pair<QString, QString> W3CBox1Left(const QString& previous, const QString& correct);

// The result of UpdateW3C.
enum class W3CSave { Saved, NoYear, BadDate, Failed };
// UpdateW3C: the payer's W3C row of the shown year (txtYear) takes the boxes; then the
// payer's rows with an empty year are removed. One unit of work: Failed when a statement
// failed or no row was there to take the boxes (nothing is changed then). cboYear empty:
// NoYear; a date box holding no valid date: BadDate; nothing is written for either.
W3CSave UpdateW3C(DBObj& db, qint64 payerKey, const QString& chosenYear, const W3CBoxes& boxes);

// DeleteW3C after its question: the payer's W-2Cs of the year and EIN and its W3C row of
// that year and EIN go, whatever count the screen shows. One unit of work; false when a
// statement failed (nothing removed). Empty year, EIN or count: nothing to do (true).
bool DeleteW3C(DBObj& db, qint64 payerKey, const QString& year, const QString& ein, const QString& count);

// Leaving the date box with a payer chosen: the digits laid out as a date
// ("12312015" becomes "12/31/2015"), then refused when that is no date the save takes,
// or when its year is after the year following the tax year. An empty box is taken.
struct W3CDateLeave {
    enum class Verdict { Accepted, Invalid, TooLate } verdict = Verdict::Accepted;
    QString text;   // what the box shows afterwards
};
W3CDateLeave W3CDateLeft(const QString& text);

// The messages of the W-3C screen's save and delete.
QString W3CNoYearText();        // "Please select a tax year in Box a to display W-3C."
QString W3CBadDateText();       // "Please enter a valid date - XX/XX/XXXX."
QString W3CLateYearText();      // "The year cannot be greater than current tax year."
QString W3CDeleteQuestionText(); // "Are you sure to delete this W3C record and its related W2C forms?"

// --- the W-3C screen's loading ---

// ListYearsW3C: the blank entry, then the year of each of the payer's W3C rows in order.
std::optional<QStringList> W3CYears(DBObj& db, qint64 payerKey);
// LoadW3C: the boxes of the payer's W3C row of the year as the screen shows them (names
// with their apostrophes, amounts "###,###,##0.00" but box 12a and "-0-" as stored); none
// when there is no such row or the read failed.
std::optional<W3CBoxes> LoadW3C(DBObj& db, qint64 payerKey, const QString& year);
