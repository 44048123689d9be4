#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include "BoxKind.h"

// Which block of the screen a box belongs to; it decides which clears empty it.
enum class BoxGroup {
    Payer,      // emptied by the full clear only
    Recipient,  // emptied by the full and the recipient clear
    Account,    // the account number: as Recipient
    Return,     // the return's own boxes: emptied by all three clears
};

// The three depths an entry screen clears itself at.
enum class ClearDepth {
    Full,       // every box
    Recipient,  // recipient and return, the payer kept
    Return,     // the return's own boxes only
};

// The statements that write a box's column.
enum class BoxWrite : unsigned {
    Insert = 1u << 0,   // the first return of a recipient on file (record number 1)
    Create = 1u << 1,   // a new return with the next record number
    Update = 1u << 2,   // the full write of the return
};
Q_DECLARE_FLAGS(BoxWrites, BoxWrite)
Q_DECLARE_OPERATORS_FOR_FLAGS(BoxWrites)

// One box of an entry screen bound to one column of the form's return table.
struct Box {
    QString Name;               // the control's name: "txtRent"
    QString Column;             // the return table's column: "RENTS"; empty when unbound
    BoxKind Kind = BoxKind::Text;
    BoxGroup Group = BoxGroup::Return;
    BoxWrites Writes;           // the statements that store it
    // Typing limit of the box; 0 in a declaration means the column's size in the schema
    // registry, which BoxTable fills in.
    int MaxLength = 0;
    // The column's size in the schema registry (filled in by BoxTable); 0 when unbound.
    int ColumnSize = 0;
    bool CountsForFinished = false;  // a value neither empty nor "0" makes the return finished
    bool CountsAsAmount = false;     // the check before saving counts it as an entered amount
    bool MarksChange = false;        // an edit of it marks the screen as holding unsaved edits
    bool LeaveNeedsPayer = false;    // its leave rule runs only while a payer name is shown
    int StateLine = 0;               // 1 or 2 for the boxes of a state line; 0 otherwise
    QString Caption;                 // the label beside it ("Rents")

    bool clearedBy(ClearDepth depth) const;
};

// The size of a text column in the schema registry; 0 when the table or column is unknown.
int ColumnSize(const QString& table, const QString& column);

// The boxes of one form's entry screen in the screen's tab order, with the return table
// they are bound to. Built once per form type; constant afterwards.
class BoxTable {
public:
    BoxTable() = default;
    // Boxes declared with MaxLength 0 take their column's size from the schema registry.
    // screenBoxes are the screen's unbound work boxes (keys, city pieces, indexes): no
    // column, only their Group, which decides the clears that empty them.
    BoxTable(QString table, QList<Box> boxes, QList<Box> screenBoxes = {});

    const QString& table() const { return m_table; }
    const QList<Box>& boxes() const { return m_boxes; }
    const QList<Box>& screenBoxes() const { return m_screenBoxes; }

    // The box of that control name (exact); null when none.
    const Box* box(const QString& name) const;
    // The box bound to that column (compared without regard to case); null when none.
    const Box* boxForColumn(const QString& column) const;

    // Boxes written by a statement, in table order.
    QList<const Box*> written(BoxWrite statement) const;
    // Boxes a clear of that depth empties: the bound boxes in table order, then the
    // screen's work boxes.
    QList<const Box*> clearedBy(ClearDepth depth) const;
    QList<const Box*> ofKind(BoxKind kind) const;
    // Names of the boxes that count for the finished test / as an entered amount.
    QStringList finishedBoxes() const;
    QStringList amountBoxes() const;
    // Names of the boxes whose edit marks the screen changed.
    QStringList changeBoxes() const;

private:
    QString m_table;
    QList<Box> m_boxes;
    QList<Box> m_screenBoxes;
};
