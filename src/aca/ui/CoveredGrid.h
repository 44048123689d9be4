#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "ClickWatch.h"
#include "CoveredRows.h"

class Prompter;
class QLineEdit;
class QWidget;
struct TypedKey;

// The words of a column head of the grid whose page begins at form line `firstLine`
// (head 0 to 4: columns (a) to (e)), and a month's name under column (e) (month 0 to 11).
QString CoveredHead(int firstLine, int head);
QString CoveredMonth(int firstLine, int month);

// The covered-individuals grid of a health-coverage screen: 18 rows of 16 text cells,
// the first rows on one page and the rest on the continuation page. Each cell is named
// after its line and index ("txt17(3)"). The grid runs the row rules of CoveredRows:
// typing, and pasting and dropping through the same typing rule, clicks on the month marks, the checks on leaving an SSN or
// date-of-birth cell, select-on-focus and the unsaved-edit rule, which it reports
// through `edited`. Tab walks a line from its name to December and on to the next line.
class CoveredGrid : public QObject {
    Q_OBJECT
public:
    CoveredGrid(const CoveredGridParams& params, Prompter& prompter, QWidget* firstPage, QWidget* continuationPage,
                int firstPageRows, QObject* parent = nullptr);

    const CoveredGridParams& params() const { return m_params; }
    // The cell of a grid row (0-17) and index (0-15).
    QLineEdit* cell(int row, int index) const { return m_cells.at(row * kCoveredCells + index); }
    // The cell of a form line ("txt28" with index 0 is line 28's name cell).
    QLineEdit* cellOfLine(int line, int index) const { return cell(line - m_params.FirstLine, index); }
    QStringList rowTexts(int row) const;
    // Writes a row's texts (only the cells whose text changes).
    void setRowTexts(int row, const QStringList& texts);
    // Every cell empty, in line and index order.
    void clear();

    // Whether a payer is chosen on the navigator (the payer-chosen gate).
    std::function<bool()> payerChosen;
    // Called on every change of a cell's text, typed or written.
    std::function<void()> edited;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* page, int firstRow, int rows);
    bool keyTyped(QLineEdit* cell, int row, int index, const TypedKey& typed);
    // Every way of putting text into a cell other than key by key (a paste by the
    // keyboard, the cell's menu or the middle button, a drop, an input method) takes
    // what typing its characters would: a name cell what the name rule lets through,
    // within its limit; an SSN or date cell its digits, laid out as typed; a mark an X.
    void guard(QLineEdit* cell, int row, int index);
    // Runs a cell's leave check; whether a refusal put the focus back into the cell.
    bool left(QLineEdit* cell, int row, int index);

    const CoveredGridParams m_params;
    Prompter& m_prompter;
    QList<QLineEdit*> m_cells;
    // The cell the focus is being put back into: leaving the cell it comes from runs no
    // check, so that two refused cells never trade the focus.
    QLineEdit* m_returning = nullptr;
    // A double-clicked month changes once.
    ClickWatch m_clicks;
};
