/*
 * Decides what typing, clicking and leaving a cell do to one row of the covered-individuals grid.
 * Typed characters are filtered by cell kind, and SSN and date cells are rebuilt through a
 * formatter instead of taking the character directly. Clicks toggle the coverage marks and keep
 * the 12-month mark and the single months exclusive. Leaving an SSN or date cell first checks and
 * rewrites that cell, then, if that check allows it, applies the rule that a row keeps only one of
 * the two. No state is kept between calls; the caller passes in the row and gets a changed copy
 * back.
 */
#include "CoveredRows.h"

#include <algorithm>

#include "DateText.h"
#include "TinFormats.h"
#include "TypedCaret.h"

namespace {

bool inRange(char16_t code, char16_t low, char16_t high)
{
    return code >= low && code <= high;
}

Message message(const QString& text, MsgIcon icon, const QString& title)
{
    return Message::fromStyle(text, int(icon) + int(MsgButtons::OKOnly), title);
}

const QString kInvalidDate = QStringLiteral("Please enter a valid Date of birth - XX/XX/XXXX.");

// The SSN-or-date rule: a row holding both keeps the SSN.
void ssnOrDate(const CoveredGridParams& grid, CoveredLeave& leave)
{
    if (leave.row.at(1).isEmpty() || leave.row.at(2).isEmpty())
        return;
    leave.messages << message(QStringLiteral("Please enter the Date of birth if the SSN is blank."), MsgIcon::Information,
                              grid.Title);
    leave.row[2].clear();
}

// The SSN's own checks; true where the SSN-or-date rule follows them.
bool ssnLeft(CoveredLeave& leave)
{
    // A reference into the row, so clearing or reformatting it changes the answer that
    // CoveredCellLeft returns.
    QString& ssn = leave.row[1];
    if (ssn.isEmpty())
        return false;
    QString digits = ssn;
    digits.remove(u'-');
    // A cell of dashes alone leaves no digits and counts as not a number, so it is emptied without
    // a message, just like one holding letters.
    bool number = !digits.isEmpty();
    for (const QChar c : digits)
        number = number && c >= u'0' && c <= u'9';
    if (!number) {
        ssn.clear();
        return false;
    }
    ssn = FormatSSN(ssn);
    if (!ssn.isEmpty()) {
        // Eleven characters is the full dashed form, 123-45-6789; only that length goes on to
        // IsValidSSN.
        if (ssn.size() == 11) {
            if (!IsValidSSN(ssn)) {
                leave.messages << InvalidSSNMessage();
                leave.refocus = true;
                return false;
            }
        } else {
            // Unlike an SSN refused by IsValidSSN, one of the wrong length still returns true, so
            // the SSN-or-date rule also runs and can add its own message.
            leave.messages << message(QStringLiteral("Please enter a valid SSN."), MsgIcon::Critical,
                                      QStringLiteral("Invalid SSN"));
            leave.refocus = true;
        }
    }
    return true;
}

// A date whose year has three digits ("1/1/999") is a date all the same, of a year
// long before any date of birth the grid takes.
std::optional<QDate> threeDigitYearDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3 || parts.at(2).size() != 3)
        return std::nullopt;
    bool monthRead = false;
    bool dayRead = false;
    bool yearRead = false;
    const QDate date(parts.at(2).toInt(&yearRead), parts.at(0).toInt(&monthRead), parts.at(1).toInt(&dayRead));
    // toInt accepts a sign, so "+99" would pass the three-character test and read as year 99;
    // allowing only digits, slashes and blanks refuses it.
    const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() || c == u'/' || c == u' '; });
    if (!digits || !monthRead || !dayRead || !yearRead || parts.at(0).size() > 2 || parts.at(1).size() > 2
        || !date.isValid())
        return std::nullopt;
    return date;
}

// The date of birth's own checks; true where the SSN-or-date rule follows them.
bool dateLeft(const CoveredGridParams& grid, CoveredLeave& leave)
{
    QString& date = leave.row[2];
    // An empty date or one with a full stop is left as it stands: no message, no rewrite, and the
    // SSN-or-date rule is not reached.
    if (date.isEmpty() || date.contains(u'.'))
        return false;
    std::optional<QDate> read = ReadDate(date);
    if (!read)
        read = threeDigitYearDate(date);
    if (!read) {
        leave.messages << message(kInvalidDate, MsgIcon::Critical, grid.Title);
        leave.refocus = true;
        return false;
    }
    // Rewritten before the year limits are tested, so a date refused for its year goes back to the
    // user in its shown form.
    date = ShownDate(*read);
    if (read->year() > kTaxYear) {
        leave.messages << message(QStringLiteral("The year cannot be greater than current year."), MsgIcon::Information,
                                  grid.Title);
        leave.refocus = true;
        return false;
    }
    if (read->year() < kEarliestYear) {
        leave.messages << message(kInvalidDate, MsgIcon::Information, grid.Title);
        leave.refocus = true;
        return false;
    }
    return true;
}

} // namespace

const CoveredGridParams& CoveredGrid1095C()
{
    static const CoveredGridParams params{17, QStringLiteral("PART3_"), QStringLiteral("1095-C"), false, true};
    return params;
}

