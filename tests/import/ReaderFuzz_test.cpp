#include "NumberFormat.h"
#include "ReaderFuzz.h"
#include "ReaderTestSupport.h"
#include "TextImportFile.h"
#include "WorkbookRead.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"
#include "XlsSheetDamage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <xlsxwriter.h>

#include <limits>

// The readers fed workbooks and text files made at test time and then changed at
// random, from fixed seeds for a fixed number of rounds: each input is read or refused
// with a reason, within a bound of time, and a read holds no more rows or cells than a
// sheet of its format can. The sanitizer build of test.sh runs these under
// AddressSanitizer and UndefinedBehaviorSanitizer, where a read or write past what a
// reader allocated ends the run.

namespace {

// One input may take this long, sanitizers and a loaded machine included.
constexpr std::chrono::seconds kInputBound{60};

// The amount texts found to slip through an import, and a few of their kind.
const QStringList kOddAmounts = {"9E16", "1e3",     "12abc",    "0x10",  "(100.00)", "5..3", "nan.", "inf.", "1.00E+02",
                                 "1e400", "-0",     "1,000.00", "$5.00", "  7 ",     "1e-400", "NaN",  "INF",  "0.1e308"};

const SheetRange kRanges[] = {
    SheetRange{},
    SheetRange{std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max()},
    SheetRange{12, 40},
};

std::string inputName(const char* what, int round, const QString& path)
{
    return std::string(what) + " of round " + std::to_string(round) + " (kept at " + path.toStdString() + ")";
}

// A workbook as a spreadsheet program writes it: shared strings, numbers under number
// formats of every kind, dates, a true cell, a formula, the odd amount texts as text
// and as numbers, a second sheet.
QMap<QString, QByteArray> writtenWorkbookParts(const QString& path)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "S");
    lxw_worksheet* other = workbook_add_worksheet(workbook, "Other");
    worksheet_write_string(other, 0, 0, "not this one", nullptr);
    const char* const formats[] = {"#,##0.00", "000-00-0000", "m/d/yyyy", "dddd, mmmm d, yyyy", "[h]:mm:ss",
                                   "0.00E+00", "#,##0.00;(#,##0.00);\"-\"", "0%", "h:mm AM/PM", "@"};
    const double numbers[] = {1234.5, 123456789, 42067, 42067.75, 1.25, 12345.678, -5, 0.07, 0.5, 17};
    for (int row = 0; row < int(std::size(formats)); ++row) {
        lxw_format* format = workbook_add_format(workbook);
        format_set_num_format(format, formats[row]);
        worksheet_write_string(sheet, lxw_row_t(row), 0, formats[row], nullptr);
        worksheet_write_number(sheet, lxw_row_t(row), 1, numbers[row], format);
    }
    for (int i = 0; i < kOddAmounts.size(); ++i) {
        const QByteArray text = kOddAmounts[i].toUtf8();
        worksheet_write_string(sheet, lxw_row_t(12 + i), 2, text.constData(), nullptr);
    }
    worksheet_write_boolean(sheet, 11, 0, 1, nullptr);
    worksheet_write_formula_num(sheet, 11, 1, "=B1*2", nullptr, 2469);
    lxw_datetime date = {2015, 3, 4, 0, 0, 0};
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "d-mmm-yy");
    worksheet_write_datetime(sheet, 40, 5, &date, dateFormat);
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write the workbook");
    return ReadZip(path);
}

const QList<QByteArray> kXmlTokens = {
    "r=\"", "\"", "XFD1048576", "XFE1", "A1048577", "MWLQKWL1", "FXSHRXW1", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1", "A0",
    "5000000000", "-1", "99999999999999999999", "<row r=\"1048576\">", "<row r=\"5000000000\">", "<row>", "</row>",
    "<c r=\"A1\" t=\"s\"><v>99999999999</v></c>", "<c t=\"s\"><v>-1</v></c>", "<c>", "</c>", "<v>", "</v>",
    "<is><t>", "</t></is>", "t=\"s\"", "t=\"b\"", "t=\"e\"", "t=\"str\"", "t=\"inlineStr\"", "t=\"d\"", "s=\"1\"",
    "s=\"-1\"", "s=\"2147483648\"", "<v>1e400</v>", "<v>NaN</v>", "<v>INF</v>", "<v>-1e300</v>", "<v>2958466</v>",
    "<v>4.9e-324</v>", "../", "/..", "..", "/", "Target=\"../../../x.xml\"", "Target=\"/../x\"",
    "TargetMode=\"External\"", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>", "&a;", "&amp;", "&#0;", "&#x10FFFF;",
    "<![CDATA[", "]]>", "formatCode=\"dddd\"", "formatCode=\"[h]:mm:ss\"", "formatCode=\"0.0E+0%%%\"",
    "formatCode=\"" + QByteArray(300, '0') + "\"", "numFmtId=\"14\"", "numFmtId=\"-5\"", "<xf numFmtId=\"22\"/>",
    "<si><t>", "</t></si>", "<rPh><t>x</t></rPh>", "<f>", "</f>", "<dimension ref=\"A1:XFD1048576\"/>",
    "\xc3\x28", "\xff", "\0", "9E16", "(100.00)", "nan.", "inf.", "0x10",
};

