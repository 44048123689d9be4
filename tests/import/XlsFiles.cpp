/*
 * Builds .xls workbooks as bytes in three layers: XlsBook or XlsBiff5Book turns cells into
 * records, XlsStream joins the records and fills in where each sheet begins, and XlsCompoundFile
 * wraps the stream in sectors with a FAT and a directory. Records may be altered before XlsStream
 * runs, since it alone works out the sheets' offsets; WriteTypedXls does so to add a date mode.
 * Cells refer to styles and shared strings by index, so the order in which those are appended to
 * the globals is part of the data.
 */
#include "XlsFiles.h"

#include "WorkbookFiles.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The byte order is fixed as little-endian, whatever the host's, since both the records and the
// compound file's structures are read that way.
void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Overwrites four bytes already in `out` and never grows it, so `at` + 4 must lie within its size.
void set32(QByteArray& out, qsizetype at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

void putDouble(QByteArray& out, double value)
{
    // The bits are copied, not converted: 1.0 becomes 0x3FF0000000000000 and is written with its
    // low byte first.
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
}

// A text as the records hold it: its characters as 16-bit units, the high-byte flag set.
QByteArray utf16(const QString& text)
{
    // The flag byte is not in the result: records that need it write it before these units, and
    // the directory entries use the units with no flag. A character outside the 16-bit range takes
    // two units, as it does in QString's own size, so lengths taken from size() agree.
    QByteArray out;
    for (const QChar c : text)
        put16(out, c.unicode());
    return out;
}

// `kind` is 0x0005 for the globals and 0x0010 for a sheet in the calls below. Each of those two
// parts opens with a BOF and closes with an EOF record.
BiffRecord bof(quint16 kind, quint16 version = 0x0600)
{
    QByteArray data;
    put16(data, version);   // BIFF8, or BIFF5
    put16(data, kind);
    put16(data, 0x0DBB);
    put16(data, 0x07CC);
    put32(data, 0);
    put32(data, 0x0006);
    return {XlsRecord::Bof, data};
}

// An extended format: a style one (the fifteen a workbook opens with) or a cell one.
BiffRecord xf(quint16 format, bool style)
{
    // 20 bytes in all, the BIFF8 length: three 16-bit fields and 14 zero bytes. XlsBiff5Book
    // writes its own 16-byte ones instead.
    QByteArray data;
    put16(data, 0);                                // font
    put16(data, format);                           // number format
    put16(data, style ? 0xFFF5 : 0x0001);          // locked; a style with no parent, or a cell of style 0
    data.append(14, '\0');
    return {0x00E0, data};
}

// Styles are indices among the XF records, counted from 0 in the order written: 0 to 14 are the
// style ones, then come General and the date. XlsBook must append its XFs in that order for these
// two numbers to hold.
constexpr quint16 kGeneralStyle = 15;
constexpr quint16 kDateStyle = 16;
// The first id of a workbook's own number formats.
constexpr quint16 kFirstOwnFormat = 164;

// The id a spreadsheet keeps a format code by where it is one of the built-in ones
// (those of a workbook of the United States); 0 for a code of the book's own.
quint16 builtInFormatId(const QString& code)
{
    static const QHash<QString, quint16> ids = {
        {QStringLiteral("0"), 1},
        {QStringLiteral("0.00"), 2},
        {QStringLiteral("#,##0"), 3},
        {QStringLiteral("#,##0.00"), 4},
        {QStringLiteral("\"$\"#,##0_);\\(\"$\"#,##0\\)"), 5},
        {QStringLiteral("\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"), 7},
        {QStringLiteral("0%"), 9},
        {QStringLiteral("0.00%"), 10},
        {QStringLiteral("# ?/?"), 12},
        {QStringLiteral("# ?\?/?\?"), 13},
        {QStringLiteral("m/d/yyyy"), 14},
        {QStringLiteral("#,##0.00;(#,##0.00)"), 39},
        {QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"), 44},
        {QStringLiteral("@"), 49},
    };
    // A code not in the table gives the hash's default, 0. No entry has that id, so XlsBook can
    // take it for "not built in".
    return ids.value(code);
}

// A FORMAT record: its id and its code, in the BIFF8 way (two bytes a character).
BiffRecord formatRecord(quint16 id, const QString& code)
{
    // The length counts characters while the data holds two bytes for each: "0.000" gives length 5
    // and a record of 2 + 2 + 1 + 10 = 15 bytes.
    QByteArray data;
    put16(data, id);
    put16(data, quint16(code.size()));
    data.append('\x01');
    data += utf16(code);
    return {0x041E, data};
}

// The shared-string table: the SST record and the CONTINUE records after it, none over
// `limit` bytes. With `narrow`, a string whose characters all fit in one byte is kept so.
QList<BiffRecord> sharedStrings(const QStringList& strings, qsizetype limit, bool narrow)
{
    // The first entry becomes the SST record and starts with two 4-byte counts, so `limit` must be
    // at least 8 for that record to keep within it.
    QList<QByteArray> records(1);
    put32(records[0], quint32(strings.size()));
    put32(records[0], quint32(strings.size()));
    // Reads the last record each time it is called, so it stays right after a new record is
    // appended.
    const auto room = [&] { return limit - records.last().size(); };
    for (const QString& text : strings) {
        const bool oneByte =
            narrow && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
        const qsizetype width = oneByte ? 1 : 2;
        const char flag = oneByte ? '\x00' : '\x01';
        // A string's header and its first character stand in one record.
        if (room() < 3 + width)
            records.append(QByteArray());
        // The length is that of the whole string and is written once, even when the characters run
        // on into later records.
        put16(records.last(), quint16(text.size()));
        records.last().append(flag);
        qsizetype at = 0;
        while (true) {
            // Only whole characters are placed, so a wide one is never cut in two. With a limit of
            // 20, a wide string of 10 characters that comes first finds 12 bytes left after the
            // counts; its header takes 3, and 9 / 2 gives 4 characters. The next record spends 1
            // byte on the flag and has room for 9, so it takes the other 6.
            const qsizetype fit = std::min<qsizetype>(text.size() - at, room() / width);
            records.last() += oneByte ? text.mid(at, fit).toLatin1() : utf16(text.mid(at, fit));
            at += fit;
            // Tested after the copy, so an empty string writes its header and stops here, and a
            // string that exactly fills a record starts no empty continuation.
            if (at == text.size())
                break;
            records.append(QByteArray(1, flag));   // the characters go on, as wide as before
        }
    }
    QList<BiffRecord> table{{XlsRecord::Sst, records[0]}};
    for (qsizetype i = 1; i < records.size(); ++i)
        table.append({XlsRecord::Continue, records[i]});
    return table;
}

// A LABEL record: the cell, the General style, the text's length, the flag of its width
// (none in BIFF5, whose bytes are the code page's) and its characters.
BiffRecord label(const XlsCell& cell, bool biff5)
{
    QByteArray data;
    put16(data, cell.row);
    put16(data, cell.column);
    put16(data, 15);
    put16(data, quint16(cell.text.size()));
    // Returns before the flag byte is added; in BIFF5 the characters follow the length directly.
    // The text has to keep to Latin-1 characters, since toLatin1 can't hold others.
    if (biff5) {
        data += cell.text.toLatin1();
        return {XlsRecord::Label, data};
    }
    // One character above 0xFF makes the whole text two bytes a character, as a single flag covers
    // all of it.
    const bool wide = std::any_of(cell.text.cbegin(), cell.text.cend(), [](QChar c) { return c.unicode() > 0xFF; });
    data.append(wide ? '\x01' : '\x00');
    data += wide ? utf16(cell.text) : cell.text.toLatin1();
    return {XlsRecord::Label, data};
}


// A long stream's compound file: sectors of 4096 bytes (version 4), as many FAT sectors
// as its chain takes (the header lists up to 109), then the directory, then the stream.
QByteArray largeCompoundFile(QByteArray stream)
{
    constexpr quint32 kSector = 4096;
    constexpr quint32 kPerSector = kSector / 4;
    constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    constexpr quint32 kFree = 0xFFFFFFFF;
    constexpr quint32 kFatSector = 0xFFFFFFFD;
    const quint32 streamSectors = quint32((stream.size() + kSector - 1) / kSector);
    // The FAT has an entry for its own sectors too, so its size depends on itself; the loop finds
    // the smallest count that covers the FAT, the directory and the stream. A stream of 1022
    // sectors needs 1 + 1 + 1022 = 1024 entries, which one FAT sector holds; with 1023 sectors it
    // takes two.
    quint32 fatSectors = 1;
    while (fatSectors * kPerSector < fatSectors + 1 + streamSectors)
        ++fatSectors;
    if (fatSectors > 109)
        throw std::runtime_error("the workbook stream is too long for the header's FAT sectors");
    // The FAT takes sectors 0 to fatSectors - 1, the directory the next one and the stream all
    // after it. These numbers must match the order in which the parts are joined at the end.
    const quint32 directorySector = fatSectors;
    const quint32 first = fatSectors + 1;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0004);
    put16(header, 0xFFFE);
    // Sector sizes are given as powers of two: 2^12 = 4096 bytes for a sector and 2^6 = 64 for a
    // mini sector.
    put16(header, 12);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 1);             // directory sectors
    put32(header, fatSectors);
    put32(header, directorySector);
    put32(header, 0);
    put32(header, 4096);          // the mini stream's cut-off
    put32(header, kEndOfChain);   // no mini FAT
    put32(header, 0);
    put32(header, kEndOfChain);   // no DIFAT sectors
    put32(header, 0);
    for (quint32 i = 0; i < 109; ++i)
        put32(header, i < fatSectors ? i : kFree);
    // The header's fields fill 512 bytes, 76 and then 109 entries of 4. Sectors are counted from
    // the end of a header one sector long, so it is filled up to 4096.
    header.append(qsizetype(kSector) - header.size(), '\0');

    QByteArray fat;
    for (quint32 i = 0; i < fatSectors; ++i)
        put32(fat, kFatSector);
    put32(fat, kEndOfChain);   // the directory
    // Each entry names the sector that follows its own. With one FAT sector and a stream of three,
    // `first` is 2 and entries 2, 3 and 4 hold 3, 4 and the end of the chain.
    for (quint32 s = 0; s < streamSectors; ++s)
        put32(fat, s + 1 < streamSectors ? first + s + 1 : kEndOfChain);
    while (fat.size() < qsizetype(fatSectors * kSector))
        put32(fat, kFree);

    // Gives one directory entry of 128 bytes. The name field is 64 bytes with its closing zero, so
    // a name may have at most 31 characters, and the length stored is in bytes with that zero:
    // "Workbook" gives (8 + 1) * 2 = 18.
    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray out = name.isEmpty() ? QByteArray() : utf16(name) + QByteArray(2, '\0');
        out.append(64 - out.size(), '\0');
        put16(out, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        out.append(char(type));
        out.append(char(1));
        put32(out, kFree);
        put32(out, kFree);
        put32(out, child);
        out.append(16 + 4 + 8 + 8, '\0');
        put32(out, start);
        put32(out, size);
        put32(out, 0);
        return out;
    };
    // The root's child is 1, the index of the entry that follows it in the directory.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    directory += entry(QStringLiteral("Workbook"), 2, kFree, first, quint32(stream.size()));
    while (directory.size() < qsizetype(kSector))
        directory += entry(QString(), 0, kFree, 0, 0);

    // Padded only after the directory entry has taken the stream's size, so the entry keeps the
    // true length and not the rounded one.
    stream.append(qsizetype(streamSectors * kSector) - stream.size(), '\0');
    return header + fat + directory + stream;
}
} // namespace

