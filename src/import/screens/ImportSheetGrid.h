#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// How a sheet of `records` records is gone through for the grid: the sheet rows passed
// one by one, the number the "Reading: " caption shows for each, and the data rows the
// grid holds. Where the records start at row 10 the passes are rows 10 to n + 12,
// counted 1 to n + 3, and the grid holds those n + 3 rows; where they start at row 2
// the passes are rows 1 to n + 3, counted -2 to n, and the grid holds rows 2 to n + 2.
struct SheetReadingPasses {
    qint64 firstRow = 0;
    qint64 lastRow = -1;
    qint64 countOffset = 0;   // the caption's number is the sheet row less this
    qint64 dataRows = 0;
};
SheetReadingPasses ReadingPasses(qint64 firstDataRow, qint64 records);

// What the import screen's grid shows of the sheet being read: grid row 1 the sheet's
// heading row, then its data rows as they are taken, one grid column per sheet column
// and a spare one; the columns are lettered ("A", "B", ...; the spare one has none)
// and the rows numbered in the headers. At rest the grid is 2 by 2 and empty.
class ImportSheetGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The heading row and the data rows of a read, `columns` sheet columns wide; none
    // of the data rows is shown yet. The grid holds `dataRows` data rows, the ones past
    // those given empty, as the sheet's rows past its last cell are.
    void load(const QStringList& headings, const QList<QStringList>& rows, int columns, qsizetype dataRows);
    // Shows the first `count` data rows.
    void showRows(qsizetype count);
    qsizetype shownRows() const { return m_shown; }
    // Back to the empty 2 by 2 grid.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<QStringList> m_rows;   // the heading row, then the data rows
    qsizetype m_shown = 0;       // data rows shown
    qsizetype m_dataRows = 0;    // data rows held
    int m_columns = 0;           // sheet columns; 0 at rest
};
