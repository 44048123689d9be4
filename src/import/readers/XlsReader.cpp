#include "XlsReader.h"

#include "NumberFormat.h"
#include "RegularFile.h"
#include "XlsCellFormats.h"
#include "XlsLibraryCopy.h"
#include "XlsRecordOrder.h"
#include "XlsSharedStrings.h"
#include "XlsSheetCells.h"
#include "XlsSheetDamage.h"
#include "XlsSheetNumbers.h"
#include "XlsSheetTexts.h"
#include "XlsWorkbookStream.h"

#include <QFile>

#include <freexl.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The last row and column of a sheet of the format (BIFF8).
constexpr unsigned int kLastRow = 65536;
constexpr unsigned short kLastColumn = 256;

class FreeXlHandle {
public:
    ~FreeXlHandle()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void** out() { return &m_handle; }
    const void* get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

SheetRead failed(WorkbookStatus status, const QString& detail)
{
    SheetRead read;
    read.status = status;
    read.detail = detail;
    return read;
}

// The number FreeXL read a number cell as; none for a date or time, which it gives as a
// text of its own.
std::optional<double> libraryNumber(const FreeXL_CellValue& value)
{
    if (value.type == FREEXL_CELL_INT)
        return double(value.value.int_value);
    if (value.type == FREEXL_CELL_DOUBLE)
        return value.value.double_value;
    return std::nullopt;
}

bool isText(const FreeXL_CellValue& value)
{
    return value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT;
}

bool isDateOrTime(const FreeXL_CellValue& value)
{
    return value.type == FREEXL_CELL_DATE || value.type == FREEXL_CELL_DATETIME || value.type == FREEXL_CELL_TIME;
}

// Whether FreeXL read a cell as the kind of value its record holds: a number as a number
// (or a date or time, by its format), a text as a text, TRUE or FALSE as 1 or 0, nothing
// where the record gives no value.
bool sameKind(const FreeXL_CellValue& value, XlsSheetCells::Kind kind)
{
    switch (kind) {
    case XlsSheetCells::Kind::Number:
    case XlsSheetCells::Kind::Bool:
        return value.type == FREEXL_CELL_INT || value.type == FREEXL_CELL_DOUBLE || isDateOrTime(value);
    case XlsSheetCells::Kind::Text:
        return isText(value);
    case XlsSheetCells::Kind::Blank:
        return value.type == FREEXL_CELL_NULL;
    default:
        return false;
    }
}

// What FreeXL made of the workbook: a read, a reason it was not read, or a refusal of
// the whole workbook, which the reader may answer by giving it a copy it can open.
struct LibraryRead {
    SheetRead read;
    bool refused = false;
    bool unopened = false;   // FreeXL did not open the workbook at all
};

LibraryRead refusedBy(const QString& detail)
{
    LibraryRead outcome;
    outcome.read = failed(WorkbookStatus::Damaged, detail);
    outcome.refused = true;
    return outcome;
}

const QString kUnreadWorkbook = QStringLiteral("The .xls workbook cannot be read.");

LibraryRead readBy(SheetRead read)
{
    LibraryRead outcome;
    outcome.read = std::move(read);
    return outcome;
}

// The index in the stream's list of sheets of the sheet FreeXL lists at `listed`, where
// its copy leaves out the sheets `leftOut` (ascending).
unsigned int streamSheetIndex(unsigned int listed, const QList<unsigned int>& leftOut)
{
    unsigned int index = listed;
    for (const unsigned int out : leftOut) {
        if (out <= index)
            ++index;
    }
    return index;
}

// The sheet read through FreeXL from the file of that name, whose workbook stream is
// `stream`. With `ownSharedTexts` every cell that names a shared string takes its text
// from the reader's own table (the copy of XlsLibraryCopy holds the number 0 there).
// `leftOut` are the sheets the file's globals list that the copy leaves out.
LibraryRead readThroughLibrary(const QByteArray& name, const QByteArray& stream, const XlsCellFormats& formats,
                               const QString& sheetName, SheetRange range, bool ownSharedTexts, bool recordsChecked,
                               const QList<unsigned int>& leftOut = {})
{
    FreeXlHandle handle;
    if (freexl_open(name.constData(), handle.out()) != FREEXL_OK || !handle.get()) {
        LibraryRead outcome = refusedBy(kUnreadWorkbook);
        outcome.unopened = true;
        return outcome;
    }

    unsigned int sheets = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return readBy(failed(WorkbookStatus::Damaged, QStringLiteral("The .xls workbook lists no sheets.")));
    int found = -1;
    QString foundName;
    for (unsigned int i = 0; i < sheets && found < 0; ++i) {
        const char* sheet = nullptr;
        if (freexl_get_worksheet_name(handle.get(), static_cast<unsigned short>(i), &sheet) == FREEXL_OK && sheet
            && QString::fromUtf8(sheet).compare(sheetName, Qt::CaseInsensitive) == 0) {
            found = int(i);
            foundName = QString::fromUtf8(sheet);
        }
    }
    if (found < 0)
        return readBy(failed(WorkbookStatus::NoSheet, QStringLiteral("The workbook has no sheet ") + sheetName + QLatin1Char('.')));
    // Where the sheet's own records are, by the stream's list of sheets.
    const unsigned int sheetIndex = streamSheetIndex(unsigned(found), leftOut);
    // A sheet whose records break off would read as a sheet whose cells past the break are
    // empty.
    const QString damage = recordsChecked ? QString() : XlsSheetDamage(stream, sheetIndex, foundName);
    if (!damage.isEmpty())
        return readBy(failed(WorkbookStatus::Damaged, damage));
    unsigned int rows = 0;
    unsigned short columns = 0;
    // What the sheet's own damage is called, naming it.
    const auto damaged = [&foundName](const QString& what) {
        return failed(WorkbookStatus::Damaged, QStringLiteral("The sheet ") + foundName + QStringLiteral(" is damaged: ") + what);
    };
    if (freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(found)) != FREEXL_OK
        || freexl_worksheet_dimensions(handle.get(), &rows, &columns) != FREEXL_OK) {
        LibraryRead outcome = readBy(damaged(QStringLiteral("it cannot be read.")));
        outcome.refused = true;
        return outcome;
    }
    // FreeXL holds the cells of the extent the sheet declares; none may be larger than
    // a sheet of the format.
    if (rows > kLastRow || columns > kLastColumn)
        return readBy(damaged(QStringLiteral("it declares more rows or columns than a sheet can hold.")));
    if (range.lastRow > 0 && rows > range.lastRow)
        rows = static_cast<unsigned int>(range.lastRow);
    if (range.lastColumn > 0 && columns > range.lastColumn)
        columns = static_cast<unsigned short>(range.lastColumn);