// BIFF5 differs from XlsBook's records in more than the version: XFs are shorter, names and texts
// are one byte a character without a flag, rows in the DIMENSION take 16 bits, and there is no
// shared-string table. Only the row, column and text of a cell are used; its kind and format are
// ignored.
BiffBook XlsBiff5Book(const QString& sheetName, const QList<XlsCell>& texts)
{
    BiffBook book;
    book.globals.append(bof(0x0005, 0x0500));
    QByteArray codepage;
    put16(codepage, 1252);
    book.globals.append({XlsRecord::CodePage, codepage});
    // The fifteen style XFs and one cell XF, 16 bytes each in BIFF5.
    for (int i = 0; i < 16; ++i) {
        QByteArray data;
        put16(data, 0);
        put16(data, 0);
        put16(data, i < 15 ? 0xFFF5 : 0x0001);
        data.append(10, '\0');
        book.globals.append({0x00E0, data});
    }
    QByteArray bound;
    put32(bound, 0);   // set by XlsStream
    bound.append('\0');
    bound.append('\0');
    // The name's length has one byte, so the name must stay under 256 characters.
    bound.append(char(sheetName.size()));
    bound += sheetName.toLatin1();
    book.globals.append({XlsRecord::BoundSheet, bound});
    book.globals.append(BiffRecord{XlsRecord::Eof, QByteArray()});

    QList<BiffRecord> records{bof(0x0010, 0x0500)};
    quint16 rows = 0;
    quint16 columns = 0;
    // The bounds are one past the last used row and column: a single cell at row 4, column 2 gives
    // 5 and 3. With no cells both stay 0.
    for (const XlsCell& cell : texts) {
        rows = std::max<quint16>(rows, quint16(cell.row + 1));
        columns = std::max<quint16>(columns, quint16(cell.column + 1));
    }
    QByteArray dimension;
    put16(dimension, 0);
    put16(dimension, rows);
    put16(dimension, 0);
    put16(dimension, columns);
    put16(dimension, 0);
    records.append({XlsRecord::Dimension, dimension});
    for (const XlsCell& cell : texts)
        records.append(label(cell, true));
    records.append(BiffRecord{XlsRecord::Eof, QByteArray()});
    book.sheets.append(records);
    return book;
}

