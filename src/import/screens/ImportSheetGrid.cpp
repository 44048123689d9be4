#include "ImportSheetGrid.h"

#include "ProgramHelpers.h"

#include <algorithm>

SheetReadingPasses ReadingPasses(qint64 firstDataRow, qint64 records)
{
    SheetReadingPasses passes;
    if (records <= 0)
        return passes;
    if (firstDataRow >= 10) {
        passes.firstRow = firstDataRow;
        passes.lastRow = firstDataRow + records + 2;
        passes.countOffset = firstDataRow - 1;
        passes.dataRows = records + 3;
    } else {
        passes.firstRow = 1;
        passes.lastRow = records + 3;
        passes.countOffset = 3;
        passes.dataRows = records + 1;
    }
    return passes;
}

void ImportSheetGrid::load(const QStringList& headings, const QList<QStringList>& rows, int columns,
                           qsizetype dataRows)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size() + 1);
    m_rows.append(headings);
    m_rows.append(rows);
    m_shown = 0;
    m_dataRows = std::max(dataRows, rows.size());
    m_columns = columns;
    endResetModel();
}

void ImportSheetGrid::showRows(qsizetype count)
{
    count = std::min(count, m_dataRows);
    if (m_columns == 0 || count <= m_shown)
        return;
    beginInsertRows(QModelIndex(), int(m_shown + 1), int(count));
    m_shown = count;
    endInsertRows();
}

void ImportSheetGrid::clear()
{
    beginResetModel();
    m_rows.clear();
    m_shown = 0;
    m_dataRows = 0;
    m_columns = 0;
    endResetModel();
}

int ImportSheetGrid::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns == 0 ? 2 : int(m_shown + 1);
}

int ImportSheetGrid::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns == 0 ? 2 : m_columns + 1;
}

QVariant ImportSheetGrid::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    if (index.row() >= m_rows.size())
        return m_columns == 0 ? QVariant() : QVariant(QString());
    return m_rows.at(index.row()).value(index.column());
}

QVariant ImportSheetGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section < m_columns ? ColumnLetter(section + 1) : QString();
}
