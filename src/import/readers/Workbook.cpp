/*
 * Turns 1-based sheet places into list indexes, checking the column against that row's own length.
 */
#include "Workbook.h"

QString SheetRead::cell(qint64 row, int column) const
{
    if (row < 1 || row > rows.size())
        return QString();
    const QStringList& line = rows[row - 1];
    if (column < 1 || column > line.size())
        return QString();
    return line[column - 1];
}