// Makes two passes over the cells for the globals, one for styles and one for shared strings,
// before any sheet is built, because the cell records hold the indices those passes give out.
BiffBook XlsBook(const QList<XlsSheet>& sheets, qsizetype stringBytes, bool narrowStrings)
{
    BiffBook book;
    book.globals.append(bof(0x0005));
    QByteArray codepage;
    put16(codepage, 1200);
    book.globals.append({XlsRecord::CodePage, codepage});
    for (int i = 0; i < 15; ++i)
        book.globals.append(xf(0, true));
    book.globals.append(xf(0, false));    // General
    book.globals.append(xf(14, false));   // m/d/yyyy
    // Each format a cell shows in, an XF of its own after those; the book's own codes in
    // FORMAT records before the XFs.
    QHash<QString, quint16> formatStyles;
    // Kept apart from the styles by code, so "0%" given as a code and the same format given by id
    // 9 get two XFs with one number format.
    QHash<quint16, quint16> builtInStyles;
    quint16 ownFormat = kFirstOwnFormat;
    // Must rise by one with each XF appended, or cells would point at another's style. If the
    // first cells show "0.000", "0%" and built-in id 10, they get XFs 17, 18 and 19, with number
    // formats 164, 9 and 10.
    quint16 nextStyle = kDateStyle + 1;
    for (const XlsSheet& sheet : sheets) {
        for (const XlsCell& cell : sheet.cells) {
            if (cell.formatId != 0 && !builtInStyles.contains(cell.formatId)) {
                builtInStyles.insert(cell.formatId, nextStyle++);
                book.globals.append(xf(cell.formatId, false));
            }
            if (cell.format.isEmpty() || formatStyles.contains(cell.format))
                continue;
            quint16 id = builtInFormatId(cell.format);
            if (id == 0) {
                id = ownFormat++;
                // Place 2 is just after the BOF and the code page, ahead of the XFs. Each new
                // FORMAT goes before the earlier ones, so 165 stands before 164; that does no
                // harm, as an XF names a format by its id and not by its place.
                book.globals.insert(2, formatRecord(id, cell.format));
            }
            formatStyles.insert(cell.format, nextStyle++);
            book.globals.append(xf(id, false));
        }
    }

    QStringList strings;
    // One table serves all sheets: a text used twice, on one sheet or on two, is stored once and
    // numbered by its first appearance. LABEL texts don't enter it.
    QHash<QString, quint32> stringIndex;
    for (const XlsSheet& sheet : sheets) {
        for (const XlsCell& cell : sheet.cells) {
            if (cell.kind == XlsCell::Text && !stringIndex.contains(cell.text)) {
                stringIndex.insert(cell.text, quint32(strings.size()));
                strings.append(cell.text);
            }
        }
    }
    book.globals.append(sharedStrings(strings, stringBytes, narrowStrings));
    for (const XlsSheet& sheet : sheets) {
        QByteArray bound;
        put32(bound, 0);   // set by XlsStream
        bound.append('\0');
        bound.append('\0');
        bound.append(char(sheet.name.size()));
        bound.append('\x01');
        bound += utf16(sheet.name);
        book.globals.append({XlsRecord::BoundSheet, bound});
    }
    book.globals.append(BiffRecord{XlsRecord::Eof, QByteArray()});

    for (const XlsSheet& sheet : sheets) {
        QList<BiffRecord> records{bof(0x0010)};
        quint32 rows = 0;
        quint16 columns = 0;
        for (const XlsCell& cell : sheet.cells) {
            // Held in 32 bits because the last row a cell can name, 65535, gives 65536, which 16
            // bits would wrap to 0.
            rows = std::max<quint32>(rows, cell.row + 1u);
            columns = std::max<quint16>(columns, quint16(cell.column + 1));
        }
        QByteArray dimension;
        put32(dimension, 0);
        put32(dimension, rows);
        put16(dimension, 0);
        put16(dimension, columns);
        put16(dimension, 0);
        records.append({XlsRecord::Dimension, dimension});
        for (const XlsCell& cell : sheet.cells) {
            if (cell.kind == XlsCell::Label) {
                records.append(label(cell, false));
                continue;
            }
            QByteArray data;
            put16(data, cell.row);
            put16(data, cell.column);
            // A format code wins over a format id, and either wins over the style of the cell's
            // kind. The first pass has entered each code and id used here, so neither lookup
            // misses.
            put16(data, !cell.format.isEmpty()       ? formatStyles.value(cell.format)
                        : cell.formatId != 0         ? builtInStyles.value(cell.formatId)
                        : cell.kind == XlsCell::Date ? kDateStyle
                                                     : kGeneralStyle);
            if (cell.kind == XlsCell::Text) {
                // The cell holds only the index; the text itself is in the shared-string table.
                put32(data, stringIndex.value(cell.text));
                records.append({XlsRecord::LabelSst, data});
            } else if (cell.kind == XlsCell::Boolean) {
                data.append(cell.number != 0 ? '\x01' : '\x00');
                data.append('\x00');   // a boolean, not an error
                records.append({XlsRecord::BoolErr, data});
            } else {
                // Numbers and dates make the same record; a date is told from a number by its
                // style alone.
                putDouble(data, cell.number);
                records.append({XlsRecord::Number, data});
            }
        }
        records.append(BiffRecord{XlsRecord::Eof, QByteArray()});
        book.sheets.append(records);
    }
    return book;
}

