/*
 * Writes raw bytes and xlsx workbooks to disk, by two routes for the workbooks. Crafted ones are
 * assembled as XML text, one string per zip entry, and packed by WriteZip, so the caller decides
 * the exact markup of the sheet. Text and typed ones go through libxlsxwriter, with rows of plain
 * strings first turned into typed cells. The two routes meet for workbooks dated from 1904: the
 * finished file is read back with ReadZip, changed in one part and packed again. Failures to open,
 * read, add or close a file or archive are thrown as std::runtime_error.
 */
#include "WorkbookFiles.h"

#include <QFile>

#include <xlsxwriter.h>
#include <zip.h>

#include <stdexcept>

// Replaces whatever the file held before. A write that takes fewer bytes than given counts as a
// failure, just like a failed open.
void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the file");
}

void WriteZip(const QString& path, const QMap<QString, QByteArray>& parts)
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at this path, so the result holds just
    // the given parts.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot write the zip");
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        // libzip reads the buffer when the archive is closed, not when the part is added. The
        // final argument 1 hands the copy over to libzip, which releases it with free(), so it has
        // to come from malloc.
        void* copy = malloc(size_t(it.value().size()));
        memcpy(copy, it.value().constData(), size_t(it.value().size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(it.value().size()), 1);
        if (!source || zip_file_add(archive, it.key().toUtf8().constData(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("cannot add a part");
    }
    // The archive is written to disk here; until this call the parts are merely queued.
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot close the zip");
}

QMap<QString, QByteArray> ReadZip(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("cannot open the zip");
    QMap<QString, QByteArray> parts;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !file)
            throw std::runtime_error("cannot read a part");
        // The uncompressed size from the entry's stat sizes the buffer, so one read takes the
        // whole part, and a shorter read is an error.
        QByteArray bytes(qsizetype(stat.size), '\0');
        const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (got != zip_int64_t(stat.size))
            throw std::runtime_error("cannot read a part");
        parts.insert(QString::fromUtf8(stat.name), bytes);
    }
    // Closes the archive without writing anything back. The names in stat belong to the archive,
    // which is why they are copied into the map before this.
    zip_discard(archive);
    return parts;
}

