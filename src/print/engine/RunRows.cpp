#include "RunRows.h"

#include "DbError.h"

SnapshotRows::SnapshotRows(RecordSet rows, QList<int> columns)
    : m_rows(std::move(rows)), m_columns(std::move(columns)), m_size(m_rows.RecordCount())
{
}

QStringList SnapshotRows::current() const
{
    QStringList values;
    values.reserve(m_columns.size());
    for (int column : m_columns)
        values.append(m_rows.Value(column).toString());
    return values;
}

bool SnapshotRows::read(qsizetype first, qsizetype count, QList<QStringList>& rows, ReportError& error)
{
    rows.clear();
    if (first >= m_size)
        return true;
    try {
        if (first < m_position) {
            m_rows.MoveFirst();
            m_position = 0;
        }
        for (; m_position < first && !m_rows.IsEOF(); ++m_position)
            m_rows.MoveNext();
        for (; qsizetype(rows.size()) < count && !m_rows.IsEOF(); ++m_position) {
            rows.append(current());
            m_rows.MoveNext();
        }
    } catch (const DbError& failure) {
        error = {failure.number(), failure.description()};
        return false;
    }
    return true;
}
