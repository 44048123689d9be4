#pragma once

#include <QHash>
#include <QPair>

#include "GridControl.h"

// A grid held in memory, for tests: cells start empty, unlocked and of type 1 (text);
// setCellType makes button cells. activateCurrentCell records the cell it was given.
class FakeGridControl : public GridControl {
public:
    explicit FakeGridControl(qint64 columns = 0, qint64 rows = 0);

    qint64 maxRows() const override { return m_maxRows; }
    void setMaxRows(qint64 rows) override { m_maxRows = rows; }
    qint64 maxCols() const override { return m_maxCols; }
    void setMaxCols(qint64 columns) { m_maxCols = columns; }

    qint64 row() const override { return m_row; }
    void setRow(qint64 row) override { m_row = row; }
    qint64 col() const override { return m_col; }
    void setCol(qint64 col) override { m_col = col; }
    void activateCurrentCell() override;

    int cellType(qint64 row, qint64 col) const override;
    void setCellType(qint64 row, qint64 col, int type);
    QString text(qint64 row, qint64 col) const override;
    void setText(qint64 row, qint64 col, const QString& text) override;
    QString buttonText(qint64 row, qint64 col) const override;
    void setButtonText(qint64 row, qint64 col, const QString& text) override;
    bool locked(qint64 row, qint64 col) const override;
    void setLocked(qint64 row, qint64 col, bool locked) override;

    // The cell activateCurrentCell last made active; (0, 0) before any.
    QPair<qint64, qint64> activeCell() const { return m_active; }

private:
    using Cell = QPair<qint64, qint64>;

    qint64 m_maxRows = 0;
    qint64 m_maxCols = 0;
    qint64 m_row = 1;
    qint64 m_col = 1;
    Cell m_active{0, 0};
    QHash<Cell, int> m_types;
    QHash<Cell, QString> m_texts;
    QHash<Cell, QString> m_buttonTexts;
    QHash<Cell, bool> m_locks;
};