// Sheet data, shared strings and targets go into the XML as they are, so the caller must escape
// them; the number format alone is escaped here. The sheet's target and its part name are separate
// fields and have to agree for the relationship to lead to the sheet.
QMap<QString, QByteArray> CraftedWorkbook::parts() const
{
    const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QByteArray styles = "<?xml version=\"1.0\"?><styleSheet>";
    if (!numberFormat.isEmpty()) {
        QByteArray code = numberFormat;
        // The ampersand goes first; otherwise the ampersands brought in by the other two
        // replacements would be escaped again.
        code.replace('&', "&amp;").replace('"', "&quot;").replace('<', "&lt;");
        styles += "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" + code + "\"/></numFmts>";
    }
    // Cells choose a style by its position here: 0 is plain, 1 carries the number format, or is
    // plain too when none is given.
    styles += "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"" + QByteArray(numberFormat.isEmpty() ? "0" : "164")
              + "\"/></cellXfs></styleSheet>";
    QMap<QString, QByteArray> parts = {
        {"_rels/.rels", "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Type=\"" + relationships
                            + "officeDocument\" Target=\"" + workbookTarget + "\"/></Relationships>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns:r=\"" + relationships.chopped(1)
                                + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Type=\""
                                           + relationships + "worksheet\" Target=\"" + sheetTarget
                                           + "\"/><Relationship Id=\"rId2\" Type=\"" + relationships
                                           + "styles\" Target=\"styles.xml\"/></Relationships>"},
        {"xl/styles.xml", styles},
        {QString::fromUtf8(sheetPart), "<?xml version=\"1.0\"?><worksheet>" + beforeData + "<sheetData>" + sheetData
                                                 + "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isEmpty()) {
        const QByteArray relationship = "<Relationship Id=\"rId3\" Type=\"" + relationships
                                        + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
        // Swapping the closing tag for the new relationship plus that same tag appends rId3 after
        // rId1 and rId2.
        parts["xl/_rels/workbook.xml.rels"].replace("</Relationships>", relationship);
        parts.insert("xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst>" + sharedStrings + "</sst>");
    }
    return parts;
}

void WriteCraftedWorkbook(const QString& path, const CraftedWorkbook& workbook)
{
    WriteZip(path, workbook.parts());
}

void WriteTextWorkbook(const QString& path, const QString& sheet, const QList<QStringList>& rows, int firstRow)
{
    QList<QList<TypedCell>> cells;
    for (const QStringList& row : rows) {
        QList<TypedCell> typed;
        for (const QString& text : row)
            typed.append(TypedCell::Text(text));
        cells.append(typed);
    }
    WriteTypedWorkbook(path, sheet, cells, firstRow);
}

// Row 1 gets headings as wide as the widest row. firstRow counts from 1 and must be at least 1:
// with 2 the records start right below the headings, with 1 their cells replace headings.
void WriteTypedWorkbook(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                        WorkbookDates dates)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.toUtf8().constData());
    workbook_add_worksheet(workbook, "Sheet2");
    int widest = 0;
    for (const QList<TypedCell>& row : rows)
        widest = std::max(widest, int(row.size()));
    for (int column = 0; column < widest; ++column) {
        // Headings run from A to Z and then repeat, so column 26, the 27th, is A again.
        const QByteArray heading = QString(QChar('A' + column % 26)).toUtf8();
        worksheet_write_string(worksheet, 0, lxw_col_t(column), heading.constData(), nullptr);
    }
    QMap<QByteArray, lxw_format*> formats;
    const auto formatOf = [&](const QByteArray& code) -> lxw_format* {
        if (code.isEmpty())
            return nullptr;
        // The reference points into the map, so a newly made format is remembered and later cells
        // with the same code share it. The workbook owns the formats and frees them on closing.
        lxw_format*& format = formats[code];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_num_format(format, code.constData());
        }
        return format;
    };
    QMap<quint8, lxw_format*> builtIn;
    const auto builtInOf = [&](quint8 id) {
        lxw_format*& format = builtIn[id];
        if (!format) {
            format = workbook_add_format(workbook);
            format_set_num_format_index(format, id);
        }
        return format;
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const lxw_row_t row = lxw_row_t(firstRow - 1 + r);
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const TypedCell& cell = rows[r][c];
            const lxw_col_t column = lxw_col_t(c);
            switch (cell.kind) {
            case TypedCell::Kind::Text:
                // An empty text leaves its cell out of the sheet altogether.
                if (!cell.text.isEmpty())
                    worksheet_write_string(worksheet, row, column, cell.text.toUtf8().constData(), nullptr);
                break;
            case TypedCell::Kind::Number:
                worksheet_write_number(worksheet, row, column, cell.number,
                                       cell.builtInFormat ? builtInOf(cell.builtInFormat) : formatOf(cell.format));
                break;
            case TypedCell::Kind::Boolean:
                worksheet_write_boolean(worksheet, row, column, cell.boolean ? 1 : 0, nullptr);
                break;
            case TypedCell::Kind::Date: {
                if (dates == WorkbookDates::From1904) {
                    // The cell stores days since 1 January 1904, so that day is 0 and 1 January
                    // 1905 is 366, 1904 being a leap year.
                    worksheet_write_number(worksheet, row, column, double(QDate(1904, 1, 1).daysTo(cell.date)),
                                           formatOf(cell.format));
                    break;
                }
                lxw_datetime date = {cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                worksheet_write_datetime(worksheet, row, column, &date, formatOf(cell.format));
                break;
            }
            }
        }
    }
    // Closing writes the file and frees the workbook, so reading the parts back has to wait until
    // after it.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write the workbook");
    if (dates == WorkbookDates::From1904) {
        // The workbook's properties say it counts its dates from 1904.
        QMap<QString, QByteArray> parts = ReadZip(path);
        // If the part is absent, this adds an empty one, which then fails the check below.
        QByteArray& book = parts[QStringLiteral("xl/workbook.xml")];
        if (!book.contains("<workbookPr "))
            throw std::runtime_error("the workbook has no properties to mark");
        book.replace("<workbookPr ", "<workbookPr date1904=\"1\" ");
        WriteZip(path, parts);
    }
}
