#pragma once

#include <QByteArray>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include "NumberFormat.h"

// What the number formats of a BIFF (.xls) workbook's cell formats (its XF records) make
// of a number: the text the .xlsx reader gives a number under the same format
// (CellNumberText), from a format id built in (BuiltInNumberFormat) or a FORMAT record of
// the workbook, its dates counted as its DATEMODE record says. The reader shows a number
// cell and a formula's number by it.
class XlsCellFormats {
public:
    // Reads the globals' XF, FORMAT and DATEMODE records from the workbook stream
    // (ReadXlsWorkbookStream). False, with nothing kept, where a format code is longer
    // than a spreadsheet takes (kLongestNumberFormatCode).
    bool read(const QByteArray& stream);

    // What a number shows under cell format `xf`; General under a format the globals do
    // not hold.
    QString shown(quint16 xf, double number) const;

private:
    QStringList m_codes;   // the format code of each XF, by its index
    DateSystem m_dates = DateSystem::From1900;
};