// Values for attributes and element texts that keep the XML well-formed.
const QList<QByteArray> kXmlValues = {
    "XFD1048576", "XFE1", "A1048577", "A1048576", "MWLQKWL1", "MWLQKWY1", "FXSHRXW1", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1",
    "A0", "a1", "1A", "A", "", "0", "1", "-1", "2", "1048576", "1048577", "5000000000", "99999999999999999999", "s", "b",
    "e", "str", "inlineStr", "d", "n", "rId1", "rId2", "rId9", "../../x.xml", "/../x", "../", "/xl/worksheets/sheet1.xml",
    "worksheets/../../sheet1.xml", "External", "1e400", "-1e400", "NaN", "INF", "-INF", "2958465", "2958466", "-5",
    "4.9e-324", "1.7976931348623157e308", "dddd", "mmmmm", "[h]:mm:ss", "yyyy-mm-dd hh:mm:ss AM/PM", "0.00E+00",
    "#,##0.00;(#,##0.00);\"-\"", QByteArray(255, '0'), QByteArray(256, '#'), "14", "22", "164", "2147483648", "-2147483649",
    "9E16", "12abc", "0x10", "(100.00)", "5..3", "nan.", "inf.", "1.00E+02",
};

// Faults that make the XML of a part no longer well-formed where they stand.
const QList<QByteArray> kXmlFaults = {"&#0;", "<", "&", "&undeclared;", "&#xD800;", "]]>", "</c>", "<v>", "\x01"};

// The sheet the reader is asked for: mostly the one the seed holds, at times another
// or one that is not there.
QString sheetName(Mutator& mutator)
{
    const quint32 pick = mutator.below(10);
    return QString::fromLatin1(pick == 0 ? "Other" : pick == 1 ? "Missing" : "S");
}

bool wellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Reads the changed workbook at `path` within the bound of time and checks what the
// read gave: rows and cells within the format's grid, or a refusal with a reason and
// nothing read; a refusal in any case when `mustRefuse` (a part the read takes in
// whole is not well-formed). False, with the input kept in `dir`, when it fails.
bool readsSoundly(Watchdog& watchdog, QTemporaryDir& dir, const QString& path, const QString& sheet, const char* what,
                  int round, qint64 lastRow, qsizetype lastColumn, bool mustRefuse = false)
{
    const std::string input = inputName(what, round, path);
    watchdog.start(input);
    const SheetRead read = ReadWorkbookSheet(path, sheet, kRanges[round % 3]);
    watchdog.stop();
    if (mustRefuse) {
        EXPECT_FALSE(read.ok()) << input << ": a part that is not well-formed XML read as " << read.rows.size() << " rows";
    }
    if (!read.ok()) {
        EXPECT_FALSE(read.detail.isEmpty()) << input;
        EXPECT_TRUE(read.rows.isEmpty()) << input;
    } else {
        EXPECT_LE(read.rows.size(), lastRow) << input;
        for (const QStringList& row : read.rows) {
            if (row.size() > lastColumn) {
                ADD_FAILURE() << input << ": a row of " << row.size() << " cells";
                break;
            }
        }
    }
    if (!::testing::Test::HasFailure())
        return true;
    dir.setAutoRemove(false);
    return false;
}

// Workbooks of an import sheet S of 20 rows beside two others, Notes of 20 rows and
// Sheet3 of one cell: Notes, Sheet3, S, and S, Sheet3, Notes.
QList<BiffBook> otherSheetSeeds()
{
    const XlsSheet other{QStringLiteral("Sheet3"), {{0, 0, XlsCell::Label, QStringLiteral("S")}}};
    const XlsSheet import = XlsImportSheet(QStringLiteral("S"));
    const XlsSheet notes = XlsNotesSheet(QStringLiteral("Notes"));
    return {XlsBook({notes, other, import}), XlsBook({import, other, notes})};
}

} // namespace

