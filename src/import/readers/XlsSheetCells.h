#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class XlsCellFormats;

// The cells of one sheet of a BIFF (.xls) workbook as the sheet's own records give them:
// where each cell is and what kind of value it holds. The .xls reader checks FreeXL's
// read of a sheet against them, cell by cell, so that a sheet FreeXL reads amiss (its
// cells empty, or fewer than the records hold, as it reads a workbook whose other sheet
// is damaged) is refused, never taken for a sheet that holds less. FreeXL passes a
// formula by, reads an error value as the number 1 and TRUE or FALSE as 1 or 0: those
// cells the reader shows itself, from the value the record keeps.
class XlsSheetCells {
public:
    enum class Kind : quint8 {
        Blank,    // a format without a value (BLANK, MULBLANK)
        Number,   // NUMBER, RK, MULRK
        Text,     // LABEL, LABELSST, RSTRING
        Bool,     // a BOOLERR that holds TRUE or FALSE, which FreeXL reads as 1 or 0; shown
                  // by the reader as TRUE or FALSE
        Shown,    // a formula's result or an error value, shown by the reader
        Unread,   // a formula whose result the records do not hold in a form the reader reads
    };
    struct Cell {
        quint64 key;   // XlsCellKey
        Kind kind;
        quint16 xf = 0;   // the cell's format (its XF index), which shows a number
    };

    // Reads the cells of sheet `sheetIndex` (0-based, in the order the globals list their
    // sheets) from the workbook stream (ReadXlsWorkbookStream); a cell given again by
    // another record holds what that one gives, and is named by givenTwice. An older
    // workbook's texts are bytes of `codePage`; a formula's number shows under its cell's
    // format, of the workbook's `formats`. False when the stream lists no such sheet.
    bool read(const QByteArray& stream, unsigned int sheetIndex, unsigned int codePage, const XlsCellFormats& formats);

    // The cells, in the order of their rows and, within a row, their columns.
    const std::vector<Cell>& cells() const { return m_cells; }

    // The cells, in that order, that two records give, one of them a value: the sheet
    // says two things of each, and neither can be taken for what it holds. Two records
    // that only format a cell say nothing of its value.
    const std::vector<quint64>& givenTwice() const { return m_givenTwice; }
    // "B14": a cell's column letters and 1-based row.
    static QString cellName(quint64 key);

    // What a cell of kind Shown or Bool shows.
    QString shown(quint64 key) const { return m_shown.value(key); }

private:
    std::vector<Cell> m_cells;
    QHash<quint64, QString> m_shown;
    std::vector<quint64> m_givenTwice;
};
