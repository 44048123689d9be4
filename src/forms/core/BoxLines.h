#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The groups of boxes a form's screen treats together, declared once per form next to
// its box table. The leave rules, the check before saving, the save's blanking of empty
// state lines and print staging's clean-up all read them from here.

// How a state line's number box takes the payer's state number when a state is chosen.
enum class StateNumberFill {
    Replace,    // the payer's number for the state, when there is one, replaces the box's text
    WhenEmpty,  // only an empty box takes it
};

// One state line: state tax, state code, the payer's state number and state income.
struct StateLine {
    QString TaxBox;       // "txtStateTx1"
    QString CodeBox;      // "txtState1"
    QString NumberBox;    // "txtStateID1"
    QString IncomeBox;    // "txtStateInc1"; empty when the line has none
    // The columns emptied, on the saved return and on its print copy, when the tax
    // column holds the empty text.
    QString TaxColumn;
    QStringList BlankedColumns;
    // The save empties them on the saved return too (print staging always does).
    bool BlankOnSave = true;
    // The message of the check before saving (and of leaving the number box) for a line
    // with a state and no number or the reverse: "Please enter State and Payer's State
    // No. in Box 17."
    QString PairText;
    // The message of leaving the number box, where the form words it otherwise than the
    // check before saving; empty: PairText.
    QString LeavePairText;
    // Leaving the number box compares code and number trimmed of blanks (the check before
    // saving compares them as they stand).
    bool PairTrimmed = false;
    StateNumberFill NumberFill = StateNumberFill::Replace;
    // Leaving the number box trims it.
    bool TrimNumber = true;
    // A state outside the combined federal/state filing program gets a number of one
    // blank and the notice about the program.
    bool Placeholder = true;
    // Entering the line (once a recipient TIN is shown) tells the user that only the
    // first state line is e-filed.
    bool SecondLineNotice = false;
    // Leaving the number box shows PairText when exactly one of code and number is filled.
    bool PairCheckOnLeave = true;
    // The check before saving refuses the line when exactly one of code and number is
    // filled; false: the line has no pair check before saving.
    bool PairCheckOnSave = true;
    // Leaving the code box refuses a code States does not hold, and does nothing while no
    // payer is shown; false: any code is taken, and whenever the box holds one the
    // payer's number for it is looked up (no list of codes, no notice).
    bool CodeChecked = true;
    // The message of leaving the code box with a code States does not hold; empty:
    // "Please enter a proper state."
    QString UnknownStateText;
};

// One local line: local tax, locality name and local income.
struct LocalLine {
    QString TaxBox;
    QString NameBox;
    QString IncomeBox;
    QString TaxColumn;
    QStringList BlankedColumns;
};

// Codes with their amounts (W-2 box 12): each code box beside its amount box.
struct CodeAmountGroup {
    QList<QPair<QString, QString>> Pairs;   // code box, amount box
    QString PairText;                       // the check's message for a code without amount or the reverse
};

// X boxes of which at most one holds "X" (1099-R box 2b, 1099-B boxes 2 and 6): a click
// empties every box of the group, then marks the clicked one, so a click on a box already
// marked changes its text too and is an edit; any key typed into one empties the others.
struct ExclusiveMarks {
    QStringList Boxes;
    // A key typed into one box empties the others too; false: only a click does, so
    // typing may leave several marked.
    bool TypingExclusive = true;
};

// A correction's previous value beside the correct one (W-2C).
struct CorrectionPair {
    QString PreviousBox;
    QString CorrectBox;
};

struct BoxLines {
    QList<StateLine> States;
    QList<LocalLine> Locals;
    QList<CodeAmountGroup> CodeAmounts;
    QList<ExclusiveMarks> ExclusiveMarkGroups;
    QList<CorrectionPair> Corrections;

    // The state line that box belongs to (any of its four boxes); null when none.
    const StateLine* stateLineOf(const QString& box) const;
    // The exclusive group that box belongs to; null when none.
    const ExclusiveMarks* exclusiveGroupOf(const QString& box) const;
    // Every box any line names, in declaration order.
    QStringList boxes() const;
};