TEST(ReaderFuzz, ChangedXlsxWorkbooksAreReadOrRefusedWithAReason)
{
    QTemporaryDir dir;
    CraftedWorkbook crafted;
    crafted.numberFormat = "#,##0.00;(#,##0.00)";
    crafted.sheetData = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>TIN</t></is></c><c r=\"B1\" s=\"1\"><v>12.5</v></c></row>"
                        "<row><c t=\"inlineStr\"><is><t>400-12-3456</t></is></c><c s=\"1\"><v>-3</v></c></row>"
                        "<row><c t=\"s\"><v>1</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#N/A</v></c>"
                        "<c t=\"str\"><f>A1&amp;B1</f><v>TIN12.5</v></c><c t=\"d\"><v>2015-03-04</v></c>"
                        "<c t=\"inlineStr\"><is><r><t>Jane</t></r><r><t> Doe</t></r><rPh><t>x</t></rPh></is></c></row>";
    crafted.sharedStrings = "<si><t>first</t></si><si><r><t>sec</t></r><r><t>ond</t></r></si>";
    const QList<QMap<QString, QByteArray>> seeds = {writtenWorkbookParts(dir.filePath("written.xlsx")), crafted.parts()};
    for (const auto& seed : seeds) {
        WriteZip(dir.filePath("seed.xlsx"), seed);
        const SheetRead read = ReadWorkbookSheet(dir.filePath("seed.xlsx"), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    }

    Mutator mutator(20150131);
    Watchdog watchdog(kInputBound);
    const QString path = dir.filePath("changed.xlsx");
    for (int round = 0; round < 1500; ++round) {
        QMap<QString, QByteArray> parts = seeds[round % seeds.size()];
        // Mostly the sheet, then the parts it is read through.
        const QStringList names = parts.keys();
        const int changes = 1 + int(mutator.below(3));
        for (int n = 0; n < changes; ++n) {
            QString part = names[mutator.below(quint32(names.size()))];
            if (mutator.oneIn(2))
                part = QStringLiteral("xl/worksheets/sheet1.xml");
            parts[part] = mutator.oneIn(3) ? mutator.mutate(parts.value(part), kXmlTokens)
                                           : mutator.replaceValues(parts.value(part), kXmlValues);
        }
        // A fault inside the text of a cell or a shared string, or anywhere in those parts.
        const QStringList readWhole = {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml"),
                                       QStringLiteral("xl/styles.xml")};
        if (mutator.oneIn(3)) {
            const QString part = readWhole[mutator.below(2)];
            parts[part] = mutator.breakText(parts.value(part), kXmlFaults);
        }
        if (mutator.oneIn(20))
            parts.remove(names[mutator.below(quint32(names.size()))]);
        WriteZip(path, parts);
        // The sheet, the shared strings and the styles are read to their end when the
        // sheet is read without a bound: one of them that is not well-formed is a
        // refusal, while the parts that lead to them are as they were.
        const QString sheet = sheetName(mutator);
        const QMap<QString, QByteArray>& seed = seeds[round % seeds.size()];
        bool mustRefuse = sheet == QLatin1String("S") && kRanges[round % 3].lastRow != 12;
        for (const char* leading : {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels"})
            mustRefuse = mustRefuse && parts.value(QLatin1String(leading)) == seed.value(QLatin1String(leading));
        bool malformed = false;
        for (const QString& part : readWhole)
            malformed = malformed || (parts.contains(part) && !wellFormed(parts.value(part)));
        mustRefuse = mustRefuse && malformed;
        if (mutator.oneIn(8)) {
            mustRefuse = false;
            // The archive itself: its headers, sizes and offsets.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            file.close();
            const QList<QByteArray> sizes = {QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\xF0\xFF\xFF\x7F", 4),
                                             QByteArray("\0\0\0\0", 4), QByteArray("PK\x01\x02", 4)};
            WriteFileBytes(path, mutator.mutate(bytes, sizes));
        }
        if (!readsSoundly(watchdog, dir, path, sheet, "the .xlsx", round, 1048576, 16384, mustRefuse))
            return;
    }
}

TEST(ReaderFuzz, ChangedXlsWorkbooksAreReadOrRefusedWithAReason)
{
    QTemporaryDir dir;
    QList<XlsCell> cells = {{0, 0, XlsCell::Text, QStringLiteral("TIN")},
                            {1, 0, XlsCell::Text, QStringLiteral("400-12-3456")},
                            {1, 1, XlsCell::Number, {}, 12.5},
                            {1, 2, XlsCell::Date, {}, 42067},
                            {2, 3, XlsCell::Number, {}, std::numeric_limits<double>::infinity()}};
    // Numbers no date can show, under a date format.
    const double impossible[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), -1, 2958466, 1e12};
    for (int i = 0; i < int(std::size(impossible)); ++i)
        cells.append({quint16(2 + i), 2, XlsCell::Date, {}, impossible[i]});
    for (int i = 0; i < kOddAmounts.size(); ++i)
        cells.append({quint16(3 + i), 4, XlsCell::Text, kOddAmounts[i]});
    // Texts that hold a NUL, shared and in LABEL records of their own; the shared strings
    // go on in CONTINUE records, one of them split between two.
    const QString nul(QChar(0));
    const QList<XlsCell> withNul = {{1, 5, XlsCell::Text, "RO" + nul + "E"},
                                    {2, 5, XlsCell::Text, "1" + nul + "5"},
                                    {3, 5, XlsCell::Label, nul + "LEE"},
                                    {4, 5, XlsCell::Label, QStringLiteral("W\u20AC") + nul}};
    cells += withNul;
    const BiffBook seed = XlsBook({{QStringLiteral("Other"), {{0, 0, XlsCell::Text, QStringLiteral("x")}}},
                                   {QStringLiteral("S"), cells}},
                                  200);
    for (const bool small : {false, true}) {
        WriteFileBytes(dir.filePath("seed.xls"), XlsCompoundFile(XlsStream(seed), small));
        const SheetRead read = ReadWorkbookSheet(dir.filePath("seed.xls"), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        ASSERT_EQ(read.cell(4, 5), "9E16");
        ASSERT_EQ(read.cell(2, 3), "3/4/2015");
        for (int i = 0; i < int(std::size(impossible)); ++i)
            ASSERT_EQ(read.cell(3 + i, 3), "") << impossible[i];
        for (const XlsCell& cell : withNul)
            ASSERT_EQ(read.cell(cell.row + 1, cell.column + 1), cell.text);
    }

    const auto word = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QList<QByteArray> words = {word(0xFFFFFFFF), word(0x7FFFFFFF), word(0x80000000), word(0x00010000), word(0x00010001),
                                     word(0x0000FFFF), word(0xFFFFFFFE), word(0xFFFFFFFD), word(0), word(1), word(4096),
                                     QByteArray("\xFF\xFF", 2), QByteArray("\0\x01", 2), QByteArray("\x01", 1)};
    const quint16 types[] = {XlsRecord::Eof, XlsRecord::Sst, XlsRecord::BoundSheet, XlsRecord::Dimension, XlsRecord::LabelSst, XlsRecord::Number,
                             XlsRecord::Label, XlsRecord::Rk, 0x0809, 0x003C, 0x0208, 0x00BD, 0x00E0, 0x041E, 0x0022, 0x0042,
                             0x00D6};
    Mutator mutator(19970101);
    Watchdog watchdog(kInputBound);
    const QString path = dir.filePath("changed.xls");
    for (int round = 0; round < 1500; ++round) {
        BiffBook book = seed;
        const int changes = 1 + int(mutator.below(3));
        for (int n = 0; n < changes; ++n) {
            const quint32 which = mutator.below(quint32(book.sheets.size() + 1));
            QList<BiffRecord>& records = which == 0 ? book.globals : book.sheets[which - 1];
            if (records.isEmpty())
                continue;
            BiffRecord& record = records[mutator.below(quint32(records.size()))];
            switch (mutator.below(6)) {
            case 0:
                record.data = mutator.mutate(record.data, words).left(8224);
                break;
            case 1:
            case 2:
                record.data = mutator.overwrite(record.data, words);
                break;
            case 3:
                record.type = types[mutator.below(quint32(std::size(types)))];
                break;
            case 4: {
                const BiffRecord copy = record;
                records.insert(mutator.below(quint32(records.size() + 1)), copy);
                break;
            }
            default:
                records.removeAt(mutator.below(quint32(records.size())));
                break;
            }
        }
        QByteArray stream = XlsStream(book);
        if (mutator.oneIn(6))
            stream = mutator.mutate(stream, words);
        // Every other workbook keeps its stream in the mini stream when it is short enough.
        QByteArray bytes = XlsCompoundFile(stream.left(60000), round % 2 == 1);
        if (mutator.oneIn(5)) {
            // The compound file's header, FAT, directory and mini FAT.
            const QByteArray head = mutator.overwrite(bytes.left(2048), words);
            bytes = head + bytes.mid(2048);
        }
        WriteFileBytes(path, bytes);
        if (!readsSoundly(watchdog, dir, path, sheetName(mutator), "the .xls", round, 65536, 256))
            return;
    }
}

// Sheets whose records break off: a record's length field given another value (none,
// one byte, 0x7F, 0x80, one more or less, past the stream), or the stream cut short at a
// random place, as its directory entry may cut it. Each is refused with a reason that
// names the sheet or, where the change left every record whole, read with every cell of
// the sound sheet: never a sheet with cells missing. Half the rounds run on a workbook
// whose shared strings go on in several CONTINUE records, which the reader gives the
// .xls library a copy of, without them; those also take the random changes of the test
// above. A third of the rounds keep the workbook in the mini stream.
TEST(ReaderFuzz, XlsSheetsThatBreakOffAreRefusedOrReadWhole)
{
    QTemporaryDir dir;
    QList<XlsCell> cells;
    for (quint16 r = 0; r < 40; ++r) {
        cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
        cells.append({r, 1, XlsCell::Text, QStringLiteral("400-12-%1").arg(3400 + r)});
        cells.append({r, 2, XlsCell::Number, {}, 12.5 + r});
        if (r % 5 == 0)
            cells.append({r, 3, XlsCell::Date, {}, 42067.0 + r});
    }
    QList<XlsCell> longCells = cells;
    longCells.append({40, 0, XlsCell::Text, QString(17000, QLatin1Char('L'))});
    longCells.append({40, 1, XlsCell::Text, QString(4500, QChar(0x20AC))});
    const QList<BiffBook> seeds = {XlsBook({{QStringLiteral("S"), cells}}),
                                   XlsBook({{QStringLiteral("Other"), {{0, 0, XlsCell::Text, QStringLiteral("x")}}},
                                            {QStringLiteral("S"), longCells}},
                                           8224, true)};
    QList<QList<QStringList>> sound;
    for (const BiffBook& book : seeds) {
        WriteFileBytes(dir.filePath("seed.xls"), XlsCompoundFile(XlsStream(book)));
        const SheetRead read = ReadWorkbookSheet(dir.filePath("seed.xls"), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        sound.append(read.rows);
    }
    ASSERT_EQ(sound[1].size(), 41);
    ASSERT_EQ(sound[1][40].value(0).size(), 17000);

    const QList<QByteArray> words = {QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\0\0\0\0", 4),
                                     QByteArray("\xFF\xFF", 2), QByteArray("\0\x01", 2), QByteArray("\x01", 1)};
    Mutator mutator(20160115);
    Watchdog watchdog(kInputBound);
    const QString path = dir.filePath("broken.xls");
    for (int round = 0; round < 1200; ++round) {
        const int which = round % 2;
        const BiffBook& book = seeds[which];
        QByteArray stream = XlsStream(book);
        // The first byte of sheet S and the offset of each of its records.
        const QList<BiffRecord>& records = book.sheets.last();
        qsizetype sheetAt = stream.size();
        for (const BiffRecord& record : records)
            sheetAt -= 4 + record.data.size();
        QList<qsizetype> offsets;
        for (qsizetype at = sheetAt, i = 0; i < records.size(); at += 4 + records[i].data.size(), ++i)
            offsets.append(at);
        bool randomChange = false;
        switch (mutator.below(which == 1 ? 4 : 3)) {
        case 0:
        case 1: {
            const qsizetype i = mutator.below(quint32(records.size()));
            const quint16 length = quint16(records[i].data.size());
            const quint16 lengths[] = {0, 1, 0x7F, 0x80, 0xFFFE, quint16(length + 1), quint16(length - 1), quint16(length + 6)};
            qToLittleEndian(lengths[mutator.below(quint32(std::size(lengths)))], stream.data() + offsets[i] + 2);
            break;
        }
        case 2:
            stream.truncate(sheetAt + qsizetype(mutator.below(quint32(stream.size() - sheetAt))));
            break;
        default:
            stream = mutator.mutate(stream, words);
            randomChange = true;
            break;
        }
        const bool small = round % 3 == 2;
        WriteFileBytes(path, XlsCompoundFile(stream, small));
        const std::string input = inputName(small ? "the broken .xls in the mini stream" : "the broken .xls", round, path);
        watchdog.start(input);
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        watchdog.stop();
        if (!read.ok()) {
            EXPECT_FALSE(read.detail.isEmpty()) << input;
            EXPECT_TRUE(read.rows.isEmpty()) << input;
            // A sheet broken off where it stands is refused naming it.
            if (!randomChange) {
                EXPECT_TRUE(read.detail.startsWith(QStringLiteral("The sheet S "))) << input << ": " << read.detail.toStdString();
            }
        } else if (!randomChange) {
            EXPECT_EQ(read.rows, sound[which]) << input << ": a sheet that broke off read with other cells";
        } else {
            EXPECT_LE(read.rows.size(), 65536) << input;
        }
        if (HasFailure()) {
            dir.setAutoRemove(false);
            return;
        }
    }
}

// Workbooks whose other sheet is changed (a record's length field, its bytes changed,
// cut out, put in or made zero, so that the sheets after it may stand where the globals
// do not place them), before the import sheet or after it: the import sheet is read with
// every cell of the sound sheet, or the workbook is refused with a reason that names the
// changed sheet, never the import sheet, which is whole, nor the one between them.
TEST(ReaderFuzz, XlsWorkbooksWhoseOtherSheetIsChangedReadTheImportSheetWholeOrNameTheDamage)
{
    QTemporaryDir dir;
    const QList<BiffBook> seeds = otherSheetSeeds();
    QList<QByteArray> streams;
    QList<QStringList> sound;
    for (const BiffBook& book : seeds) {
        streams.append(XlsStream(book));
        WriteFileBytes(dir.filePath("seed.xls"), XlsCompoundFile(streams.last()));
        const SheetRead read = ReadWorkbookSheet(dir.filePath("seed.xls"), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        ASSERT_EQ(read.rows.size(), 20);
        ASSERT_TRUE(sound.isEmpty() || read.rows == sound);
        sound = read.rows;
    }
    const QList<QByteArray> words = {QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\0\0\0\0", 4), QByteArray("\xFF\xFF", 2),
                                     QByteArray("\x09\x08", 2), QByteArray("\x0A\0\0\0", 4), QByteArray("\x3C\0", 2)};
    Mutator mutator(20160116);
    Watchdog watchdog(kInputBound);
    const QString path = dir.filePath("other.xls");
    for (int round = 0; round < 800; ++round) {
        const int which = round % 2;
        const QByteArray& seed = streams[which];
        const QList<quint32> offsets = XlsSheetOffsets(seed);
        const qsizetype notesAt = offsets[which == 0 ? 0 : 2];
        const qsizetype notesEnd = which == 0 ? qsizetype(offsets[1]) : seed.size();
        const QByteArray before = seed.left(notesAt);
        QByteArray changed = seed.mid(notesAt, notesEnd - notesAt);
        const QByteArray after = seed.mid(notesEnd);
        switch (mutator.below(4)) {
        case 0: {
            // A record's length field: the walk to the n-th record of the sheet.
            qsizetype at = 0;
            for (quint32 n = mutator.below(60); n > 0 && at + 4 + XlsU16(changed, at + 2) + 4 <= changed.size(); --n)
                at += 4 + XlsU16(changed, at + 2);
            const quint16 lengths[] = {0, 1, 0x7F, 0x2020, 0xFFFE, 0xFFFF};
            qToLittleEndian(lengths[mutator.below(quint32(std::size(lengths)))], changed.data() + at + 2);
            break;
        }
        case 1: {
            const qsizetype from = mutator.below(quint32(changed.size()));
            const qsizetype count = 1 + mutator.below(quint32(changed.size() - from));
            if (mutator.oneIn(2))
                changed.remove(from, count);
            else
                changed.replace(from, count, QByteArray(count, '\0'));
            break;
        }
        case 2: {
            const qsizetype at = mutator.below(quint32(changed.size()));
            changed.insert(at, words[mutator.below(quint32(words.size()))]);
            break;
        }
        default:
            changed = mutator.mutate(changed, words);
            break;
        }
        const bool small = mutator.oneIn(3);
        WriteFileBytes(path, XlsCompoundFile(before + changed + after, small));
        const std::string input = inputName("the .xls whose other sheet is changed", round, path);
        watchdog.start(input);
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        watchdog.stop();
        if (read.ok()) {
            EXPECT_EQ(read.rows, sound) << input << ": the import sheet read with other cells";
        } else {
            // A refusal names Notes, in sectors of the stream's own or in the mini stream.
            EXPECT_TRUE(read.detail.startsWith(QStringLiteral("The sheet Notes "))) << input << ": " << read.detail.toStdString();
            EXPECT_TRUE(read.rows.isEmpty()) << input;
        }
        if (HasFailure()) {
            dir.setAutoRemove(false);
            return;
        }
    }
}

// Workbooks whose other sheet is damaged in every way one byte or its place can damage
// it: the globals placing it among themselves, at the import sheet's BOF or past the
// stream, its bytes cut out or made zero, each of its bits flipped, two of its bytes
// changed at random. The .xls library, which reads every sheet when it opens a
// workbook, may then read the import sheet with cells missing: the import sheet is read
// with every cell of the sound sheet, or the workbook is refused naming the damaged
// sheet, never the import sheet nor the one beside it, and never no sheet: its stream
// kept in sectors of its own and in the mini stream, of which the reader gives the
// library its copy as well.
TEST(ReaderFuzz, XlsWorkbooksWhoseOtherSheetIsDamagedReadTheImportSheetWholeOrNameThatSheet)
{
    QTemporaryDir dir;
    const QList<BiffBook> seeds = otherSheetSeeds();
    const QString path = dir.filePath("damaged.xls");
    Mutator mutator(20160117);
    Watchdog watchdog(kInputBound);
    for (const BiffBook& book : seeds) {
        const QByteArray seed = XlsStream(book);
        WriteFileBytes(path, XlsCompoundFile(seed));
        const SheetRead soundRead = ReadWorkbookSheet(path, QStringLiteral("S"));
        ASSERT_TRUE(soundRead.ok()) << soundRead.detail.toStdString();
        ASSERT_EQ(soundRead.rows.size(), 20);
        const QStringList names = XlsSheetNames(seed);
        const QList<quint32> offsets = XlsSheetOffsets(seed);
        const QList<qsizetype> placeAt = XlsSheetPlaceFields(book);
        const qsizetype importAt = offsets[names.indexOf(QStringLiteral("S"))];
        for (qsizetype s = 0; s < names.size(); ++s) {
            if (names[s] == QStringLiteral("S"))
                continue;
            const qsizetype from = offsets[s];
            qsizetype to = seed.size();
            for (const quint32 offset : offsets) {
                if (qsizetype(offset) > from && qsizetype(offset) < to)
                    to = offset;
            }
            QList<QPair<std::string, QByteArray>> damaged;
            const auto placed = [&](const char* what, qsizetype place) {
                QByteArray stream = seed;
                qToLittleEndian(quint32(place), stream.data() + placeAt[s]);
                damaged.append({what, stream});
            };
            placed("placed at the globals' BOF", 0);
            placed("placed inside the globals", 20);
            placed("placed at the import sheet's BOF", importAt);
            placed("placed at the stream's end", seed.size());
            placed("placed past the stream", seed.size() + 100);
            damaged.append({"its bytes cut out", QByteArray(seed).remove(from, to - from)});
            damaged.append({"its bytes zero", QByteArray(seed).replace(from, to - from, QByteArray(to - from, '\0'))});
            for (qsizetype i = from; i < to; ++i) {
                // Every bit of its first records, which say where the others stand; one
                // of each byte after them.
                for (int bit = 0; bit < 8; ++bit) {
                    if (i - from >= 40 && bit != (i - from) % 8)
                        continue;
                    QByteArray stream = seed;
                    stream[i] = char(stream[i] ^ (1 << bit));
                    damaged.append({"bit " + std::to_string(bit) + " of its byte " + std::to_string(i - from) + " flipped", stream});
                }
            }
            for (int n = 0; n < 200; ++n) {
                QByteArray stream = seed;
                for (int k = 0; k < 2; ++k)
                    stream[from + mutator.below(quint32(to - from))] = char(mutator.below(256));
                damaged.append({"two of its bytes changed (" + std::to_string(n) + ")", stream});
            }
            for (const auto& [what, stream] : damaged) {
                for (const bool small : {false, true}) {
                    const std::string input = names[s].toStdString() + " " + what + ", in the workbook whose sheets are "
                                              + names.join(QStringLiteral(", ")).toStdString()
                                              + (small ? ", in the mini stream" : "");
                    WriteFileBytes(path, XlsCompoundFile(stream, small));
                    watchdog.start(input);
                    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
                    watchdog.stop();
                    if (read.ok())
                        EXPECT_EQ(read.rows, soundRead.rows) << input << ": the import sheet read with other cells";
                    else
                        EXPECT_TRUE(read.detail.startsWith(QStringLiteral("The sheet ") + names[s] + QLatin1Char(' ')))
                            << input << ": " << read.detail.toStdString();
                    if (HasFailure()) {
                        dir.setAutoRemove(false);
                        return;
                    }
                }
            }
        }
    }
}

TEST(ReaderFuzz, ChangedTextFilesAreReadAsRecordsAndPreviews)
{
    QTemporaryDir dir;
    const QByteArray seed = "First,Mid,Last,TIN,Amount\r\n"
                            "\"JANE\",,DOE,400-12-3456,9E16\r\n"
                            "Jos\xe9;\tROE;401-12-3456;(100.00);5..3\n"
                            "\xc3\xa9l\xc3\xa8ve  , , ,nan.,inf.\r"
                            "a\tb\tc\t0x10\t1.00E+02\t1e400";
    const QList<QByteArray> tokens = {",", "\t", ";", " ", "\"", "\r", "\n", "\r\n", QByteArray("\0", 1), "\xff\xfe",
                                      "\xc3", "\xe9", "\xf0\x9f\x98", "||", "{none}", QByteArray(5000, ','),
                                      QByteArray(3000, '\n'), "9E16", "12abc", "(100.00)", "nan.", "inf."};
    TextImportOptions quoted;
    quoted.qualifier = QStringLiteral("\"");
    TextImportOptions named;
    named.firstRowNames = true;
    named.delimiter = QStringLiteral("\t");
    TextImportOptions none;
    none.delimiter.clear();
    none.qualifier = QStringLiteral("{none}");
    TextImportOptions twoCharacters;
    twoCharacters.delimiter = QStringLiteral("||");
    const TextImportOptions options[] = {TextImportOptions{}, quoted, named, none, twoCharacters};
    const QString delimiters[] = {QStringLiteral(","), QStringLiteral("\t"), QStringLiteral(";"), QString(), QStringLiteral("||")};

    Mutator mutator(19990315);
    Watchdog watchdog(kInputBound);
    const QString path = dir.filePath("changed.txt");
    for (int round = 0; round < 2000; ++round) {
        const QByteArray bytes = mutator.mutate(seed, tokens);
        WriteFileBytes(path, bytes);
        const std::string input = inputName("the text file", round, path);
        watchdog.start(input);
        const TextImportFile file = ReadTextImportFile(path);
        ASSERT_TRUE(file.ok) << input << ": " << file.problem.toStdString();
        const qsizetype lineEnds = file.text.count(QLatin1Char('\n')) + file.text.count(QLatin1Char('\r'));
        for (const TextImportOptions& option : options) {
            const QList<QStringList> records = ReadTextImportRecords(file.text, option);
            EXPECT_LE(records.size(), lineEnds + 1) << input;
        }
        const TextPreview preview = BuildTextPreview(file.text, delimiters[round % 5], round % 2 == 0);
        watchdog.stop();
        EXPECT_LE(preview.columns.size(), 27) << input;
        EXPECT_LE(preview.rows.size(), 24) << input;
        for (const QStringList& row : preview.rows)
            EXPECT_EQ(row.size(), preview.columns.size()) << input;
        if (HasFailure()) {
            dir.setAutoRemove(false);
            return;
        }
    }
}

TEST(ReaderFuzz, AnyNumberUnderAnyFormatCodeShowsAText)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double values[] = {0, -0.0, 1, -1, 0.5, 12345.678, -1234.5, 1e15, 1e300, -1e300, 1.7976931348623157e308,
                             4.9406564584124654e-324, 1e-300, infinity, -infinity, std::numeric_limits<double>::quiet_NaN(),
                             42067.75, 2958465, 2958466, -1, 60, 0.999999999};
    const char* const pieces[] = {"0", "#", "?", ".", ",", "%", "E+", "E-", "e+", "\"lit\"", "\"", "\\", "\\x", "_", "_)",
                                  "*", "* ", "[", "]", "[$\xe2\x82\xac-407]", "[$", "[h]", "[mm]", "[Red]", "[>100]", ";",
                                  "@", "y", "yyyy", "m", "mmmmm", "mmmmmm", "d", "dddd", "ddddd", "h", "hh", "s", "ss",
                                  "AM/PM", "A/P", "General", "-", "/", " ", ":", "0.0", "#,##0.00", "000-00-0000"};
    const char* const datePieces[] = {"d",  "dd",   "ddd", "dddd", "m",     "mm",  "mmm", "mmmm", "mmmmm", "yy",  "yyyy",
                                      "h",  "hh",   "ss",  "[h]",  "AM/PM", "A/P", "/",   "-",    " ",     ":",   ".0"};
    const double impossible[] = {-1, -1e9, 2958466, 1e300, infinity, -infinity, std::numeric_limits<double>::quiet_NaN()};
    Mutator mutator(20151231);
    Watchdog watchdog(kInputBound);
    for (int round = 0; round < 4000; ++round) {
        QString code;
        const int length = 1 + int(mutator.below(12));
        for (int n = 0; n < length; ++n)
            code += QString::fromUtf8(pieces[mutator.below(quint32(std::size(pieces)))]);
        watchdog.start("the format code " + code.toStdString());
        for (const double value : values) {
            const QString shown = FormatNumber(value, code);
            EXPECT_LT(shown.size(), 4096) << code.toStdString();
        }
        // A code of date and time pieces alone shows an impossible serial as nothing.
        QString dateCode;
        for (int n = 0; n < length; ++n)
            dateCode += QString::fromUtf8(datePieces[mutator.below(quint32(std::size(datePieces)))]);
        if (dateCode.contains(QRegularExpression(QStringLiteral("[dmyhs]")))) {
            for (const double serial : impossible)
                EXPECT_EQ(FormatNumber(serial, dateCode), "") << dateCode.toStdString() << " " << serial;
        }
        watchdog.stop();
        if (HasFailure())
            return;
    }
}

// The amount texts that slipped through an import read as they stand from a text cell
// of either workbook format and from a text file: the readers neither change them nor
// stumble on them; what an amount may be is the import's rule.
TEST(ReaderFuzz, OddAmountTextsReadAsTheyStandInEveryReader)
{
    QTemporaryDir dir;
    QList<QStringList> rows;
    QList<XlsCell> cells;
    QByteArray inlineCells;
    QByteArray text;
    for (int i = 0; i < kOddAmounts.size(); ++i) {
        rows.append({kOddAmounts[i]});
        cells.append({quint16(i), 0, XlsCell::Text, kOddAmounts[i]});
        inlineCells += "<row><c t=\"inlineStr\"><is><t xml:space=\"preserve\">" + kOddAmounts[i].toUtf8() + "</t></is></c>"
                       "<c><v>" + kOddAmounts[i].toUtf8() + "</v></c></row>";
        text += "x\t" + kOddAmounts[i].toUtf8() + "\r\n";
    }
    const QString written = dir.filePath("written.xlsx");
    WriteTextWorkbook(written, QStringLiteral("S"), rows, 1);
    const QString xls = dir.filePath("amounts.xls");
    WriteXls(xls, {{QStringLiteral("S"), cells}});
    const QString crafted = dir.filePath("crafted.xlsx");
    CraftedWorkbook workbook;
    workbook.sheetData = inlineCells;
    WriteCraftedWorkbook(crafted, workbook);
    const QString textFile = dir.filePath("amounts.csv");
    WriteFileBytes(textFile, text);

    const SheetRead fromWritten = ReadWorkbookSheet(written, QStringLiteral("S"));
    const SheetRead fromXls = ReadWorkbookSheet(xls, QStringLiteral("S"));
    const SheetRead fromCrafted = ReadWorkbookSheet(crafted, QStringLiteral("S"));
    const TextImportFile fromText = ReadTextImportFile(textFile);
    ASSERT_TRUE(fromWritten.ok() && fromXls.ok() && fromCrafted.ok() && fromText.ok);
    TextImportOptions tabs;
    tabs.delimiter = QStringLiteral("\t");
    const QList<QStringList> records = ReadTextImportRecords(fromText.text, tabs);
    ASSERT_EQ(records.size(), kOddAmounts.size());
    for (int i = 0; i < kOddAmounts.size(); ++i) {
        const QString& amount = kOddAmounts[i];
        EXPECT_EQ(fromWritten.cell(i + 1, 1), amount);
        EXPECT_EQ(fromXls.cell(i + 1, 1), amount);
        EXPECT_EQ(fromCrafted.cell(i + 1, 1), amount);
        EXPECT_EQ(records[i].value(1), amount.trimmed());
        // As a number cell: what General shows of the number it is, or the text where
        // it is none.
        EXPECT_FALSE(fromCrafted.cell(i + 1, 2).isEmpty()) << amount.toStdString();
    }
}