    // How its texts are kept, for those read from their records.
    XlsSheetTexts::Encoding encoding;
    unsigned int version = 0;
    unsigned int codePage = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_VERSION, &version) != FREEXL_OK
        || freexl_get_info(handle.get(), FREEXL_BIFF_CODEPAGE, &codePage) != FREEXL_OK)
        return readBy(failed(WorkbookStatus::Damaged, kUnreadWorkbook));
    encoding.biff8 = version == FREEXL_BIFF_VER_8;
    encoding.codePage = codePage;

    // The cells the sheet's own records give, which FreeXL's read must hold: one it reads
    // otherwise, or leaves out, is a sheet FreeXL read amiss.
    XlsSheetCells own;
    if (!own.read(stream, sheetIndex, encoding.codePage, formats))
        return readBy(failed(WorkbookStatus::Damaged,
                             QStringLiteral("The sheet ") + foundName + QStringLiteral(" is damaged before its first row.")));
    const std::vector<XlsSheetCells::Cell>& ownCells = own.cells();
    size_t next = 0;
    const auto readAmiss = [&](unsigned int row) {
        return readBy(failed(WorkbookStatus::Damaged, QStringLiteral("The sheet ") + foundName
                                                          + QStringLiteral(" is damaged: its cells from row ")
                                                          + QString::number(qint64(row) + 1)
                                                          + QStringLiteral(" cannot be read.")));
    };
    const auto unreadResult = [&](unsigned int row) {
        return readBy(failed(WorkbookStatus::Damaged, QStringLiteral("The sheet ") + foundName
                                                          + QStringLiteral(" holds a formula or error in row ")
                                                          + QString::number(qint64(row) + 1)
                                                          + QStringLiteral(" whose value cannot be read.")));
    };
    // Whether a row (0-based) is one the read skips.
    const auto skipped = [&](qint64 row) {
        return range.firstSkippedRow > 0 && row + 1 >= range.firstSkippedRow && row + 1 <= range.lastSkippedRow;
    };
    // A cell the read passes by holds no value or lies outside the rows and columns asked
    // for; one that lies only outside the sheet's declared extent, which FreeXL does not
    // read, would be lost.
    const auto passedBy = [&](const XlsSheetCells::Cell& cell) {
        const qint64 row = qint64(cell.key >> 16);
        const int column = int(cell.key & 0xFFFF);
        const bool asked = (range.lastRow <= 0 || row < range.lastRow) && (range.lastColumn <= 0 || column < range.lastColumn)
                           && !skipped(row);
        return cell.kind == XlsSheetCells::Kind::Blank || !asked;
    };
    // A cell the read takes that the records give two values is one it cannot take
    // either of.
    for (const quint64 twice : own.givenTwice()) {
        if (!passedBy({twice, XlsSheetCells::Kind::Text}))
            return readBy(failed(WorkbookStatus::Damaged, QStringLiteral("The sheet ") + foundName
                                                              + QStringLiteral(" is damaged: its row ") + QString::number((twice >> 16) + 1)
                                                              + QStringLiteral(" gives cell ") + XlsSheetCells::cellName(twice)
                                                              + QStringLiteral(" two values.")));
    }

    SheetRead read;
    read.status = WorkbookStatus::Read;
    read.rows.reserve(rows);
    // The sheet's numbers, read when its first date or time cell is met, and its texts
    // that hold a NUL, which FreeXL cuts there, when its first text cell is (every shared
    // text at once when FreeXL has none of them).
    std::optional<XlsSheetNumbers> numbers;
    std::optional<XlsSheetTexts> texts;
    const QString textsUnread = QStringLiteral("its texts cannot be read.");
    if (ownSharedTexts
        && !texts.emplace().read(stream, sheetIndex, encoding, XlsSheetTexts::Kept::WithNulAndShared))
        return readBy(damaged(textsUnread));
    for (unsigned int r = 0; r < rows; ++r) {
        // A row as long as its last cell with a text: a declared extent takes no memory
        // of its own where it holds nothing.
        QStringList line;
        if (skipped(r)) {
            for (; next < ownCells.size() && ownCells[next].key < XlsCellKey(r + 1, 0); ++next) {
                if (!passedBy(ownCells[next]))
                    return readAmiss(unsigned(ownCells[next].key >> 16));
            }
            read.rows.append(line);
            continue;
        }
        for (unsigned short c = 0; c < columns; ++c) {
            const quint64 key = XlsCellKey(r, c);
            while (next < ownCells.size() && ownCells[next].key < key) {
                if (!passedBy(ownCells[next]))
                    return readAmiss(unsigned(ownCells[next].key >> 16));
                ++next;
            }
            XlsSheetCells::Kind kind = XlsSheetCells::Kind::Blank;
            quint16 xf = 0;
            if (next < ownCells.size() && ownCells[next].key == key) {
                kind = ownCells[next].kind;
                xf = ownCells[next++].xf;
            }
            QString text;
            if (kind == XlsSheetCells::Kind::Shown) {
                text = own.shown(key);
            } else if (kind == XlsSheetCells::Kind::Unread) {
                return unreadResult(r);
            } else if (std::optional<QString> ownText = ownSharedTexts ? texts->text(r, c) : std::nullopt) {
                if (kind != XlsSheetCells::Kind::Text)
                    return readAmiss(r);
                text = std::move(*ownText);
            } else {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle.get(), r, c, &value) != FREEXL_OK)
                    return readBy(damaged(QStringLiteral("its cell ") + XlsSheetCells::cellName(key)
                                          + QStringLiteral(" cannot be read.")));
                if (!sameKind(value, kind))
                    return readAmiss(r);
                if (kind == XlsSheetCells::Kind::Bool) {
                    // TRUE or FALSE, as a sheet shows it; FreeXL holds 1 or 0.
                    text = own.shown(key);
                } else if (kind == XlsSheetCells::Kind::Number) {
                    // A number shows under its cell's format, as the .xlsx reader shows it.
                    // FreeXL gives a number under a format it takes for a date or a time as
                    // a text of its own: the number is the one the sheet's records hold.
                    std::optional<double> number = libraryNumber(value);
                    if (!number) {
                        if (!numbers && !numbers.emplace().read(stream, sheetIndex))
                            return readBy(damaged(QStringLiteral("its dates cannot be read.")));
                        number = numbers->at(r, c);
                        if (!number)
                            return readBy(damaged(QStringLiteral("its date cell ") + XlsSheetCells::cellName(key)
                                                  + QStringLiteral(" cannot be read.")));
                    }
                    text = formats.shown(xf, *number);
                } else if (kind == XlsSheetCells::Kind::Text) {
                    text = QString::fromUtf8(value.value.text_value);
                    if (!texts && !texts.emplace().read(stream, sheetIndex, encoding))
                        return readBy(damaged(textsUnread));
                    if (std::optional<QString> whole = texts->text(r, c))
                        text = std::move(*whole);
                }
            }
            if (text.isEmpty())
                continue;
            while (line.size() < c)
                line.append(QString());
            line.append(std::move(text));
        }
        read.rows.append(line);
    }
    for (; next < ownCells.size(); ++next) {
        if (!passedBy(ownCells[next]))
            return readAmiss(unsigned(ownCells[next].key >> 16));
    }
    return readBy(std::move(read));
}

