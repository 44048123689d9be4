#include "ListRows.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QStringList>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

// How many of the longest lines (by their characters) are measured for the rows' width:
// measuring every line would cost more than the whole fill. The widest line is as good
// as always among them; one that is not would show with its end cut off.
constexpr qsizetype kMeasuredLines = 32;

// Gives every row of its list one size, the one the list's fill measured.
class OneRowSize : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize size;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return size.isValid() ? size : QStyledItemDelegate::sizeHint(option, index);
    }
};

// The rows of a selection as runs [first, last], ascending. The ranges of a selection
// never overlap (its merges see to that), but they stand in the order they were chosen:
// a click on a line above the lines chosen adds a range after theirs.
std::vector<std::pair<int, int>> selectedRuns(const QAbstractItemView& view)
{
    std::vector<std::pair<int, int>> runs;
    const QItemSelectionModel* model = view.selectionModel();
    if (!model)
        return runs;
    for (const QItemSelectionRange& range : model->selection()) {
        if (range.isValid() && range.parent() == view.rootIndex())
            runs.emplace_back(range.top(), range.bottom());
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

} // namespace

void FillListLines(QListWidget& list, const QStringList& lines)
{
    auto* rows = dynamic_cast<OneRowSize*>(list.itemDelegate());
    if (!rows) {
        rows = new OneRowSize(&list);
        list.setItemDelegate(rows);
    }
    list.setUniformItemSizes(true);
    list.clear();
    list.addItems(lines);
    rows->size = QSize();
    if (lines.isEmpty())
        return;

    std::vector<int> longest(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        longest[size_t(i)] = int(i);
    const auto measured = longest.begin() + std::min<qsizetype>(kMeasuredLines, lines.size());
    std::partial_sort(longest.begin(), measured, longest.end(),
                      [&lines](int a, int b) { return lines.at(a).size() > lines.at(b).size(); });
    QSize widest;
    for (auto row = longest.begin(); row != measured; ++row)
        widest = widest.expandedTo(list.sizeHintForIndex(list.model()->index(*row, 0)));
    rows->size = widest;
}

void SelectOnlyFirstRows(QAbstractItemView& view, qint64 count, const std::function<void(qint64)>& betweenSteps)
{
    QAbstractItemModel* model = view.model();
    QItemSelectionModel* selection = view.selectionModel();
    if (!model || !selection)
        return;
    const QModelIndex root = view.rootIndex();
    const qint64 lines = std::max<qint64>(0, std::min<qint64>(count, model->rowCount(root)));
    if (lines == 0) {
        // Clearing an empty selection changes nothing and says nothing.
        if (selection->hasSelection())
            selection->clearSelection();
        return;
    }
    for (qint64 first = 0; first < lines; first += kSelectionStep) {
        const qint64 last = std::min(first + kSelectionStep, lines) - 1;
        selection->select(QItemSelection(model->index(int(first), 0, root), model->index(int(last), 0, root)),
                          first == 0 ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
        if (betweenSteps && last + 1 < lines)
            betweenSteps(last + 1);
    }
}

void SelectOnlyRows(QAbstractItemView& view, const std::vector<int>& rows)
{
    QAbstractItemModel* model = view.model();
    QItemSelectionModel* selection = view.selectionModel();
    if (!model || !selection)
        return;
    const QModelIndex root = view.rootIndex();
    QItemSelection chosen;
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        chosen.append(QItemSelectionRange(model->index(rows[i], 0, root), model->index(rows[end - 1], 0, root)));
        i = end;
    }
    selection->select(chosen, QItemSelectionModel::ClearAndSelect);
}

std::vector<int> SelectedRows(const QAbstractItemView& view)
{
    std::vector<int> rows;
    for (const auto& [first, last] : selectedRuns(view)) {
        for (int row = first; row <= last; ++row)
            rows.push_back(row);
    }
    return rows;
}

qint64 SelectedRowCount(const QAbstractItemView& view)
{
    qint64 count = 0;
    for (const auto& [first, last] : selectedRuns(view))
        count += last - first + 1;
    return count;
}