const CoveredGridParams& CoveredGrid1095B()
{
    static const CoveredGridParams params{23, QStringLiteral("PART4_"), QStringLiteral("1095-B"), true, false,
                                          {37, 38, 39}};
    return params;
}

int CoveredHeldLimit(int index)
{
    // An SSN and a date both hold 11 characters, although CoveredTypedLimit lets only 10 be typed
    // into a date.
    return index == 0 ? 50 : index <= 2 ? 11 : 1;
}

int CoveredTypedLimit(const CoveredGridParams& grid, int line, int index)
{
    switch (index) {
    case 0: return grid.LongNameLines.contains(line) ? CoveredHeldLimit(0) : 28;
    case 1: return 11;
    case 2: return 10;
    default: return 1;
    }
}

bool NameCodeDropped(const CoveredGridParams& grid, char16_t code)
{
    if (inRange(code, 58, 64) || inRange(code, 91, 96) || inRange(code, 123, 126))
        return true;
    if (!grid.NameKeepsPunctuation)
        return inRange(code, 33, 47);
    // The gaps in these ranges let 39, 44, 45 and 46 through: apostrophe, comma, hyphen and full
    // stop. Control codes such as backspace, the blank, digits, letters and codes above 126 are
    // kept in either grid.
    return inRange(code, 33, 38) || inRange(code, 40, 43) || code == 47;
}

CellEdit RebuildFormattedCell(int index, const CellEdit& cell, QChar typed)
{
    return RebuildFormatted(cell, typed, index == 1 ? &FormatSSN : &FormatDate);
}

CellEdit RebuildFormatted(const CellEdit& cell, QChar typed, QString (*format)(const QString&))
{
    const QString& text = cell.text;
    const int start = qBound(0, cell.caret, int(text.size()));
    // The caret is taken as the start of the selection. With "1234", caret 1, two characters
    // selected and 9 typed, this is "19", the rest is "4", and `format` receives "194".
    const QString typedUpTo = text.left(start) + typed;
    QString right = text.mid(start);
    if (cell.selectionLength > 0)
        right = right.mid(cell.selectionLength);
    CellEdit result;
    result.text = format(typedUpTo + right);
    result.caret = int(CaretAfterTypedDigits(typedUpTo, result.text));
    return result;
}

CellTyping CoveredKeyTyped(const CoveredGridParams& grid, int row, int index, const QString& name,
                           const CellEdit& cell, QChar typed)
{
    CellTyping result;
    char16_t code = typed.unicode();
    if (index == 0) {
        if (!NameCodeDropped(grid, code)) {
            result.kind = CellTyping::Kind::Insert;
            result.insert = typed;
        }
        return result;
    }
    // Code 0 matches none of the tests below, so the key is dropped, backspace included.
    if (grid.LaterRowsNeedName && row > 0 && name.isEmpty())
        code = 0;
    if (index == 1 || index == 2) {
        // Backspace goes to the box as an ordinary key; only digits and the cell's own separator
        // cause a rebuild.
        if (code == 8) {
            result.kind = CellTyping::Kind::Insert;
            result.insert = typed;
            return result;
        }
        const char16_t separator = index == 1 ? u'-' : u'/';
        if (code != 0 && (inRange(code, u'0', u'9') || code == separator)) {
            result.kind = CellTyping::Kind::Rebuilt;
            result.rebuilt = RebuildFormattedCell(index, cell, QChar(code));
        }
        return result;
    }
    if (code == u'X' || code == u'x') {
        result.kind = CellTyping::Kind::Insert;
        result.insert = QChar(u'X');
    }
    return result;
}

QStringList CoveredClicked(bool payerChosen, const QStringList& row, int index)
{
    QStringList after = row;
    // The index test also guards row.at(index) below, which relies on the row having its 16 cells.
    if (!payerChosen || row.at(0).isEmpty() || index < 3 || index >= kCoveredCells)
        return after;
    const QString& clicked = row.at(index);
    if (clicked == u"X") {
        after[index].clear();
        return after;
    }
    if (!clicked.isEmpty())
        return after;
    if (index == 3) {
        // The loop empties the clicked cell too; it gets its X after the branches. Clicking June
        // on a row marked for 12 months takes the other branch and leaves June alone marked.
        for (int i = 3; i < kCoveredCells; ++i)
            after[i].clear();
    } else {
        after[3].clear();
    }
    after[index] = QStringLiteral("X");
    return after;
}

CoveredLeave CoveredCellLeft(const CoveredGridParams& grid, bool payerChosen, const QStringList& row, int index)
{
    // `shown` starts as the text the cell held, or empty for an index outside the row, and stays
    // so when the checks are skipped.
    CoveredLeave leave{row, {}, false, index >= 0 && index < row.size() ? row.at(index) : QString()};
    if (!payerChosen || row.at(0).isEmpty() || (index != 1 && index != 2))
        return leave;
    const bool paired = index == 1 ? ssnLeft(leave) : dateLeft(grid, leave);
    // Must be taken before ssnOrDate: leaving a date beside an SSN empties the date in the row,
    // while `shown` still holds it for the message.
    leave.shown = leave.row.at(index);
    if (paired)
        ssnOrDate(grid, leave);
    return leave;
}
