/*
 * Feeds a table view from a copy of one read's rows: load stores them with no data row visible,
 * showRows reveals them in growing steps, and clear returns to rest. A column count of 0 marks the
 * rest state.
 */
#include "ImportSheetGrid.h"

#include "ProgramHelpers.h"

#include <algorithm>

void ImportSheetGrid::load(const QStringList& headings, const QList<QStringList>& rows, int columns, int lettered,
                           qsizetype dataRows, qsizetype numberedRows)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size() + 1);
    m_rows.append(headings);
    m_rows.append(rows);
    m_shown = 0;
    m_dataRows = std::max(dataRows, rows.size());
    m_numbered = numberedRows;
    m_columns = columns;
    m_lettered = std::min(lettered, columns);
    endResetModel();
}

void ImportSheetGrid::showRows(qsizetype count)
{
    count = std::min(count, m_dataRows);
    // Rows are not taken back here, and an insertion needs at least one row. As the heading is row
    // 0, data row n is grid row n: going from 2 to 5 shown inserts rows 3 to 5.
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
    m_numbered = 0;
    m_columns = 0;
    m_lettered = 0;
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
    return m_columns == 0 ? 2 : m_columns;
}

QVariant ImportSheetGrid::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // These are rows counted in m_dataRows but not stored. A stored row shorter than the grid is
    // covered by value() below, which gives an empty string past its end.
    if (index.row() >= m_rows.size())
        return m_columns == 0 ? QVariant() : QVariant(QString());
    return m_rows.at(index.row()).value(index.column());
}

QVariant ImportSheetGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return m_columns == 0 || section < m_numbered ? QString::number(section + 1) : QString();
    return section < m_lettered ? ColumnLetter(section + 1) : QString();
}
