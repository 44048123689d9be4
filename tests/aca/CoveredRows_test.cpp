/*
 * Checks the rules for a covered person's row without any widget: what a typed key does to a cell,
 * what a click does to the marks, and what leaving a cell changes, reports and refuses. Keys go
 * through typeInto, which hands them to CoveredKeyTyped and applies its answer; clicks and leaves
 * pass a whole row of texts to CoveredClicked or CoveredCellLeft and check what comes back. In a
 * row, cell 0 is the name, 1 the SSN, 2 the date of birth and 3 the All mark, with month marks
 * after it.
 */
#include <gtest/gtest.h>

#include "CoveredRows.h"
#include "OpenDataFile.h"
#include "TinFormats.h"

namespace {

const CoveredGridParams& C = CoveredGrid1095C();
const CoveredGridParams& B = CoveredGrid1095B();

// Types `keys` one by one into cell `index` of the first row, as the grid does.
CellEdit typeInto(const CoveredGridParams& grid, int index, CellEdit cell, const QString& keys, int row = 0,
                  const QString& name = QStringLiteral("ANN"))
{
    // A key answered with neither Rebuilt nor Insert leaves the cell as it was, so a dropped key
    // is simply missing from the result.
    for (const QChar key : keys) {
        const CellTyping typing = CoveredKeyTyped(grid, row, index, name, cell, key);
        if (typing.kind == CellTyping::Kind::Rebuilt) {
            cell = typing.rebuilt;
        } else if (typing.kind == CellTyping::Kind::Insert) {
            // The caret marks the start of the selection, so the text is kept up to it and resumes
            // selectionLength characters later.
            const int at = cell.caret;
            cell.text = cell.text.left(at) + typing.insert + cell.text.mid(at + cell.selectionLength);
            // One step suits the single characters fed in here. Backspace is also answered with
            // Insert, and is checked by the answer's kind instead of through this helper.
            cell.caret = at + 1;
            cell.selectionLength = 0;
        }
    }
    return cell;
}

// One key typed into an SSN cell (index 1) or a date cell (index 2). With a selection, caret is
// its start.
struct TypingCase {
    int index;
    const char* before;
    int caret;
    int selection;
    char typed;
    const char* after;
    int caretAfter;
};

TEST(CoveredRows, SsnAndDateCellsAreRebuiltAroundTheCaret)
{
    // Digit by digit into an empty cell.
    const char* const ssnSteps[] = {"2", "23", "234-", "234-5", "234-56-", "234-56-7", "234-56-78", "234-56-789",
                                    "234-56-7890"};
    // The caret passes a dash as soon as the digit completing the group brings it in: the third
    // digit gives "234-" with the caret at 4, not 3.
    const int ssnCarets[] = {1, 2, 4, 5, 7, 8, 9, 10, 11};
    CellEdit ssn;
    for (int i = 0; i < 9; ++i) {
        // The cell is carried from step to step, so a caret left in the wrong place would also
        // misplace the digits after it.
        ssn = typeInto(C, 1, ssn, QStringLiteral("234567890").mid(i, 1));
        EXPECT_EQ(ssn.text, QString::fromLatin1(ssnSteps[i]));
        EXPECT_EQ(ssn.caret, ssnCarets[i]);
    }
    const char* const dateSteps[] = {"0", "01/", "01/1", "01/15/", "01/15/1", "01/15/19", "01/15/199", "01/15/1990"};
    const int dateCarets[] = {1, 3, 4, 6, 7, 8, 9, 10};
    CellEdit date;
    const QString digits = QStringLiteral("01151990");
    for (int i = 0; i < 8; ++i) {
        date = typeInto(C, 2, date, digits.mid(i, 1));
        EXPECT_EQ(date.text, QString::fromLatin1(dateSteps[i]));
        EXPECT_EQ(date.caret, dateCarets[i]);
    }

    // The key goes in among the digits, the separators are laid out afresh, and what no longer
    // fits falls off the end. Typing 1 at caret 4 of "234-56-7890" makes 2341567890, cut to nine
    // digits and shown as "234-15-6789"; with "56" selected the 1 replaces it, giving
    // "234-17-890". A typed dash adds no digit, so over a full selection it empties the cell. The
    // last two cases are consecutive keys in a full date: the year 2015 becomes 1201, then 1220.
    const TypingCase cases[] = {
        {1, "234-56-7890", 11, 0, '1', "234-56-7890", 11}, {1, "234-56-7890", 0, 11, '9', "9", 1},
        {1, "234-56-7890", 0, 11, '-', "", 0},             {1, "234-56-7890", 4, 2, '1', "234-17-890", 5},
        {1, "234-56-7890", 4, 0, '1', "234-15-6789", 5},   {1, "234-15-6789", 5, 0, '9', "234-19-5678", 7},
        {1, "234-56-7890", 0, 0, '5', "523-45-6789", 1},   {1, "234-", 4, 0, '-', "234-", 4},
        {1, "234", 3, 0, '-', "234-", 4},                  {1, "234-56", 6, 0, '7', "234-56-7", 8},
        {2, "01/15/1990", 10, 0, '5', "01/15/1990", 10},   {2, "01/15/1990", 0, 10, '0', "0", 1},
        {2, "01/", 3, 0, '/', "01/", 3},                   {1, "abc", 0, 0, '1', "1", 1},
        {2, "07/04/2015", 6, 0, '1', "07/04/1201", 7},    {2, "07/04/1201", 7, 0, '2', "07/04/1220", 8},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
        const CellTyping typing =
            CoveredKeyTyped(C, 0, c.index, QStringLiteral("ANN"), {QString::fromLatin1(c.before), c.caret, c.selection},
                            QChar(c.typed));
        // Rebuilt is expected even where the text stays the same, as with a tenth digit at the end
        // of a full SSN.
        ASSERT_EQ(typing.kind, CellTyping::Kind::Rebuilt);
        EXPECT_EQ(typing.rebuilt.text, QString::fromLatin1(c.after));
        EXPECT_EQ(typing.rebuilt.caret, c.caretAfter);
    }
    // A one-digit month with its slash: the slashes go, the digits fill the places.
    EXPECT_EQ(typeInto(C, 2, {}, QStringLiteral("1/15/1990")).text, QStringLiteral("11/51/990"));
}

TEST(CoveredRows, NamesMarksAndTheRowGate)
{
    EXPECT_EQ(typeInto(C, 0, {}, QStringLiteral("A'B-C D.")).text, QStringLiteral("ABC D"));
    EXPECT_EQ(typeInto(B, 0, {}, QStringLiteral("A'B-C D.")).text, QStringLiteral("A'B-C D."));
    // Digits and accented letters pass in a name, and lower case is not raised as it is for a
    // mark.
    EXPECT_EQ(typeInto(C, 0, {}, QStringLiteral("Ann2\u00e9")).text, QStringLiteral("Ann2\u00e9"));
    // Marks take X and x (as X), nothing else, Backspace neither.
    EXPECT_EQ(typeInto(C, 5, {}, QStringLiteral("x")).text, QStringLiteral("X"));
    for (const QChar key : {QChar(u'a'), QChar(u'1'), QChar(u' '), QChar(8)})
        EXPECT_EQ(CoveredKeyTyped(C, 0, 5, QStringLiteral("ANN"), {}, key).kind, CellTyping::Kind::Drop);
    // Control characters (the edit shortcuts) are dropped in SSN, date and mark cells.
    EXPECT_EQ(CoveredKeyTyped(C, 0, 1, QStringLiteral("ANN"), {}, QChar(22)).kind, CellTyping::Kind::Drop);
    // Because Backspace is not answered with Rebuilt, a dash it erases is not put straight back.
    EXPECT_EQ(CoveredKeyTyped(C, 0, 1, QStringLiteral("ANN"), {QStringLiteral("12"), 2, 0}, QChar(8)).kind,
              CellTyping::Kind::Insert);

    // 1095-C rows after line 17 take nothing into SSN, date and marks without a name,
    // Backspace included; line 17 and every 1095-B row do.
    for (const int index : {1, 2, 3, 9}) {
        // The cell already holds "1", so Backspace has something to erase and is still dropped.
        for (const QChar key : {QChar(u'1'), QChar(u'X'), QChar(8)})
            EXPECT_EQ(CoveredKeyTyped(C, 1, index, QString(), {QStringLiteral("1"), 1, 0}, key).kind,
                      CellTyping::Kind::Drop);
    }
    // The gate asks for a text that is not empty, so a single blank opens the row.
    EXPECT_EQ(CoveredKeyTyped(C, 1, 1, QStringLiteral(" "), {}, u'1').kind, CellTyping::Kind::Rebuilt);
    EXPECT_EQ(CoveredKeyTyped(C, 0, 1, QString(), {}, u'1').kind, CellTyping::Kind::Rebuilt);
    EXPECT_EQ(CoveredKeyTyped(B, 5, 3, QString(), {}, u'x').kind, CellTyping::Kind::Insert);
}

QStringList rowWith(const QString& name, const QList<int>& marked, const QString& other = {}, int otherAt = -1)
{
    // Starts from empty texts, so a cell that a case does not mention is expected to be empty too.
    QStringList row(kCoveredCells);
    row[0] = name;
    for (const int index : marked)
        row[index] = QStringLiteral("X");
    // Written after the marks, so other wins if otherAt is also a marked cell; -1 means there is
    // no such text.
    if (otherAt >= 0)
        row[otherAt] = other;
    return row;
}

// Cell 3 marks all months and the later cells single ones, and setting one kind clears the other.
// Clicking a marked cell takes off that mark alone, so {3, 5} clicked at 3 leaves {5}. Clicking
// the empty month 7 in the same row sets 7 and clears 3, leaving {5, 7}.
TEST(CoveredRows, ClicksKeepOneKindOfMarkInARow)
{
    const QString ann = QStringLiteral("ANN");
    struct Case {
        const char* what;
        QList<int> before;
        int clicked;
        QList<int> after;
    };
    const Case cases[] = {
        {"no marks, All", {}, 3, {3}},
        {"no marks, month", {}, 6, {6}},
        {"All only, All", {3}, 3, {}},
        {"All only, month", {3}, 6, {6}},
        {"months, All", {5, 6}, 3, {3}},
        {"months, another month", {5}, 6, {5, 6}},
        {"months, a marked month", {5, 6}, 6, {5}},
        {"both kinds, All", {3, 5}, 3, {5}},
        {"both kinds, empty month", {3, 5}, 7, {5, 7}},
        {"both kinds, marked month", {3, 5}, 5, {3}},
        {"name cell", {5}, 0, {5}},
        {"SSN cell", {5}, 1, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole rows are compared, so a click that touched the name or another cell would fail as
        // well.
        EXPECT_EQ(CoveredClicked(true, rowWith(ann, c.before), c.clicked), rowWith(ann, c.after));
    }
    // Gates: no payer, no name; a blank name passes.
    EXPECT_EQ(CoveredClicked(false, rowWith(ann, {}), 3), rowWith(ann, {}));
    EXPECT_EQ(CoveredClicked(true, rowWith(QString(), {}), 3), rowWith(QString(), {}));
    EXPECT_EQ(CoveredClicked(true, rowWith(QStringLiteral(" "), {}), 3), rowWith(QStringLiteral(" "), {3}));
    // A cell holding other text ignores its click, but setting a mark still empties it.
    EXPECT_EQ(CoveredClicked(true, rowWith(ann, {}, QStringLiteral("x"), 4), 4), rowWith(ann, {}, QStringLiteral("x"), 4));
    // Marking All empties the "x" in month cell 4; in the next check, marking a month empties the
    // "1" in cell 3.
    EXPECT_EQ(CoveredClicked(true, rowWith(ann, {}, QStringLiteral("x"), 4), 3), rowWith(ann, {3}));
    EXPECT_EQ(CoveredClicked(true, rowWith(ann, {}, QStringLiteral("1"), 3), 8), rowWith(ann, {8}));
}

QStringList row(const char* name, const char* ssn, const char* dob)
{
    QStringList texts(kCoveredCells);
    texts[0] = QString::fromLatin1(name);
    texts[1] = QString::fromLatin1(ssn);
    texts[2] = QString::fromLatin1(dob);
    return texts;
}

// A row as the user leaves it and what must come of it. Both the SSN and the date are expected,
// because leaving either one can empty the date; messages stand in the order they are raised.
struct LeaveCase {
    const char* what;
    int index;
    QStringList before;
    const char* ssnAfter;
    const char* dobAfter;
    QStringList messages;   // "icon|title|text"
    bool refocus;
};

// Flattens the messages so that one comparison covers icon, title, text, count and order.
QStringList described(const QList<Message>& messages)
{
    QStringList texts;
    for (const Message& m : messages)
        texts << QString::number(int(m.icon)) + u'|' + m.title + u'|' + m.text;
    return texts;
}

TEST(CoveredRows, LeavingAnSsnOrDateCellTidiesAndChecksIt)
{
    // Taken from InvalidSSNMessage(), so these cases follow its wording, while the messages below
    // are pinned word for word.
    const QString invalidSsn = QString::number(int(InvalidSSNMessage().icon)) + u'|' + InvalidSSNMessage().title + u'|'
                               + InvalidSSNMessage().text;
    const QString shortSsn = QStringLiteral("16|Invalid SSN|Please enter a valid SSN.");
    const QString bothC = QStringLiteral("64|1095-C|Please enter the Date of birth if the SSN is blank.");
    const QString notDate = QStringLiteral("16|1095-C|Please enter a valid Date of birth - XX/XX/XXXX.");
    // A refused nine-digit SSN leaves the date alone, whereas a short one goes on to the
    // SSN-or-date rule and raises both messages. Years from 1915 to 2015 pass. The year is judged
    // once the text reads as a date, so "1/2/999" is rewritten to "01/02/0999" and then refused,
    // while "2/30/999" is no date and stays as typed.
    const LeaveCase cases[] = {
        {"nine digits grouped", 1, row("ANN", "234567890", ""), "234-56-7890", "", {}, false},
        {"grouped kept", 1, row("ANN", "234-56-7890", ""), "234-56-7890", "", {}, false},
        {"refused SSN", 1, row("ANN", "123-45-6789", "01/02/1990"), "123-45-6789", "01/02/1990", {invalidSsn}, true},
        {"ten digits", 1, row("ANN", "2345678901", ""), "234-56-7890", "", {}, false},
        {"short SSN", 1, row("ANN", "12345", ""), "123-45-", "", {shortSsn}, true},
        {"short SSN and a date", 1, row("ANN", "12345", "01/02/1990"), "123-45-", "", {shortSsn, bothC}, true},
        {"dashes only", 1, row("ANN", "---", "01/02/1990"), "", "01/02/1990", {}, false},
        {"a letter", 1, row("ANN", "12A-45-6789", ""), "", "", {}, false},
        {"accepted SSN beside a date", 1, row("ANN", "234-56-7890", "01/02/1990"), "234-56-7890", "", {bothC}, false},
        {"date rewritten", 2, row("ANN", "", "1/2/1990"), "", "01/02/1990", {}, false},
        {"no date", 2, row("ANN", "", "13/45/2000"), "", "13/45/2000", {notDate}, true},
        {"2015 passes", 2, row("ANN", "", "12/31/2015"), "", "12/31/2015", {}, false},
        {"2016", 2, row("ANN", "", "01/01/2016"), "", "01/01/2016",
         {QStringLiteral("64|1095-C|The year cannot be greater than current year.")}, true},
        {"1915 passes", 2, row("ANN", "", "01/01/1915"), "", "01/01/1915", {}, false},
        {"1914", 2, row("ANN", "", "12/31/1914"), "", "12/31/1914",
         {QStringLiteral("64|1095-C|Please enter a valid Date of birth - XX/XX/XXXX.")}, true},
        // A year of three digits is a year all the same, below 1915.
        {"a three-digit year", 2, row("ANN", "", "1/2/999"), "", "01/02/0999",
         {QStringLiteral("64|1095-C|Please enter a valid Date of birth - XX/XX/XXXX.")}, true},
        {"a three-digit year, no such day", 2, row("ANN", "", "2/30/999"), "", "2/30/999", {notDate}, true},
        {"a full stop", 2, row("ANN", "234-56-7890", "01.02.1990"), "234-56-7890", "01.02.1990", {}, false},
        {"date beside an SSN", 2, row("ANN", "234-56-7890", "1/2/1990"), "234-56-7890", "", {bothC}, false},
        {"no name", 1, row("", "12345", ""), "12345", "", {}, false},
        {"name cell", 0, row("ANN", "12345", ""), "12345", "", {}, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CoveredLeave leave = CoveredCellLeft(C, true, c.before, c.index);
        EXPECT_EQ(leave.row.at(1), QString::fromLatin1(c.ssnAfter));
        EXPECT_EQ(leave.row.at(2), QString::fromLatin1(c.dobAfter));
        EXPECT_EQ(described(leave.messages), c.messages);
        // A message does not by itself send the user back: an accepted SSN beside a date raises
        // one and refocus stays false.
        EXPECT_EQ(leave.refocus, c.refocus);
    }
    // Without a payer nothing changes; the 1095-B grid titles its messages "1095-B".
    EXPECT_EQ(CoveredCellLeft(C, false, row("ANN", "12345", ""), 1).row, row("ANN", "12345", ""));
    const CoveredLeave b = CoveredCellLeft(B, true, row("ANN", "", "13/45/2000"), 2);
    // Stops the test here if the list is empty, since at(0) needs an element.
    ASSERT_EQ(b.messages.size(), 1);
    EXPECT_EQ(b.messages.at(0).title, QStringLiteral("1095-B"));
}

} // namespace