// The sheet read through FreeXL from the file of that name, open at `descriptor`; where
// FreeXL gives up on a shared string that goes on in more than one CONTINUE record, which
// the reader reads itself, through a copy of the workbook without the table.
LibraryRead readSheet(const QByteArray& name, const QByteArray& stream, const XlsCellFormats& formats,
                      const QString& sheetName, SheetRange range,
                      bool recordsChecked, const XlsStreamPlace& place, int descriptor)
{
    LibraryRead outcome = readThroughLibrary(name, stream, formats, sheetName, range, false, recordsChecked);
    if (!outcome.refused)
        return outcome;
    if (!XlsIsBiff8(stream) || XlsSharedStrings::recordsOf(stream).isEmpty())
        return outcome;
    XlsLibraryCopy copy;
    if (!copy.make(descriptor, stream, place))
        return outcome;
    return readThroughLibrary(copy.name(), stream, formats, sheetName, range, true, recordsChecked);
}

// Whether FreeXL opens the copy of the workbook that `patches` make.
bool libraryOpens(int descriptor, const QByteArray& stream, const XlsStreamPlace& place,
                  const std::optional<QList<XlsStreamPatch>>& patches)
{
    XlsLibraryCopy copy;
    if (!patches || !copy.make(descriptor, stream, place, *patches))
        return false;
    FreeXlHandle handle;
    return freexl_open(copy.name().constData(), handle.out()) == FREEXL_OK && handle.get();
}

} // namespace

