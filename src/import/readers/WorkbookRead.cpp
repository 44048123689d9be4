/*
 * Reads a workbook through one RegularFile, which serves both the check of the first bytes and the
 * reader they select, so the file is not looked up by name again between the two. A failure found
 * here becomes a SheetRead without rows, its status and detail saying why.
 */
#include "WorkbookRead.h"

#include "RegularFile.h"
#include "XlsReader.h"
#include "XlsxReader.h"

namespace {

WorkbookFormat formatOf(const RegularFile& file)
{
    // Eight bytes are enough for the longer signature; a file too short for either one is Unknown.
    const QByteArray head = file.head(8);
    if (head.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return WorkbookFormat::Xlsx;
    if (head == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return WorkbookFormat::Xls;
    return WorkbookFormat::Unknown;
}

SheetRead failed(WorkbookStatus status, const QString& detail)
{
    SheetRead read;
    read.status = status;
    read.detail = detail;
    return read;
}

} // namespace

WorkbookFormat DetectWorkbookFormat(const QString& path)
{
    const RegularFile file(path);
    return formatOf(file);
}

SheetRead ReadWorkbookSheet(const QString& path, const QString& sheetName, SheetRange range,
                            const WorkbookLimits& limits)
{
    const RegularFile file(path);
    // Asked before the format, so that a file that cannot be opened keeps its own status and does
    // not end as NotWorkbook.
    switch (file.problem()) {
    case RegularFile::Problem::None:
        break;
    case RegularFile::Problem::NotRegular:
        return failed(WorkbookStatus::NotAFile, file.problemText());
    case RegularFile::Problem::Missing:
    case RegularFile::Problem::Unreadable:
        return failed(WorkbookStatus::NoFile, file.problemText());
    }
    switch (formatOf(file)) {
    case WorkbookFormat::Xlsx:
        return ReadXlsxSheet(file, sheetName, range, limits);
    case WorkbookFormat::Xls:
        return ReadXlsSheet(file, sheetName, range);
    case WorkbookFormat::Unknown:
        break;
    }
    return failed(WorkbookStatus::NotWorkbook, QStringLiteral("The file is not a workbook."));
}
