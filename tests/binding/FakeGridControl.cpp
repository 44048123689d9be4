/*
 * Keeps a grid's cell types, texts, button captions and locks in separate hashes keyed by (row,
 * column), so a cell takes up an entry only once something is set on it. Reading an untouched cell
 * gives a default, and no row or column is checked against the stored maximums.
 */
#include "FakeGridControl.h"

// Columns come first here, while the cell methods take the row first.
FakeGridControl::FakeGridControl(qint64 columns, qint64 rows)
    : m_maxRows(rows)
    , m_maxCols(columns)
{
}

void FakeGridControl::activateCurrentCell()
{
    m_active = Cell(m_row, m_col);
}

int FakeGridControl::cellType(qint64 row, qint64 col) const
{
    return m_types.value(Cell(row, col), 1);
}

void FakeGridControl::setCellType(qint64 row, qint64 col, int type)
{
    m_types.insert(Cell(row, col), type);
}

QString FakeGridControl::text(qint64 row, qint64 col) const
{
    return m_texts.value(Cell(row, col));
}

void FakeGridControl::setText(qint64 row, qint64 col, const QString& text)
{
    m_texts.insert(Cell(row, col), text);
}

QString FakeGridControl::buttonText(qint64 row, qint64 col) const
{
    return m_buttonTexts.value(Cell(row, col));
}

void FakeGridControl::setButtonText(qint64 row, qint64 col, const QString& text)
{
    m_buttonTexts.insert(Cell(row, col), text);
}

bool FakeGridControl::locked(qint64 row, qint64 col) const
{
    return m_locks.value(Cell(row, col), false);
}

void FakeGridControl::setLocked(qint64 row, qint64 col, bool locked)
{
    m_locks.insert(Cell(row, col), locked);
}
