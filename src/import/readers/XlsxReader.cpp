/*
 * Reads one sheet of a workbook into rows of display text. ReadXlsxSheet opens the archive,
 * follows the relationships to the workbook part and from there to the sheet, loads shared strings
 * and cell formats, and walks the sheet's cells last, because a cell's text depends on both lists.
 * The archive wrapper keeps one running byte total over all parts, so the limits hold for the
 * whole read. Parsers pull tokens through nextToken, which turns a DTD or an XML fault into a
 * PartFailure. Such a failure travels up as an optional, where an empty one means success, and
 * ends the read with a status and a message.
 */
#include "XlsxReader.h"

#include "NumberFormat.h"
#include "RegularFile.h"

#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Why a part could not be had.
struct PartFailure {
    WorkbookStatus status;
    QString detail;
};

// Owns the libzip handle for one read. Call open() first and go on only when it returns nothing:
// has() and read() use m_zip without testing it.
class ZipArchive {
public:
    explicit ZipArchive(const WorkbookLimits& limits) : m_limits(limits) {}
    ~ZipArchive()
    {
        // Discarding closes the archive without writing anything, and also frees the source with
        // its copied stream. After a failed open m_zip is still null and nothing is left to
        // release.
        if (m_zip)
            zip_discard(m_zip);
    }

    std::optional<PartFailure> open(const RegularFile& file)
    {
        // One answer for each step that fails before the archive is open, so the caller sees
        // Damaged whether the descriptor, the stream or the zip directory was at fault.
        const PartFailure unreadable{WorkbookStatus::Damaged, QStringLiteral("The workbook is not a readable archive.")};
        // The archive's own stream over a copy of the descriptor: libzip closes it.
        const int descriptor = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0)
            return unreadable;
        // From here the stream owns the copied descriptor. Only when fdopen fails is it still ours
        // to close by hand.
        FILE* stream = ::fdopen(descriptor, "rb");
        if (!stream) {
            ::close(descriptor);
            return unreadable;
        }
        zip_error_t error;
        zip_error_init(&error);
        // Start 0 and length -1 take in the whole file. Ownership moves on with each step: without
        // a source the stream must be closed here, while a source closes the stream itself when it
        // is freed.
        zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
        if (!source) {
            std::fclose(stream);
            zip_error_fini(&error);
            return unreadable;
        }
        // On success the archive takes over the source. On failure the source stays with the
        // caller, hence the zip_source_free below; freeing it after a success would release it
        // twice.
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        zip_error_fini(&error);
        if (!m_zip) {
            zip_source_free(source);
            return unreadable;
        }
        // Exactly maxEntries still passes. On refusal m_zip stays set, and the destructor discards
        // it.
        if (zip_get_num_entries(m_zip, 0) > m_limits.maxEntries)
            return PartFailure{WorkbookStatus::Refused, QStringLiteral("The workbook holds too many parts.")};
        return std::nullopt;
    }

    // Looks up the exact name, case included, since no lookup flags are passed.
    bool has(const QString& part) const
    {
        return zip_name_locate(m_zip, part.toUtf8().constData(), 0) >= 0;
    }

    // The inflated part, counted against the limits as it is read.
    std::optional<PartFailure> read(const QString& part, QByteArray& out)
    {
        out.clear();
        const QByteArray name = part.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(m_zip, name.constData(), 0, &stat) != 0)
            return PartFailure{WorkbookStatus::Damaged, QStringLiteral("The workbook lacks the part ") + part + QLatin1Char('.')};
        // The size the archive states allows a refusal before a byte is inflated. It is only a
        // statement and may be absent, so the loop below counts the real bytes again.
        if ((stat.valid & ZIP_STAT_SIZE)
            && (qint64(stat.size) > m_limits.maxPartBytes || m_total + qint64(stat.size) > m_limits.maxTotalBytes))
            return PartFailure{WorkbookStatus::Refused, QStringLiteral("A part of the workbook is too large.")};
        zip_file_t* file = zip_fopen(m_zip, name.constData(), 0);
        if (!file)
            return PartFailure{WorkbookStatus::Damaged, QStringLiteral("A part of the workbook cannot be opened.")};
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > 0)
            out.reserve(qsizetype(stat.size));
        char buffer[65536];
        std::optional<PartFailure> failure;
        for (;;) {
            // A negative count is a read error and 0 is the end of the part. Both leave by break,
            // not return, so that the file is closed below on every path.
            const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                failure = PartFailure{WorkbookStatus::Damaged, QStringLiteral("A part of the workbook is damaged.")};
                break;
            }
            if (got == 0)
                break;
            // The total is never taken back: a part read twice counts twice, and bytes of a part
            // that then fails count as well.
            m_total += got;
            // Tested before the append, so out never grows past maxPartBytes. With 60000 bytes
            // held and 65536 arriving, 125536 is what is compared with the limit.
            if (out.size() + got > m_limits.maxPartBytes || m_total > m_limits.maxTotalBytes) {
                failure = PartFailure{WorkbookStatus::Refused, QStringLiteral("A part of the workbook is too large.")};
                break;
            }
            out.append(buffer, qsizetype(got));
        }
        zip_fclose(file);
        // A caller never gets half a part: on failure out is empty.
        if (failure)
            out.clear();
        return failure;
    }

