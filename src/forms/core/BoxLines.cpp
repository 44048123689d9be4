/*
 * Finds the line or group a box name belongs to and collects the names, reading the lists from the
 * front on each call. The pointers returned point into those lists, so they hold only while the
 * lists live and are not changed.
 */
#include "BoxLines.h"

const StateLine* BoxLines::stateLineOf(const QString& box) const
{
    for (const StateLine& line : States) {
        // Income is compared only when the line has such a box; otherwise an empty name would
        // match the first line without one.
        if (box == line.TaxBox || box == line.CodeBox || box == line.NumberBox
            || (!line.IncomeBox.isEmpty() && box == line.IncomeBox))
            return &line;
    }
    return nullptr;
}

const ExclusiveMarks* BoxLines::exclusiveGroupOf(const QString& box) const
{
    for (const ExclusiveMarks& group : ExclusiveMarkGroups) {
        if (group.Boxes.contains(box))
            return &group;
    }
    return nullptr;
}

QStringList BoxLines::boxes() const
{
    QStringList names;
    // Skips empty names but not repeated ones: a box named in two groups is listed twice.
    auto add = [&names](const QString& name) {
        if (!name.isEmpty())
            names.append(name);
    };
    for (const StateLine& line : States) {
        add(line.TaxBox);
        add(line.CodeBox);
        add(line.NumberBox);
        add(line.IncomeBox);
    }
    for (const LocalLine& line : Locals) {
        add(line.TaxBox);
        add(line.NameBox);
        add(line.IncomeBox);
    }
    for (const CodeAmountGroup& group : CodeAmounts) {
        for (const auto& [code, amount] : group.Pairs) {
            add(code);
            add(amount);
        }
    }
    for (const ExclusiveMarks& group : ExclusiveMarkGroups) {
        for (const QString& box : group.Boxes)
            add(box);
    }
    for (const CorrectionPair& pair : Corrections) {
        add(pair.PreviousBox);
        add(pair.CorrectBox);
    }
    return names;
}