SheetRead ReadXlsSheet(const RegularFile& file, const QString& sheetName, SheetRange range)
{
    QByteArray stream;
    XlsStreamPlace place;
    if (!ReadXlsWorkbookStream(file.descriptor(), stream, &place))
        return failed(WorkbookStatus::Damaged, QStringLiteral("The .xls workbook cannot be read."));
    // The sheet's records are checked before FreeXL is given the file, which may give up
    // on a damaged one without a reason; a sheet the reader cannot find by its name is
    // checked once FreeXL has found it. A refusal names the sheet the damage is in: bytes
    // cut out of an earlier sheet, or put into it, leave the sheet asked for where the
    // globals do not place it. A sheet that holds no records of its own (emptied, placed
    // where a later sheet is) moves none: damage in the records at its place is the damage
    // of the sheet they belong to.
    const std::optional<QString> damage = XlsSheetDamageByName(stream, sheetName);
    if (damage && !damage->isEmpty()) {
        const std::optional<XlsDamagedSheet> first = XlsFirstDamagedSheet(stream);
        return failed(WorkbookStatus::Damaged, first && first->holdsRecords ? first->reason : *damage);
    }
    const bool checked = damage.has_value();
    // Records FreeXL cannot be given; where a sheet breaks off before them, they are
    // what that sheet's damage left of its records and the sheet's damage is named.
    qsizetype faultAt = -1;
    const QString fault = XlsRecordOrderFault(stream, &faultAt);
    if (!fault.isEmpty()) {
        const std::optional<XlsDamagedSheet> first = XlsFirstDamagedSheet(stream);
        return failed(WorkbookStatus::Damaged, first && first->holdsRecords && first->at <= faultAt ? first->reason : fault);
    }

    // The numbers' formats: a workbook whose format codes are longer than a spreadsheet
    // takes is refused before a cell is read.
    XlsCellFormats formats;
    if (!formats.read(stream))
        return failed(WorkbookStatus::Refused, NumberFormatTooLong());

    const QByteArray name = QFile::encodeName(QStringLiteral("/proc/self/fd/") + QString::number(file.descriptor()));
    const LibraryRead outcome = readSheet(name, stream, formats, sheetName, range, checked, place, file.descriptor());
    const SheetRead& read = outcome.read;
    if (read.ok())
        return read;
    // FreeXL reads every sheet when it opens the workbook, so another sheet's damage may
    // keep it from the sheet asked for, which is whole, or have it read that sheet with
    // fewer cells than its records hold: it is given a copy in which each damaged sheet
    // ends at its damage. Where it cannot be, or FreeXL still cannot read the sheet as its
    // records hold it, the workbook is refused for that sheet's damage, never for a fault
    // the sheet asked for does not have.
    // The copy holds no shared string: the reader reads them itself, as it does for a
    // table FreeXL gives up on.
    const bool sharedTexts = !XlsSharedStrings::recordsOf(stream).isEmpty();
    const auto readClosed = [&](XlsClosing closing) -> std::optional<SheetRead> {
        QList<unsigned int> leftOut;
        const std::optional<QList<XlsStreamPatch>> closed = XlsOtherSheetsClosed(stream, sheetName, closing, &leftOut);
        XlsLibraryCopy copy;
        if (!closed || !copy.make(file.descriptor(), stream, place, *closed))
            return std::nullopt;
        SheetRead fromCopy = readThroughLibrary(copy.name(), stream, formats, sheetName, range, sharedTexts, checked, leftOut).read;
        if (!fromCopy.ok())
            return std::nullopt;
        return fromCopy;
    };
    const QString other = XlsOtherSheetDamage(stream, sheetName);
    if (!other.isEmpty()) {
        if (std::optional<SheetRead> closed = readClosed(XlsClosing::AtDamage))
            return std::move(*closed);
    }
    // Then with every other sheet ended after its BOF, for FreeXL may give up on a sheet
    // whose records the reader reads whole, or on one it cannot end at its damage.
    if (std::optional<SheetRead> emptied = readClosed(XlsClosing::AfterBof))
        return std::move(*emptied);
    if (!other.isEmpty())
        return failed(WorkbookStatus::Damaged, other);
    // The sheet asked for may be whole but followed by records of its own given again.
    if (const std::optional<XlsDamagedSheet> first = XlsFirstDamagedSheet(stream))
        return failed(WorkbookStatus::Damaged, first->reason);
    // FreeXL does not open the workbook with every other sheet emptied: where it opens
    // it with the sheet asked for emptied as well, the damage it gives up on is that
    // sheet's, not the globals'.
    if (outcome.unopened
        && libraryOpens(file.descriptor(), stream, place, XlsOtherSheetsClosed(stream, sheetName, XlsClosing::EverySheet))) {
        const QStringList names = XlsSheetNames(stream);
        const auto named = std::find_if(names.begin(), names.end(), [&sheetName](const QString& sheet) {
            return sheet.compare(sheetName, Qt::CaseInsensitive) == 0;
        });
        return failed(WorkbookStatus::Damaged, QStringLiteral("The sheet ") + (named != names.end() ? *named : sheetName)
                                                   + QStringLiteral(" is damaged: it cannot be read."));
    }
    return read;
}
