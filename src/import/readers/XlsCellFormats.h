#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// What the number formats of a BIFF (.xls) workbook's cell formats (its XF records) make
// of a number, by the rule the .xls reader shows FreeXL's numbers by: under a date format
// m/d/yyyy, under a date and time format yyyy-mm-dd hh:mm:ss, under a time format
// hh:mm:ss, and General under any other. The reader shows a formula's number by it,
// which FreeXL passes by.
class XlsCellFormats {
public:
    // Reads the globals' XF and FORMAT records from the workbook stream
    // (ReadXlsWorkbookStream).
    void read(const QByteArray& stream);

    // What a number shows under cell format `xf`; General under a format the globals do
    // not hold.
    QString shown(quint16 xf, double number) const;

private:
    enum class Kind : quint8 { General, Date, DateTime, Time };
    QList<Kind> m_kinds;   // by XF index
};