// The globals are written whole before any sheet, since a sheet's offset depends on the length of
// all that precedes it; the offsets are then written back over the zeros left in the BOUNDSHEETs.
// In a BIFF5 book with a sheet named "S", the BOUNDSHEET starts at 346 and takes 12 bytes, the EOF
// takes 4, and the sheet begins at 362.
QByteArray XlsStream(const BiffBook& book)
{
    const auto append = [](QByteArray& out, const BiffRecord& record) {
        put16(out, record.type);
        // The length field has 16 bits, so a record's data must not exceed 65535 bytes.
        put16(out, quint16(record.data.size()));
        out += record.data;
    };
    QByteArray stream;
    QList<qsizetype> offsets;   // where each BOUNDSHEET's offset field stands
    for (const BiffRecord& record : book.globals) {
        // The size test keeps the later write inside the record when a test supplies a shorter
        // one; such a record is passed over when sheets are matched to offsets. The 4 added is the
        // record's own type and length.
        if (record.type == XlsRecord::BoundSheet && record.data.size() >= 4)
            offsets.append(stream.size() + 4);
        append(stream, record);
    }
    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        // Sheets beyond the last offset field are still written, only with no place recorded for
        // them.
        if (i < offsets.size())
            set32(stream, offsets[i], quint32(stream.size()));
        for (const BiffRecord& record : book.sheets[i])
            append(stream, record);
    }
    return stream;
}

