#include "Workbook.h"

#include "XlsReader.h"
#include "XlsxReader.h"

#include <QFile>

QString SheetRead::cell(qint64 row, int column) const
{
    if (row < 1 || row > rows.size())
        return QString();
    const QStringList& line = rows[row - 1];
    if (column < 1 || column > line.size())
        return QString();
    return line[column - 1];
}

WorkbookFormat DetectWorkbookFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WorkbookFormat::Unknown;
    const QByteArray head = file.read(8);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return WorkbookFormat::Xlsx;
    if (head == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return WorkbookFormat::Xls;
    return WorkbookFormat::Unknown;
}

SheetRead ReadWorkbookSheet(const QString& path, const QString& sheetName, SheetRange range,
                            const WorkbookLimits& limits)
{
    if (!QFile::exists(path)) {
        SheetRead read;
        read.status = WorkbookStatus::NoFile;
        read.detail = QStringLiteral("The file does not exist.");
        return read;
    }
    switch (DetectWorkbookFormat(path)) {
    case WorkbookFormat::Xlsx:
        return ReadXlsxSheet(path, sheetName, range, limits);
    case WorkbookFormat::Xls:
        return ReadXlsSheet(path, sheetName, range);
    case WorkbookFormat::Unknown:
        break;
    }
    SheetRead read;
    read.status = WorkbookStatus::NotWorkbook;
    read.detail = QStringLiteral("The file is not a workbook.");
    return read;
}
