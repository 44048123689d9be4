#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <optional>

// The numbers of one sheet of a BIFF (.xls) workbook, by cell, read from the sheet's
// own records. FreeXL hands a number under a date format over only as the date text it
// makes of it, in which a number no date can show (1e300, a negative one, one past
// 9999) reads as 1 January 1900 and every fourth year has a leap day; the .xls reader
// shows such a cell from its number instead.
class XlsSheetNumbers {
public:
    // Reads the numbers of sheet `sheetIndex` (0-based, in the order the workbook lists
    // its sheets) from the workbook stream (ReadXlsWorkbookStream): its NUMBER, RK and
    // MULRK records. False, with nothing kept, when the stream lists no such sheet.
    bool read(const QByteArray& stream, unsigned int sheetIndex);

    // The number the sheet holds in that cell (0-based row and column); none for a cell
    // that holds none.
    std::optional<double> at(unsigned int row, unsigned int column) const;

private:
    QHash<quint64, double> m_numbers;
};