private:
    // Held by reference, so the limits must outlive the archive object.
    const WorkbookLimits& m_limits;
    zip_t* m_zip = nullptr;
    // Inflated bytes of all parts read so far, compared with maxTotalBytes.
    qint64 m_total = 0;
};

// Reads the next token, refusing a DTD. A fault in the XML ends the part with a failure,
// also one met inside an element's text (readElementText, skipCurrentElement): after it
// the stream stands at its end as after the last token, and cannot go on.
bool nextToken(QXmlStreamReader& xml, std::optional<PartFailure>& failure)
{
    // The error test has to come before atEnd(), which is also true after an error: the other way
    // round a broken part would pass for one that ended normally. False with an empty failure is
    // the normal end, so callers look at failure after their loop.
    if (!xml.hasError()) {
        if (xml.atEnd())
            return false;
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            failure = PartFailure{WorkbookStatus::Refused, QStringLiteral("The workbook carries a document type definition.")};
            return false;
        }
    }
    if (xml.hasError()) {
        failure = PartFailure{WorkbookStatus::Damaged, QStringLiteral("A part of the workbook is not well-formed XML.")};
        return false;
    }
    return true;
}

// The part a relationship's target names, from the folder of the part that holds the
// relationship; nothing for a target that climbs above the archive's root.
std::optional<QString> resolveTarget(const QString& base, QStringView target)
{
    // A target with a leading slash starts at the archive's root and ignores base. From "xl",
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", "/xl/styles.xml" gives
    // "xl/styles.xml", "../a.xml" gives "a.xml", and "../../a.xml" gives nothing.
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/')))
        parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QStringView piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
        } else if (piece != QLatin1String(".")) {
            parts.append(piece.toString());
        }
    }
    return parts.join(QLatin1Char('/'));
}

// "xl/workbook.xml" gives "xl"; a part at the root gives an empty string.
QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has
// "xl/_rels/workbook.xml.rels".
QString relsOf(const QString& part)
{
    return folderOf(part) + QStringLiteral("/_rels/") + part.mid(part.lastIndexOf(QLatin1Char('/')) + 1)
           + QStringLiteral(".rels");
}