QByteArray XlsCompoundFile(const QByteArray& workbookStream, bool small)
{
    constexpr quint32 kSector = 512;
    constexpr quint32 kMiniSector = 64;
    constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    constexpr quint32 kFree = 0xFFFFFFFF;
    constexpr quint32 kFatSector = 0xFFFFFFFD;
    // A stream under 4096 bytes sits in the mini stream: unless it is to, pad it past that.
    QByteArray stream = workbookStream;
    // A stream of 4096 bytes or more drops the request for mini sectors, because readers choose
    // between the two kinds of storage by the size in the directory and the cut-off in the header.
    small = small && stream.size() < 4096;
    if (stream.size() < 4096 && !small)
        stream.append(4096 - stream.size(), '\0');
    // 1000 bytes make 16 mini sectors, or 1024 bytes, which fill 2 sectors of 512; these are then
    // sectors 3 and 4.
    const quint32 miniSectors = small ? quint32((stream.size() + kMiniSector - 1) / kMiniSector) : 0;
    // Sector 0 holds the FAT, sector 1 the directory; a small stream's mini FAT is
    // sector 2 and its 64-byte mini sectors lie in the sectors from 3 on, the root entry's
    // stream; a stream of its own lies in the sectors from 2 on.
    const quint32 first = small ? 3 : 2;
    const quint32 streamBytes = small ? miniSectors * kMiniSector : quint32(stream.size());
    const quint32 streamSectors = (streamBytes + kSector - 1) / kSector;
    // One FAT sector has 512 / 4 = 128 entries. Two go to the FAT and the directory, which leaves
    // 126 sectors, or 64512 bytes, for a stream of its own; one byte more moves it to 4096-byte
    // sectors.
    if (streamSectors + first > kSector / 4) {
        if (small)
            throw std::runtime_error("the mini stream is too long for one FAT sector");
        return largeCompoundFile(stream);
    }
    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);             // directory sectors (none counted in version 3)
    put32(header, 1);             // FAT sectors
    put32(header, 1);             // the directory's first sector
    put32(header, 0);
    put32(header, 4096);                       // the mini stream's cut-off
    put32(header, small ? 2 : kEndOfChain);    // the mini FAT, if any
    put32(header, small ? 1 : 0);
    put32(header, kEndOfChain);   // no DIFAT sectors
    put32(header, 0);
    put32(header, 0);             // the FAT's one sector
    for (int i = 1; i < 109; ++i)
        put32(header, kFree);

    QByteArray fat;
    put32(fat, kFatSector);
    put32(fat, kEndOfChain);
    if (small)
        put32(fat, kEndOfChain);
    // The same chain serves both cases: it runs through the stream's own sectors or, for a small
    // one, through those that hold the mini stream.
    for (quint32 s = 0; s < streamSectors; ++s)
        put32(fat, s + 1 < streamSectors ? first + s + 1 : kEndOfChain);
    while (fat.size() < qsizetype(kSector))
        put32(fat, kFree);
    // Links mini sectors, numbered from 0 within the mini stream. A stream under 4096 bytes has at
    // most 64 of them, so one sector of 128 entries is enough. Stays empty when the stream isn't
    // small.
    QByteArray miniFat;
    for (quint32 s = 0; s < miniSectors; ++s)
        put32(miniFat, s + 1 < miniSectors ? s + 1 : kEndOfChain);
    while (small && miniFat.size() < qsizetype(kSector))
        put32(miniFat, kFree);

    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray out = name.isEmpty() ? QByteArray() : utf16(name) + QByteArray(2, '\0');
        out.append(64 - out.size(), '\0');
        put16(out, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        out.append(char(type));
        out.append(char(1));   // black
        put32(out, kFree);     // left sibling
        put32(out, kFree);     // right sibling
        put32(out, child);
        out.append(16 + 4 + 8 + 8, '\0');
        put32(out, start);
        put32(out, size);
        put32(out, 0);
        return out;
    };
    // For a small stream the root entry gives the start and whole size of the mini stream;
    // otherwise there is none, and it holds an end of chain and 0.
    QByteArray directory = small ? entry(QStringLiteral("Root Entry"), 5, 1, first, streamBytes)
                                 : entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    // The start is a mini sector number for a small stream and an ordinary sector number
    // otherwise. The size is taken before the last padding below, so a small stream keeps its
    // exact length, while one padded to 4096 bytes counts those zeros.
    directory += entry(QStringLiteral("Workbook"), 2, kFree, small ? 0 : first, quint32(stream.size()));
    // Two unused entries fill the sector: 4 * 128 = 512 bytes.
    directory += entry(QString(), 0, kFree, 0, 0);
    directory += entry(QString(), 0, kFree, 0, 0);

    stream.append(qsizetype(streamSectors * kSector) - stream.size(), '\0');
    return header + fat + directory + miniFat + stream;
}

