/*
 * Walks the records of the stream once, through the globals and then the sheets, and stops at the
 * first one that stands out of place or whose text overruns it. The lambda carries what it has met
 * so far: whether the globals have ended, how many BOFs are open, and what the current sheet has
 * declared. When the walk finds nothing, a table it met is read through by XlsSharedStrings. The
 * message and the offset handed back belong to the same fault.
 */
#include "XlsRecordOrder.h"

#include "XlsSharedStrings.h"
#include "XlsSheetDamage.h"
#include "XlsWorkbookStream.h"

QString XlsRecordOrderFault(const QByteArray& stream, qsizetype* faultAt)
{
    const QString misplacedStrings =
        QStringLiteral("The .xls workbook is damaged: its shared strings stand where a workbook keeps none.");
    const QStringList names = XlsSheetNames(stream);
    const QList<quint32> offsets = XlsSheetOffsets(stream);
    // The sheet whose BOF the walk met last, where the globals place one there (the last
    // they place there, whose records they are).
    QString sheet;
    const auto ofSheet = [&](const QString& unnamed, const QString& named) {
        return sheet.isEmpty() ? unnamed : QStringLiteral("The sheet ") + sheet + QStringLiteral(" is damaged: ") + named;
    };
    const bool biff8 = XlsIsBiff8(stream);
    // The offset of the current record's header. It moves on only when a record passes, so a stop
    // leaves it at the record at fault.
    qsizetype at = 0;
    qsizetype tableAt = 0;
    bool inGlobals = true;
    int depth = 0;
    int tables = 0;
    int extents = 0;
    bool cells = false;
    QString fault;
    WalkXlsRecords(stream, 0, [&](quint16 type, const QByteArray& data) {
        if (type == XlsRecord::Sst) {
            if (tables == 0)
                tableAt = at;
            // Inside a sheet the table is that sheet's damage (a record's type changed).
            if (!inGlobals) {
                fault = ofSheet(misplacedStrings, QStringLiteral("it holds shared strings, which a workbook keeps among its globals."));
                return false;
            }
            if (++tables > 1) {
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
                const qsizetype listed = offsets.lastIndexOf(quint32(at));
                // A sheet at an offset the globals do not list clears the name, so a fault in it
                // is not put down to the sheet before.
                sheet = listed >= 0 && listed < names.size() ? names[listed] : QString();
            }
        } else if (type == XlsRecord::Eof) {
            // Held at 0, since a stray EOF taking it to -1 would keep the next sheet's BOF from
            // resetting the counts.
            depth = std::max(depth - 1, 0);
        } else if (type == XlsRecord::Dimension) {
            if (++extents > 1 || cells) {
                fault = ofSheet(QStringLiteral("The .xls workbook is damaged: a sheet declares its extent twice, or after its cells."),
                                QStringLiteral("it declares its extent twice, or after its cells."));
                return false;
            }
        } else if (XlsIsCellRecord(type)) {
            cells = true;
        }
        if (type == XlsRecord::Label || type == XlsRecord::RString) {
            const std::optional<XlsCellText> text = XlsCellTextOf(data, biff8);
            // Five wide characters in BIFF8 need 9 + 10 = 19 bytes, so a record of 18 is refused.
            if (text && text->at + text->bytes() > data.size()) {
                fault = ofSheet(QStringLiteral("The .xls workbook is damaged: a cell's text runs past its record."),
                                QStringLiteral("a cell's text runs past its record."));
                return false;
            }
        }
        at += 4 + data.size();
        return true;
    });
    // The one table there is stands among the globals.
    if (fault.isEmpty() && tables > 0 && !XlsSharedStrings(XlsSharedStrings::recordsOf(stream)).read()) {
        fault = QStringLiteral("The .xls workbook is damaged: its shared strings cannot be read.");
        // The walk has run on past the table by now, so the offset goes back to it.
        at = tableAt;
    }
    if (faultAt)
        *faultAt = fault.isEmpty() ? -1 : at;
    return fault;
}
