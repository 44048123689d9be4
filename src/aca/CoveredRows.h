#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "Prompter.h"

// The rules of one row of a covered-individuals grid (16 cells: 0 name, 1 SSN, 2 date of
// birth, 3 covered all 12 months, 4-15 January to December), shared by the 1095-C and
// 1095-B screens. Each rule is a pure function of the row's texts; the grid widget
// applies the answer.

// What distinguishes one grid instance from the other.
struct CoveredGridParams {
    int FirstLine = 17;                 // the line of the grid's first row
    QString Prefix;                     // the column prefix: "PART3_"
    QString Title;                      // the title of the leave checks' messages
    // The name cell keeps the apostrophe, comma, hyphen and full stop.
    bool NameKeepsPunctuation = false;
    // Rows after the first take SSN, date and mark keys only while their name cell
    // holds text.
    bool LaterRowsNeedName = false;
    // The lines whose name cell takes as many characters as its column holds, not 28.
    QList<int> LongNameLines = {};
};
const CoveredGridParams& CoveredGrid1095C();
const CoveredGridParams& CoveredGrid1095B();

inline constexpr int kCoveredRows = 18;
inline constexpr int kCoveredCells = 16;

// The most characters the user types or pastes into cell `index` of a line: 28 for a
// name (the column's 50 on the long-name lines), 11 for an SSN, 10 for a date, 1 for a
// mark.
int CoveredTypedLimit(const CoveredGridParams& grid, int line, int index);
// The most characters a cell holds: its column's width.
int CoveredHeldLimit(int index);

// A cell's edit state.
struct CellEdit {
    QString text;
    int caret = 0;
    int selectionLength = 0;
};

// What a typed character does to a cell: dropped, inserted by the box as usual (names
// and marks; the character may be changed, x to X), or the cell rebuilt (SSN and date
// of birth: text and caret set, the character itself never inserted).
struct CellTyping {
    enum class Kind { Drop, Insert, Rebuilt } kind = Kind::Drop;
    QChar insert;          // Insert
    CellEdit rebuilt;      // Rebuilt
};
// `row` is the grid row (0 for the first line); `name` the row's name cell.
CellTyping CoveredKeyTyped(const CoveredGridParams& grid, int row, int index, const QString& name,
                           const CellEdit& cell, QChar typed);
// The name cell's filter alone: true when the character is dropped.
bool NameCodeDropped(const CoveredGridParams& grid, char16_t code);
// Rebuilding an SSN (index 1) or date (index 2) cell with the typed character at the
// caret in place of the selection; the caret behind the typed character.
CellEdit RebuildFormattedCell(int index, const CellEdit& cell, QChar typed);
// The formatted typing those cells and the screens' EIN and date boxes share: the typed
// character put in place of the selection at the caret, the whole passed through
// `format`, the caret behind the typed character (CaretAfterTypedDigits).
CellEdit RebuildFormatted(const CellEdit& cell, QChar typed, QString (*format)(const QString&));

// A click on cell `index` of a row: the row afterwards. Nothing changes without a chosen
// payer, with an empty name cell, on cells 0-2 or on a cell holding other text than
// "X" or nothing. Setting All 12 Months empties every month first; setting a month
// empties All 12 Months.
QStringList CoveredClicked(bool payerChosen, const QStringList& row, int index);

// Leaving cell `index` of a row: the row afterwards, the messages in the order shown,
// whether the focus goes back into the cell left, and what the cell left shows while the
// messages speak of it (its own rewrite, before the SSN-or-date rule empties a date).
struct CoveredLeave {
    QStringList row;
    QList<Message> messages;
    bool refocus = false;
    QString shown;
};
CoveredLeave CoveredCellLeft(const CoveredGridParams& grid, bool payerChosen, const QStringList& row, int index);