void WriteXls(const QString& path, const QList<XlsSheet>& sheets)
{
    WriteFileBytes(path, XlsCompoundFile(XlsStream(XlsBook(sheets))));
}

// `firstRow` counts from 1, so 2 puts the first row right under the headings and 5 leaves three
// rows blank between. A value below 2 would put cells in or before the heading row.
void WriteTextXls(const QString& path, const QString& sheet, const QList<QStringList>& rows, int firstRow)
{
    QList<XlsCell> cells;
    qsizetype widest = 0;
    for (const QStringList& row : rows)
        widest = std::max(widest, row.size());
    // There are as many headings as the longest row has cells, and the letters start over after
    // "Z": column 26 is "A" again.
    for (qsizetype column = 0; column < widest; ++column)
        cells.append({0, quint16(column), XlsCell::Text, QString(QChar(char16_t(u'A' + column % 26)))});
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c].isEmpty())
                cells.append({quint16(firstRow - 1 + r), quint16(c), XlsCell::Text, rows[r][c]});
        }
    }
    WriteXls(path, {{sheet, cells}});
}

void WriteTypedXls(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                   WorkbookDates dates)
{
    QList<XlsCell> cells;
    qsizetype widest = 0;
    for (const QList<TypedCell>& row : rows)
        widest = std::max(widest, row.size());
    for (qsizetype column = 0; column < widest; ++column)
        cells.append({0, quint16(column), XlsCell::Text, QString(QChar(char16_t(u'A' + column % 26)))});
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const quint16 row = quint16(firstRow - 1 + r);
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const TypedCell& cell = rows[r][c];
            const quint16 column = quint16(c);
            switch (cell.kind) {
            case TypedCell::Kind::Text:
                // An empty text leaves a gap in the row; the cells after it keep their own
                // columns.
                if (!cell.text.isEmpty())
                    cells.append({row, column, XlsCell::Text, cell.text});
                break;
            case TypedCell::Kind::Number:
                cells.append({row, column, XlsCell::Number, {}, cell.number, QString::fromUtf8(cell.format), cell.builtInFormat});
                break;
            case TypedCell::Kind::Boolean:
                cells.append({row, column, XlsCell::Boolean, {}, cell.boolean ? 1.0 : 0.0});
                break;
            case TypedCell::Kind::Date: {
                // Dates become day counts from the book's first day. 2000-01-01 is 36526 from
                // 1899-12-30 and 35064 from 1904-01-01, a difference of 1462 days. Starting at
                // 1899-12-30 gives the numbers spreadsheets use from 1 March 1900 (61) onwards. An
                // invalid date counts as 0.
                const QDate first = dates == WorkbookDates::From1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
                cells.append({row, column, XlsCell::Date, {}, double(first.daysTo(cell.date)), QString::fromUtf8(cell.format)});
                break;
            }
            }
        }
    }
    BiffBook book = XlsBook({{sheet, cells}});
    if (dates == WorkbookDates::From1904) {
        QByteArray mode;
        put16(mode, 1);
        // Has to come before XlsStream: the record adds 6 bytes to the globals and so moves each
        // sheet's offset. It lands ahead of any FORMAT records and doesn't disturb the XFs'
        // indices.
        book.globals.insert(2, {0x0022, mode});   // DATEMODE, after the BOF and the code page
    }
    WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
}

