#pragma once

#include <QList>
#include <QString>

// The W-2C shows every item twice: as previously reported and as correct. One table of
// those pairs (boxes, columns and what kind of item they hold) drives the binding of a
// stored W-2C, its save statements, the clears, the amount display and the pair rule.

enum class W2CPairKind {
    Amount,       // boxes 1 to 11, the box 12 amounts, boxes 16 to 19
    Box12Code,    // a box 12 code
    Box14Text,    // a box 14 line
    StateCode,    // box 15 state
    StateNumber,  // box 15 employer's state ID number
    Locality,     // box 20 locality name
    Mark,         // a box 13 check box ("X" or empty)
};

struct W2CPair {
    QString PreviousBox;     // "txt_1a"
    QString CorrectBox;      // "txt_1b"
    QString PreviousColumn;  // "WAGES"
    QString CorrectColumn;   // "CORR_WAGE"
    W2CPairKind Kind = W2CPairKind::Amount;
};

// Every pair of the W-2C, boxes 1 to 20 in the order the save writes them, then box 13.
const QList<W2CPair>& W2CPairs();
// The pair a box belongs to (either side); null when none.
const W2CPair* W2CPairOf(const QString& box);

// A box of the W-2C that is not one side of a pair: its [W2C] column.
struct W2CField {
    QString Box;
    QString Column;
};
// The employee, employer and correction boxes the save's first statement writes, in
// its order (VOID from txtAVoid included).
const QList<W2CField>& W2CIdentityFields();
