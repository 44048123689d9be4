#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

class QAbstractItemView;
class QListWidget;

// The lists that hold a payer's returns or recipients, tens of thousands of lines:
// filled in one insertion, with rows of one size, and selected from code range by
// range, so that filling, selecting and counting cost in proportion to the lines, never
// to their square. (A list selected line by line compares every change with the whole
// selection so far; a list item made inside its list is looked for among all the others.)

// How many lines one step of a long selection from code takes; between the steps the
// caller may draw the count so far.
inline constexpr qint64 kSelectionStep = 5000;

// Empties `list` and puts `lines` in, in one insertion. Every row takes the size of the
// widest of the longest lines, so the list lays out and draws without measuring each
// line.
void FillListLines(QListWidget& list, const QStringList& lines);

// Makes the first `count` lines of `view` (at most all of them) its whole selection:
// the first step clears what was selected before, and the lines go in `kSelectionStep`
// at a time, each step one change of the selection; between two steps `betweenSteps` is
// told how many of the lines are selected so far. A count of 0 clears the selection.
void SelectOnlyFirstRows(QAbstractItemView& view, qint64 count, const std::function<void(qint64)>& betweenSteps = {});

// Makes `rows` (ascending) the whole selection of `view` in one change; each run of
// consecutive rows is one range.
void SelectOnlyRows(QAbstractItemView& view, const std::vector<int>& rows);

// The selected rows of `view`, ascending, and how many they are: read from the ranges of
// its selection, not line by line.
std::vector<int> SelectedRows(const QAbstractItemView& view);
qint64 SelectedRowCount(const QAbstractItemView& view);
