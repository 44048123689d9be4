#include "XlsRecordOrder.h"

#include "XlsSharedStrings.h"
#include "XlsWorkbookStream.h"

QString XlsRecordOrderFault(const QByteArray& stream)
{
    const QString misplacedStrings =
        QStringLiteral("The .xls workbook is damaged: its shared strings stand where a workbook keeps none.");
    const QString extentTwice =
        QStringLiteral("The .xls workbook is damaged: a sheet declares its extent twice, or after its cells.");
    const QString textPastRecord = QStringLiteral("The .xls workbook is damaged: a cell's text runs past its record.");
    const bool biff8 = XlsIsBiff8(stream);
    bool inGlobals = true;
    int depth = 0;
    int tables = 0;
    int extents = 0;
    bool cells = false;
    QString fault;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Sst) {
            if (!inGlobals || ++tables > 1) {
                fault = misplacedStrings;
                return false;
            }
        } else if (inGlobals) {
            if (type == XlsRecord::Eof)
                inGlobals = false;
        } else if (type == XlsRecord::Bof) {
            // A sheet, or a chart inside one: what a sheet declares covers both.
            if (depth++ == 0) {
                extents = 0;
                cells = false;
            }
        } else if (type == XlsRecord::Eof) {
            depth = std::max(depth - 1, 0);
        } else if (type == XlsRecord::Dimension) {
            if (++extents > 1 || cells) {
                fault = extentTwice;
                return false;
            }
        } else if (XlsIsCellRecord(type)) {
            cells = true;
        }
        if (type == XlsRecord::Label || type == XlsRecord::RString) {
            const std::optional<XlsCellText> text = XlsCellTextOf(data, biff8);
            if (text && text->at + text->bytes() > data.size()) {
                fault = textPastRecord;
                return false;
            }
        }
        return true;
    });
    // The one table there is stands among the globals.
    if (fault.isEmpty() && tables > 0 && !XlsSharedStrings(XlsSharedStrings::recordsOf(stream)).read())
        fault = QStringLiteral("The .xls workbook is damaged: its shared strings cannot be read.");
    return fault;
}
