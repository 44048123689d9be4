#include "ImportSheetGrid.h"

#include "ProgramHelpers.h"

void ImportSheetGrid::load(const QStringList& headings, const QList<QStringList>& rows, int columns)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size() + 1);
    m_rows.append(headings);
    m_rows.append(rows);
    m_shown = 0;
    m_columns = columns;
    endResetModel();
}

void ImportSheetGrid::showRows(qsizetype count)
{
    count = std::min(count, m_rows.size() - 1);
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
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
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
