#pragma once

#include <QString>
#include <QtGlobal>

// The spreadsheet-style grid a grid binder (CGrid) fills and reads: rows and columns
// counted from 1, a current cell, and per cell a text, a cell type, a button caption
// and a lock. A screen wraps its grid widget in one of these; tests use
// FakeGridControl.
class GridControl {
public:
    // The cell type of a button cell.
    static constexpr int ButtonCell = 7;

    virtual ~GridControl() = default;

    virtual qint64 maxRows() const = 0;
    virtual void setMaxRows(qint64 rows) = 0;
    virtual qint64 maxCols() const = 0;

    // The current cell.
    virtual qint64 row() const = 0;
    virtual void setRow(qint64 row) = 0;
    virtual qint64 col() const = 0;
    virtual void setCol(qint64 col) = 0;
    // Makes the current cell the active one (the cursor moves there).
    virtual void activateCurrentCell() = 0;

    virtual int cellType(qint64 row, qint64 col) const = 0;
    virtual QString text(qint64 row, qint64 col) const = 0;
    virtual void setText(qint64 row, qint64 col, const QString& text) = 0;
    virtual QString buttonText(qint64 row, qint64 col) const = 0;
    virtual void setButtonText(qint64 row, qint64 col, const QString& text) = 0;
    virtual bool locked(qint64 row, qint64 col) const = 0;
    virtual void setLocked(qint64 row, qint64 col, bool locked) = 0;
};
