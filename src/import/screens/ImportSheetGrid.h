#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// What the import screen's grid shows of the sheet being read: grid row 1 the sheet's
// heading row, then its data rows as they are taken, one grid column per sheet column
// read; the columns of the form's layout are lettered ("A", "B", ...; a spare one read
// past them has none) and the rows numbered in the headers. At rest the grid is 2 by 2
// and empty.
class ImportSheetGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The heading row and the data rows of a read, `columns` sheet columns wide, the
    // first `lettered` of them lettered; none of the data rows is shown yet. The grid
    // holds `dataRows` data rows, the ones past those given empty, as the sheet's rows
    // past its last cell are; its first `numberedRows` rows (the heading row among them)
    // are numbered.
    void load(const QStringList& headings, const QList<QStringList>& rows, int columns, int lettered,
              qsizetype dataRows, qsizetype numberedRows);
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
    qsizetype m_numbered = 0;    // rows numbered, the heading row first
    int m_columns = 0;           // sheet columns; 0 at rest
    int m_lettered = 0;          // sheet columns lettered
};