void WriteTypedSheetFile(const QString& path, const QString& sheet, const QList<QList<TypedCell>>& rows, int firstRow,
                         WorkbookDates dates)
{
    // The ending is matched in any case, so "BOOK.XLS" gives an .xls too.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        WriteTypedXls(path, sheet, rows, firstRow, dates);
    else
        WriteTypedWorkbook(path, sheet, rows, firstRow, dates);
}

XlsSheet XlsImportSheet(const QString& name)
{
    XlsSheet sheet{name, {}};
    // No text repeats from row to row, so each row adds a shared string of its own. The last row
    // holds "NAME19", "400-12-3419" and 31.5.
    for (quint16 r = 0; r < 20; ++r) {
        sheet.cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
        sheet.cells.append({r, 1, XlsCell::Text, QStringLiteral("400-12-%1").arg(3400 + r)});
        sheet.cells.append({r, 2, XlsCell::Number, {}, 12.5 + r});
    }
    return sheet;
}

XlsSheet XlsNotesSheet(const QString& name)
{
    XlsSheet sheet{name, {}};
    // These texts differ from the import sheet's, so in a book with both, the two sheets share no
    // strings and a row's texts show which sheet it came from.
    for (quint16 r = 0; r < 20; ++r) {
        sheet.cells.append({r, 0, XlsCell::Label, QStringLiteral("NOTE%1").arg(r)});
        sheet.cells.append({r, 1, XlsCell::Text, QStringLiteral("T%1").arg(r)});
        sheet.cells.append({r, 2, XlsCell::Number, {}, double(r)});
    }
    return sheet;
}

QByteArray XlsStreamWithSheetsEmptied(const BiffBook& book, const QList<qsizetype>& emptied)
{
    // A sheet without records is placed where the next sheet's begin.
    BiffBook left = book;
    // Works on the copy, so the caller's book keeps its records. Each index must be one of the
    // book's sheets. The globals stay as they are: the BOUNDSHEETs remain, and so do the shared
    // strings of the emptied sheets.
    for (const qsizetype sheet : emptied)
        left.sheets[sheet].clear();
    return XlsStream(left);
}

// Walks the globals with the same 4 bytes of type and length that XlsStream writes before each
// record, so the results hold only for a stream made from these same globals. In XlsBiff5Book's
// result, the BOF (20), the code page (6) and sixteen XFs (320) put the BOUNDSHEET at 346 and its
// field at 350.
QList<qsizetype> XlsSheetPlaceFields(const BiffBook& book)
{
    QList<qsizetype> fields;
    qsizetype at = 0;
    for (const BiffRecord& record : book.globals) {
        if (record.type == XlsRecord::BoundSheet)
            fields.append(at + 4);
        at += 4 + record.data.size();
    }
    return fields;
}