// Relationship id -> target part, from a .rels part.
std::optional<PartFailure> readRelationships(ZipArchive& zip, const QString& relsPart, const QString& base,
                                             QHash<QString, QString>& targets, QString* officeDocument = nullptr)
{
    QByteArray bytes;
    if (auto failure = zip.read(relsPart, bytes))
        return failure;
    QXmlStreamReader xml(bytes);
    std::optional<PartFailure> failure;
    while (nextToken(xml, failure)) {
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            // What lies outside the archive (a link's address) is none of the reader's.
            if (a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
                continue;
            // Resolved only after external targets are skipped, because a web address is no path
            // in the archive and could fail here for no reason.
            const std::optional<QString> target = resolveTarget(base, a.value(QLatin1String("Target")));
            if (!target)
                return PartFailure{WorkbookStatus::Damaged,
                                   QStringLiteral("A relationship of the workbook points above the top of its archive.")};
            // When an id occurs twice the later target replaces the earlier one.
            targets.insert(a.value(QLatin1String("Id")).toString(), *target);
            // Only the tail of the type is compared, so the namespace in front of it may differ.
            // The caller passes officeDocument for the root relationships alone.
            if (officeDocument && a.value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument")))
                *officeDocument = *target;
        }
    }
    return failure;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A cell's text with the escapes a spreadsheet writes for characters XML cannot carry
// decoded: "_x0001_" is the character U+0001, "_x005F_" the underscore that keeps a text
// such as "_x0041_" as it is.
QString decodedText(QString text)
{
    // Most texts hold no "_x" and go back unchanged, without a second buffer.
    qsizetype at = text.indexOf(QLatin1String("_x"));
    if (at < 0)
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype done = 0;
    for (; at >= 0; at = text.indexOf(QLatin1String("_x"), at)) {
        // An escape takes seven characters: "_x", four hex digits and "_". With fewer left, no
        // later match can be one either.
        if (at + 7 > text.size())
            break;
        bool escape = text.at(at + 6) == QLatin1Char('_');
        for (qsizetype i = at + 2; escape && i < at + 6; ++i)
            escape = isHexDigit(text.at(i));
        if (!escape) {
            // Moves on by one character only, as an escape may begin inside the rejected piece: in
            // "_x_x0041_" the match at 0 fails, the one at 2 succeeds, and the result is "_xA".
            at += 1;
            continue;
        }
        decoded += QStringView(text).mid(done, at - done);
        // The four characters were checked as hex digits above, so the conversion cannot fail and
        // its ok flag is not asked for.
        decoded += QChar(char16_t(QStringView(text).mid(at + 2, 4).toUShort(nullptr, 16)));
        // Goes past the closing underscore, which must not open another escape: "_x005F_x0041_"
        // becomes "_" followed by the plain text "x0041_".
        at += 7;
        done = at;
    }
    decoded += QStringView(text).mid(done);
    return decoded;
}

std::optional<PartFailure> readSharedStrings(ZipArchive& zip, const QString& part, QStringList& strings)
{
    QByteArray bytes;
    if (auto failure = zip.read(part, bytes))
        return failure;
    QXmlStreamReader xml(bytes);
    std::optional<PartFailure> failure;
    QString current;
    bool inItem = false;
    // Depth of open rPh elements. Their text is a reading aid beside the string, so a <t> within
    // one is left out.
    int phonetic = 0;
    while (nextToken(xml, failure)) {
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (xml.name() == QLatin1String("t") && inItem && phonetic == 0) {
                // Added to, not assigned: a string in several formatted runs has one <t> for each
                // run. An XML fault met inside the text is reported by the next nextToken call.
                current += decodedText(xml.readElementText());
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si")) {
                // Empty strings are appended too. Cells name a string by its position, so leaving
                // one out would shift the text of every cell that points past it.
                strings.append(current);
                inItem = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            }
        }
    }
    // A string that cannot be read leaves every cell after it without its text: the
    // workbook is refused, whichever cells name it.
    if (failure && xml.hasError())
        failure->detail = QStringLiteral("The shared strings of the workbook are not well-formed XML (string ")
            + QString::number(strings.size() + 1) + QStringLiteral(").");
    return failure;
}

// The number format code of each cell style (index into cellXfs).
std::optional<PartFailure> readStyles(ZipArchive& zip, const QString& part, QStringList& styleFormats)
{
    QByteArray bytes;
    if (auto failure = zip.read(part, bytes))
        return failure;
    QXmlStreamReader xml(bytes);
    std::optional<PartFailure> failure;
    // Format codes the workbook defines itself, by numFmtId. They are looked up as each xf is
    // read, so a code counts only when its numFmt stands before cellXfs.
    QHash<int, QString> custom;
    // xf elements occur in other lists of the part as well, such as cellStyleXfs. Counting those
    // would shift the style index the cells use.
    bool inCellXfs = false;
    while (nextToken(xml, failure)) {
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("numFmt")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const QStringView code = attributes.value(QLatin1String("formatCode"));
                if (code.size() > kLongestNumberFormatCode)
                    return PartFailure{WorkbookStatus::Refused, NumberFormatTooLong()};
                custom.insert(attributes.value(QLatin1String("numFmtId")).toInt(), code.toString());
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                // The workbook's own code goes before the built-in one for the same id. One entry
                // is appended for each xf, which keeps the list position equal to the cell's style
                // number.
                styleFormats.append(custom.contains(id) ? custom.value(id) : BuiltInNumberFormat(id));
                xml.skipCurrentElement();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return failure;
}

// The last column (XFD) and row a sheet can hold: a cell or row numbered past them
// belongs to no sheet, however the rest of the file reads.
constexpr int kLastColumn = 16384;
constexpr qint64 kLastRow = 1048576;

// A row number of a sheet, 1 to kLastRow.
bool parseRow(QStringView text, qint64& row)
{
    // row is written even when the answer is false: "abc" leaves 0 and "1048577" leaves that
    // number. Callers must not use it then.
    bool ok = false;
    row = text.toLongLong(&ok);
    return ok && row >= 1 && row <= kLastRow;
}

// "AB12" -> column 28, row 12; false for a reference to no cell of a sheet.
bool parseReference(QStringView ref, int& column, qint64& row)
{
    column = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref[i].unicode();
        int letter = 0;
        if (c >= u'A' && c <= u'Z')
            letter = c - u'A' + 1;
        else if (c >= u'a' && c <= u'z')
            letter = c - u'a' + 1;
        else
            break;
        // Letters are digits of base 26 running from 1 to 26: for "AB", A gives 1 and B gives 1 *
        // 26 + 2 = 28. The limit is tested after each letter, so a long run of letters stops
        // before the int can overflow.
        column = column * 26 + letter;
        if (column > kLastColumn)
            return false;
    }
    // Both halves must be there: "12" has no column and "AB" has no row.
    if (column == 0 || i == ref.size())
        return false;
    return parseRow(ref.sliced(i), row);
}

// Builds a fresh result, so a failed read carries no rows.
SheetRead failed(const PartFailure& failure)
{
    SheetRead read;
    read.status = failure.status;
    read.detail = failure.detail;
    return read;
}

QString displayed(const QString& type, const QString& value, const QString& inlineText, int style,
                  const QStringList& sharedStrings, const QStringList& styleFormats, DateSystem dates)
{
    if (type == QLatin1String("s")) {
        bool ok = false;
        // An index that is no number or lies outside the list gives an empty text, which readSheet
        // then treats as an empty cell.
        const qsizetype index = value.toLongLong(&ok);
        return ok && index >= 0 && index < sharedStrings.size() ? sharedStrings[index] : QString();
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText;
    if (type == QLatin1String("b"))
        return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // This text comes from <v>, which readSheet takes over raw, so its escapes are decoded here.
    // Shared and inline strings were decoded when they were read.
    if (type == QLatin1String("str"))
        return decodedText(value);
    if (type == QLatin1String("e") || type == QLatin1String("d"))
        return value;
    // A cell can carry a style and no value; it must not go on to the number conversion.
    if (value.isEmpty())
        return QString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    // A style of -1 (none given) or one past the list is passed on as an empty format code.
    return CellNumberText(number, style >= 0 && style < styleFormats.size() ? styleFormats[style] : QString(), dates);
}

const QString kRowPastTheSheet =
    QStringLiteral("A row number of the sheet is damaged or lies past the last row a sheet can hold.");
const QString kCellPastTheSheet =
    QStringLiteral("A cell reference of the sheet is damaged or lies past the last row or column a sheet can hold.");

// Where in the sheet its XML stopped being well-formed: in a row (a cell's text, inline
// strings included), or between rows. The stream cannot be read past such a fault, so
// no row after it is known, and the sheet is refused as a whole rather than imported
// without them.
PartFailure notWellFormed(const QString& sheetName, qint64 row, bool inRow)
{
    // For row 12 the message says "Row 12 of the sheet" when the fault lies inside it and "after
    // row 12" when it lies behind it. Row 0 means that no row had begun.
    QString where;
    if (inRow)
        where = QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" of the sheet ") + sheetName
            + QStringLiteral(" is not well-formed XML.");
    else if (row > 0)
        where = QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is not well-formed XML after row ")
            + QString::number(row) + QLatin1Char('.');
    else
        where = QStringLiteral("The sheet ") + sheetName + QStringLiteral(" is not well-formed XML before its first row.");
    return PartFailure{WorkbookStatus::Damaged, where};
}

std::optional<PartFailure> readSheet(ZipArchive& zip, const QString& part, const QString& sheetName, SheetRange range,
                                     const QStringList& sharedStrings, const QStringList& styleFormats, DateSystem dates,
                                     QList<QStringList>& rows)
{
    QByteArray bytes;
    if (auto failure = zip.read(part, bytes))
        return failure;
    QXmlStreamReader xml(bytes);
    std::optional<PartFailure> failure;
    // Number of the row last begun, 0 before the first. It outlives the row's end tag, so a later
    // fault can name it and a row without a number can count on from it.
    qint64 currentRow = 0;
    bool inRow = false;
    int nextColumn = 1;
    // Only an XML fault gets the message with the place. Another failure, such as a refused DTD,
    // keeps its own status and detail.
    const auto faultAt = [&](qint64 row, bool inside) {
        return xml.hasError() ? notWellFormed(sheetName, row, inside) : *failure;
    };
    while (nextToken(xml, failure)) {
        if (xml.isEndElement() && xml.name() == QLatin1String("row"))
            inRow = false;
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("row")) {
            inRow = true;
            const QXmlStreamAttributes rowAttributes = xml.attributes();
            const QStringView r = rowAttributes.value(QLatin1String("r"));
            // The number is optional: a row without one that follows row 5 is row 6. An unreadable
            // number is set to 0, so the range test below catches it together with a count that
            // runs past the last row.
            if (r.isEmpty())
                ++currentRow;
            else if (!parseRow(r, currentRow))
                currentRow = 0;
            if (currentRow < 1 || currentRow > kLastRow)
                return PartFailure{WorkbookStatus::Damaged, kRowPastTheSheet};
            nextColumn = 1;
            // Leaves the sheet at the first row past the range, which relies on rows standing in
            // ascending order. What follows is not parsed, so an XML fault there goes unreported.
            if (range.lastRow > 0 && currentRow > range.lastRow)
                break;
            continue;
        }
        if (name != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A cell without a reference takes the column after the previous cell and the current row.
        // With a reference, parseReference replaces both, so its row wins over that of the row
        // element.
        int column = nextColumn;
        qint64 row = currentRow;
        const QStringView ref = attributes.value(QLatin1String("r"));
        if (!ref.isEmpty() && !parseReference(ref, column, row))
            return PartFailure{WorkbookStatus::Damaged, kCellPastTheSheet};
        // Needed for cells without a reference: one that follows column 16384 would land in 16385.
        if (column > kLastColumn)
            return PartFailure{WorkbookStatus::Damaged, kCellPastTheSheet};
        // Set before the range test, so cells that are skipped or empty still move the count for
        // those after them.
        nextColumn = column + 1;
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style = attributes.hasAttribute(QLatin1String("s")) ? attributes.value(QLatin1String("s")).toInt() : -1;
        QString value;
        QString inlineText;
        // The cell's children: <v>, <f>, <is><t>..</t></is>.
        while (nextToken(xml, failure)) {
            // Stops at the cell's own end tag. readElementText and skipCurrentElement consume
            // their elements whole, so a formula's text or a reading aid never gets into the
            // value.
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else if (xml.name() == QLatin1String("t"))
                inlineText += decodedText(xml.readElementText());
            else if (xml.name() == QLatin1String("f") || xml.name() == QLatin1String("rPh"))
                xml.skipCurrentElement();
        }
        // Must be tested before the cell is used, since its value may be cut short.
        if (failure)
            return faultAt(row, true);
        // A row below 1 means a cell with no reference that stands outside any row. A limit of 0
        // in the range means no limit.
        if (row < 1 || (range.lastRow > 0 && row > range.lastRow) || (range.lastColumn > 0 && column > range.lastColumn))
            continue;
        const QString text = displayed(type, value, inlineText, style, sharedStrings, styleFormats, dates);
        // Empty cells add nothing, so the result ends at the last row with text and each row at
        // its last filled column.
        if (text.isEmpty())
            continue;
        // Rows are stored by position, row 1 at index 0. With two rows held and a cell in row 5,
        // three empty ones are added and the text goes to index 4. Columns are filled up the same
        // way, and a second cell at the same place replaces the first.
        while (rows.size() < row)
            rows.append(QStringList());
        QStringList& line = rows[row - 1];
        while (line.size() < column)
            line.append(QString());
        line[column - 1] = text;
    }
    if (failure)
        return faultAt(currentRow, inRow);
    return std::nullopt;
}

} // namespace

