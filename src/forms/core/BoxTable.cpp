/*
 * Prepares a form's boxes once and then answers queries on them by scanning the lists in
 * declaration order. The constructor reads column sizes from the schema registry and settles each
 * bound box's typing limit, so the registry is needed by then. Lookups return null when nothing
 * matches, and the box pointers handed out point into the table's own lists, so they hold only
 * while the table lives unchanged.
 */
#include "BoxTable.h"

#include "SchemaRegistry.h"

bool Box::clearedBy(ClearDepth depth) const
{
    // Tested before the depth, so even a full clear leaves such a box alone.
    if (Group == BoxGroup::Kept)
        return false;
    switch (depth) {
    case ClearDepth::Full:
        return !FullClearKeeps;
    case ClearDepth::Recipient:
        // FullClearKeeps is not consulted here: a recipient box carrying it survives the full
        // clear but is emptied by this one.
        return Group != BoxGroup::Payer;
    case ClearDepth::Return:
        return Group == BoxGroup::Return;
    case ClearDepth::Tax:
        // TaxClearKeeps shields only boxes of the Return group, and only at this depth; an Account
        // box with the flag is still emptied.
        return Group == BoxGroup::Account || (Group == BoxGroup::Return && !TaxClearKeeps);
    }
    return false;
}

std::optional<QChar> Box::keyFiltered(QChar typed) const
{
    // A box's own filter replaces the kind's entirely, so a character it drops gets no second
    // chance.
    return KeyFilter ? KeyFilter(typed) : FilterBoxKey(Kind, typed);
}

// Returns 0 both for an unknown name and for a column registered without a size; callers can't
// tell them apart.
int ColumnSize(const QString& table, const QString& column)
{
    const SchemaTable* found = SchemaRegistry::instance().table(table);
    if (!found)
        return 0;
    for (const FieldDef& field : found->Def.Fields) {
        if (field.Name.compare(column, Qt::CaseInsensitive) == 0)
            return field.Size;
    }
    return 0;
}

BoxTable::BoxTable(QString table, QList<Box> boxes, QList<Box> screenBoxes)
    : m_table(std::move(table)), m_boxes(std::move(boxes)), m_screenBoxes(std::move(screenBoxes))
{
    for (Box& box : m_boxes) {
        if (box.Column.isEmpty())
            continue;
        box.ColumnSize = ::ColumnSize(m_table, box.Column);
        // A date column holds the date, not the text typed: its size does not limit the box.
        const bool textColumn = !IsAmountKind(box.Kind) && !box.StoresDateOrNull;
        // With a column size of 30, a text box declared 40 is cut to 30 and one declared 20 keeps
        // 20, while an amount box declared 40 keeps 40. A declared 0 takes the size whatever the
        // kind. An unknown column has size 0, which must not cut a declared limit.
        if (box.MaxLength == 0 || (box.ColumnSize > 0 && box.MaxLength > box.ColumnSize && textColumn))
            box.MaxLength = box.ColumnSize;
    }
}

const Box* BoxTable::box(const QString& name) const
{
    // Bound boxes are searched first, so a work box sharing a bound box's name is not found.
    if (const Box* found = boundBox(name))
        return found;
    for (const Box& candidate : m_screenBoxes) {
        if (candidate.Name == name)
            return &candidate;
    }
    return nullptr;
}

const Box* BoxTable::boundBox(const QString& name) const
{
    for (const Box& candidate : m_boxes) {
        if (candidate.Name == name)
            return &candidate;
    }
    return nullptr;
}

const Box* BoxTable::boxForColumn(const QString& column) const
{
    for (const Box& candidate : m_boxes) {
        // Work boxes have no column; the empty test keeps an empty argument from matching an
        // unbound row.
        if (!candidate.Column.isEmpty() && candidate.Column.compare(column, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

QList<const Box*> BoxTable::written(BoxWrite statement) const
{
    QList<const Box*> result;
    for (const Box& candidate : m_boxes) {
        // A row with write flags but no column is skipped, so callers can use Column without
        // testing it.
        if (candidate.Writes.testFlag(statement) && !candidate.Column.isEmpty())
            result.append(&candidate);
    }
    return result;
}

QList<const Box*> BoxTable::clearedBy(ClearDepth depth) const
{
    QList<const Box*> result;
    for (const Box& candidate : m_boxes) {
        if (candidate.clearedBy(depth))
            result.append(&candidate);
    }
    for (const Box& candidate : m_screenBoxes) {
        if (candidate.clearedBy(depth))
            result.append(&candidate);
    }
    return result;
}

QList<const Box*> BoxTable::ofKind(BoxKind kind) const
{
    QList<const Box*> result;
    for (const Box& candidate : m_boxes) {
        if (candidate.Kind == kind)
            result.append(&candidate);
    }
    return result;
}

QStringList BoxTable::finishedBoxes() const
{
    QStringList result;
    for (const Box& candidate : m_boxes) {
        if (candidate.CountsForFinished)
            result.append(candidate.Name);
    }
    return result;
}

QStringList BoxTable::amountBoxes() const
{
    QStringList result;
    for (const Box& candidate : m_boxes) {
        if (candidate.CountsAsAmount)
            result.append(candidate.Name);
    }
    return result;
}

QStringList BoxTable::changeBoxes() const
{
    QStringList result;
    for (const Box& candidate : m_boxes) {
        if (candidate.MarksChange)
            result.append(candidate.Name);
    }
    return result;
}

QStringList BoxTable::names() const
{
    QStringList result;
    for (const Box& candidate : m_boxes)
        result.append(candidate.Name);
    for (const Box& candidate : m_screenBoxes)
        result.append(candidate.Name);
    return result;
}