SheetRead ReadXlsxSheet(const RegularFile& file, const QString& sheetName, SheetRange range, const WorkbookLimits& limits)
{
    ZipArchive zip(limits);
    if (auto failure = zip.open(file))
        return failed(*failure);

    // The usual place, kept when the archive has no root relationships or they name no office
    // document.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    QHash<QString, QString> rootTargets;
    if (zip.has(QStringLiteral("_rels/.rels"))) {
        QString office;
        if (auto failure = readRelationships(zip, QStringLiteral("_rels/.rels"), QString(), rootTargets, &office))
            return failed(*failure);
        if (!office.isEmpty())
            workbookPart = office;
    }
    const QString base = folderOf(workbookPart);
    QHash<QString, QString> targets;
    // Unlike the root relationships these are required: without them no sheet id can be turned
    // into a part.
    if (auto failure = readRelationships(zip, relsOf(workbookPart), base, targets))
        return failed(*failure);

    // The sheet's relationship id, from the workbook's sheet list.
    QByteArray bytes;
    if (auto failure = zip.read(workbookPart, bytes))
        return failed(*failure);
    QString sheetPart;
    // Starts as the caller's spelling and takes the workbook's own once the sheet is found, for
    // use in messages.
    QString nameInWorkbook = sheetName;
    DateSystem dates = DateSystem::From1900;
    {
        QXmlStreamReader xml(bytes);
        std::optional<PartFailure> failure;
        while (nextToken(xml, failure)) {
            // The workbook's properties, before its sheets, say how it counts its dates.
            if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
                const QStringView flag = xml.attributes().value(QLatin1String("date1904"));
                if (flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                    dates = DateSystem::From1904;
            }
            // Names are compared without regard to case, and the first match ends the search, so
            // the rest of the workbook part is not parsed.
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")
                && xml.attributes().value(QLatin1String("name")).compare(sheetName, Qt::CaseInsensitive) == 0) {
                nameInWorkbook = xml.attributes().value(QLatin1String("name")).toString();
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    // Compares the name without its prefix, so "r:id" matches whatever prefix the
                    // file uses, while "sheetId" does not.
                    if (a.name() == QLatin1String("id"))
                        sheetPart = targets.value(a.value().toString());
                }
                break;
            }
        }
        if (failure)
            return failed(*failure);
    }
    // Empty when no sheet has the name, and also when its id leads to no relationship. Both are
    // reported as NoSheet.
    if (sheetPart.isEmpty())
        return failed({WorkbookStatus::NoSheet, QStringLiteral("The workbook has no sheet ") + sheetName + QLatin1Char('.')});

    QStringList sharedStrings;
    QStringList styleFormats;
    // The hash gives its entries in no fixed order, which does no harm: the two parts fill
    // separate lists, and both are complete before the sheet is read. A workbook without one of
    // them leaves that list empty.
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        const QString& target = it.value();
        std::optional<PartFailure> failure;
        if (target.endsWith(QLatin1String("sharedStrings.xml")))
            failure = readSharedStrings(zip, target, sharedStrings);
        else if (target.endsWith(QLatin1String("styles.xml")))
            failure = readStyles(zip, target, styleFormats);
        if (failure)
            return failed(*failure);
    }

    SheetRead read;
    if (auto failure = readSheet(zip, sheetPart, nameInWorkbook, range, sharedStrings, styleFormats, dates, read.rows))
        return failed(*failure);
    // Set only after the whole sheet was read. On a failure the rows gathered so far are dropped
    // along with read.
    read.status = WorkbookStatus::Read;
    return read;
}
