#include "NumberFormat.h"
#include "ReaderTestSupport.h"
#include "WorkbookRead.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include <sys/stat.h>

#include <xlsxwriter.h>

namespace {

class WorkbookTest : public ::testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

// One row of the formatted workbook: what is written and what the sheet shows.
struct Shown {
    const char* what;
    const char* format;   // null: no format (General)
    enum { Number, Text, Boolean, Date, Blank } kind;
    double number;
    const char* text;
    const char* expected;
};

const Shown kShown[] = {
    {"thousands and two decimals", "#,##0.00", Shown::Number, 1234.5, nullptr, "1,234.50"},
    {"a literal TIN mask", "000-00-0000", Shown::Number, 123456789, nullptr, "123-45-6789"},
    {"a TIN typed as text", nullptr, Shown::Text, 0, "012-34-5678", "012-34-5678"},
    {"a true cell", nullptr, Shown::Boolean, 1, nullptr, "TRUE"},
    {"a date", "m/d/yyyy", Shown::Date, 0, nullptr, "3/4/2015"},
    {"an empty cell", nullptr, Shown::Blank, 0, nullptr, ""},
    {"General whole number", nullptr, Shown::Number, 1000, nullptr, "1000"},
    {"General fraction", nullptr, Shown::Number, 1234.5, nullptr, "1234.5"},
    {"a 12-digit account number in General", nullptr, Shown::Number, 123456789012.0, nullptr, "123456789012"},
    {"a 16-digit account number in General", nullptr, Shown::Number, 1234567890123456.0, nullptr, "1234567890123456"},
    {"percent", "0.0%", Shown::Number, 0.256, nullptr, "25.6%"},
    {"negatives in parentheses", "#,##0.00;(#,##0.00)", Shown::Number, -5, nullptr, "(5.00)"},
    {"a quoted currency sign", "\"$\"#,##0", Shown::Number, 1234567, nullptr, "$1,234,567"},
    {"a ZIP with leading zeros", "00000", Shown::Number, 2134, nullptr, "02134"},
    {"rounded to whole", "0", Shown::Number, 2.5, nullptr, "3"},
    {"negative fixed", "0.00", Shown::Number, -1234.567, nullptr, "-1234.57"},
};

} // namespace

TEST_F(WorkbookTest, CellsReadAsTheSheetShowsThem)
{
    const QString path = file("shown.xlsx");
    {
        lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
        lxw_worksheet* other = workbook_add_worksheet(workbook, "Other");
        worksheet_write_string(other, 0, 0, "not this one", nullptr);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "y151099DIV");
        for (int row = 0; row < int(std::size(kShown)); ++row) {
            const Shown& cell = kShown[row];
            lxw_format* format = nullptr;
            if (cell.format) {
                format = workbook_add_format(workbook);
                format_set_num_format(format, cell.format);
            }
            switch (cell.kind) {
            case Shown::Number: worksheet_write_number(sheet, row, 1, cell.number, format); break;
            case Shown::Text: worksheet_write_string(sheet, row, 1, cell.text, format); break;
            case Shown::Boolean: worksheet_write_boolean(sheet, row, 1, 1, format); break;
            case Shown::Date: {
                lxw_datetime date = {2015, 3, 4, 0, 0, 0};
                worksheet_write_datetime(sheet, row, 1, &date, format);
                break;
            }
            case Shown::Blank: break;
            }
            worksheet_write_string(sheet, row, 0, cell.what, nullptr);
        }
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }
    EXPECT_EQ(DetectWorkbookFormat(path), WorkbookFormat::Xlsx);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("Y151099div"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    for (int row = 0; row < int(std::size(kShown)); ++row) {
        EXPECT_EQ(read.cell(row + 1, 1), QString::fromLatin1(kShown[row].what));
        EXPECT_EQ(read.cell(row + 1, 2), QString::fromLatin1(kShown[row].expected)) << kShown[row].what;
    }
    EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("Other")).cell(1, 1), "not this one");
    EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("Missing")).status, WorkbookStatus::NoSheet);

    // A range stops the read: rows and columns past it are not taken.
    const SheetRead part = ReadWorkbookSheet(path, QStringLiteral("y151099DIV"), SheetRange{2, 1});
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(part.rows.size(), 2);
    EXPECT_EQ(part.cell(1, 2), "");
}

TEST(NumberFormat, FormatsTheCodesWorkbooksUse)
{
    struct Case {
        double value;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {0, "#,##0.00", "0.00"},
        {0.5, "#,##0", "1"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0, "#,##0.00;(#,##0.00);\"-\"", "-"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {42067.75, "yyyy-mm-dd hh:mm", "2015-03-04 18:00"},
        {42067, "d-mmm-yy", "4-Mar-15"},
        {1.5, "#.##", "1.5"},
        {0.07, "0%", "7%"},
        {1234567, "#,##0,", "1,235"},
        {3.14159, "General", "3.14159"},
        {123456789012.0, "", "123456789012"},
        {5, "[$€-407] #,##0.00", "€ 5.00"},
        {5, "@", "5"},
        // Commas after the last digit scale by a thousand each, after decimals too.
        {1234567.891, "#,##0.00,", "1,234.57"},
        {1234567, "0.0,,\"M\"", "1.2M"},
        // A condition chooses the section: the first whose condition the number meets,
        // else the second where it has none of its own, else the third. A negative number
        // keeps its minus sign unless its section writes a sign itself.
        {8896523, "[>9999999](000)000-0000;000-0000", "889-6523"},
        {7045556325, "[>9999999](000)000-0000;000-0000", "(704)555-6325"},
        {5, "[=0]\"-\";General", "5"},
        {0, "[=0]\"-\";General", "-"},
        {1, "[<=2]\"Low \"0;[>=4]\"High \"0;\"Average \"0", "Low 1"},
        {3, "[<=2]\"Low \"0;[>=4]\"High \"0;\"Average \"0", "Average 3"},
        {5, "[<=2]\"Low \"0;[>=4]\"High \"0;\"Average \"0", "High 5"},
        {-5, "[<=100]0.00;0", "-5.00"},
        {-1234.5, "[<0]-#,##0.00;#,##0.00", "-1,234.50"},
        {1234.5, "[<0]-#,##0.00;#,##0.00", "1,234.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.shown)) << c.format;
    EXPECT_EQ(SerialDateText(42067), "3/4/2015");
    // A zero a conditional section shows as a word reads as the zero the format shows a
    // number as; one it shows as a dash is that dash, as its CSV writes it.
    EXPECT_EQ(CellNumberText(0, QStringLiteral("[=0]\"none\";0.00")), "0.00");
    EXPECT_EQ(CellNumberText(0, QStringLiteral("[=0]\"none\";General")), "0");
    EXPECT_EQ(CellNumberText(0, QStringLiteral("[=0]\"-\";0.00")), "-");
}

// A General number reads as its exact digits, never as a display that drops some: a
// whole number as its digits however many, a fraction as the fewest digits that read
// back as the same number, with no exponent at either end of the range.
TEST(NumberFormat, AGeneralNumberReadsAsItsShortestExactDigits)
{
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {1234.5, "1234.5"},
        {123456789012.0, "123456789012"},
        {-123456789012.0, "-123456789012"},
        {1234567890123456.0, "1234567890123456"},
        {9007199254740993.0, "9007199254740992"},   // 2^53 + 1 is held as 2^53
        {1e20, "100000000000000000000"},
        {9.5e21, "9500000000000000000000"},   // its zeros, not the double's binary remainder
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},   // a fraction to the 15 digits a sheet shows of it
        {12.334999999999999, "12.335"},
        {123456789012345.67, "123456789012346"},
        {-0.12345678901234567, "-0.123456789012346"},
        {1.5, "1.5"},
        {1e-7, "0.0000001"},
        {std::numeric_limits<double>::infinity(), "#NUM!"},
        {std::numeric_limits<double>::quiet_NaN(), "#NUM!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.shown)) << c.shown;
    EXPECT_EQ(FormatNumber(123456789012.0, "General"), "123456789012");

    // Over the whole range of doubles: no exponent, and the same significant digits as its
    // shortest text with one; a whole number, or a fraction of at most 15 significant
    // digits, reads back as the number, a longer fraction as its 15 digits.
    const auto significant = [](QString text) {
        const qsizetype exponent = text.indexOf(QLatin1Char('e'));
        if (exponent >= 0)
            text.truncate(exponent);
        text.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        while (text.startsWith(QLatin1Char('0')))
            text.remove(0, 1);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        return text;
    };
    std::mt19937_64 random(20150131);
    QList<double> values = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::min(), 1e23};
    while (values.size() < 5000) {
        double value = 0;
        const quint64 bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.append(value);
    }
    for (const double value : values) {
        const QString text = GeneralNumberText(value);
        SCOPED_TRACE(text.toStdString());
        const QString shortest = QString::number(value, 'g', QLocale::FloatingPointShortest);
        const bool longFraction = std::trunc(value) != value && significant(shortest).size() > 15;
        bool ok = false;
        const double read = text.toDouble(&ok);
        EXPECT_TRUE(ok);
        if (!longFraction)
            EXPECT_EQ(read, value);
        EXPECT_FALSE(text.contains(QLatin1Char('e'), Qt::CaseInsensitive));
        EXPECT_EQ(significant(text), significant(longFraction ? QString::number(value, 'e', 14) : shortest));
        if (HasFailure())
            return;
    }
}

TEST_F(WorkbookTest, RefusesADocumentTypeDefinitionAndOversizedArchives)
{
    const QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                            "Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c>"
                             "</row></sheetData></worksheet>";
    const QByteArray workbook = "<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray withDtd = "<?xml version=\"1.0\"?><!DOCTYPE workbook [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                               "<workbook xmlns:r=\"r\"><sheets><sheet name=\"&b;\" r:id=\"rId1\"/></sheets></workbook>";

    const QString plain = file("plain.xlsx");
    WriteZip(plain, {{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/worksheets/sheet1.xml", sheet}});
    const SheetRead read = ReadWorkbookSheet(plain, QStringLiteral("S"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.cell(1, 1), "x");

    const QString dtd = file("dtd.xlsx");
    WriteZip(dtd, {{"xl/workbook.xml", withDtd}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/worksheets/sheet1.xml", sheet}});
    EXPECT_EQ(ReadWorkbookSheet(dtd, QStringLiteral("S")).status, WorkbookStatus::Refused);

    // A sheet that inflates far beyond what it takes on disk.
    QByteArray bomb = "<?xml version=\"1.0\"?><worksheet><sheetData>";
    bomb += QByteArray(8 * 1024 * 1024, ' ');
    bomb += "</sheetData></worksheet>";
    const QString inflating = file("bomb.xlsx");
    WriteZip(inflating, {{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/worksheets/sheet1.xml", bomb}});
    ASSERT_LT(QFile(inflating).size(), 100 * 1024);
    WorkbookLimits limits;
    limits.maxPartBytes = 1024 * 1024;
    EXPECT_EQ(ReadWorkbookSheet(inflating, QStringLiteral("S"), {}, limits).status, WorkbookStatus::Refused);
    limits = WorkbookLimits{};
    limits.maxTotalBytes = 2 * 1024 * 1024;
    EXPECT_EQ(ReadWorkbookSheet(inflating, QStringLiteral("S"), {}, limits).status, WorkbookStatus::Refused);
    limits = WorkbookLimits{};
    limits.maxEntries = 2;
    EXPECT_EQ(ReadWorkbookSheet(plain, QStringLiteral("S"), {}, limits).status, WorkbookStatus::Refused);
    EXPECT_TRUE(ReadWorkbookSheet(inflating, QStringLiteral("S")).ok());
}

TEST_F(WorkbookTest, TheFormatComesFromTheFirstBytesAndADamagedFileIsRefused)
{
    const QString xls = file("damaged.xlsx");   // the name says .xlsx, the bytes say .xls
    {
        QFile out(xls);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromHex("D0CF11E0A1B11AE1"));
        out.write(QByteArray(600, '\x07'));
    }
    EXPECT_EQ(DetectWorkbookFormat(xls), WorkbookFormat::Xls);
    EXPECT_EQ(ReadWorkbookSheet(xls, QStringLiteral("y151099DIV")).status, WorkbookStatus::Damaged);

    // A directory entry whose name is longer than an entry holds, which the .xls library
    // reads past the entry: in the stream's own entry, or in the root's.
    for (const qsizetype entry : {qsizetype(0), qsizetype(1)}) {
        QByteArray bytes = XlsCompoundFile(XlsStream(XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("x")}}}})));
        qToLittleEndian(quint16(0x7FFF), bytes.data() + 1024 + 128 * entry + 0x40);
        WriteFileBytes(xls, bytes);
        const SheetRead read = ReadWorkbookSheet(xls, QStringLiteral("S"));
        EXPECT_EQ(read.status, WorkbookStatus::Damaged) << entry;
        EXPECT_EQ(read.detail, "The .xls workbook cannot be read.") << entry;
    }

    const QString text = file("notes.xls");
    {
        QFile out(text);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("FIRSTNAME,LASTNAME\n");
    }
    EXPECT_EQ(DetectWorkbookFormat(text), WorkbookFormat::Unknown);
    EXPECT_EQ(ReadWorkbookSheet(text, QStringLiteral("y151099DIV")).status, WorkbookStatus::NotWorkbook);
    EXPECT_EQ(ReadWorkbookSheet(file("missing.xlsx"), QStringLiteral("y151099DIV")).status, WorkbookStatus::NoFile);

    const QString broken = file("broken.xlsx");
    {
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("PK\x03\x04 this is no archive");
    }
    EXPECT_EQ(ReadWorkbookSheet(broken, QStringLiteral("y151099DIV")).status, WorkbookStatus::Damaged);
}

namespace {

// A text cell "x" at `ref` (none: the cell after the last one), and a row of cells
// numbered `number` (none: the row after the last one).
QByteArray textCell(const QByteArray& ref)
{
    return "<c" + (ref.isEmpty() ? QByteArray() : " r=\"" + ref + "\"") + " t=\"inlineStr\"><is><t>x</t></is></c>";
}

QByteArray sheetRow(const QByteArray& number, const QByteArray& cells)
{
    return "<row" + (number.isEmpty() ? QByteArray() : " r=\"" + number + "\"") + ">" + cells + "</row>";
}

// Every row and column a caller could ask for.
const SheetRange kAnyRange{std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max()};

} // namespace

// A reference is read as a cell of the sheet's grid (A1 to XFD1048576) or the sheet is
// refused as damaged: never a column whose letters overflow, never rows built out to a
// row the sheet cannot hold, whatever range the caller asks for.
TEST_F(WorkbookTest, ACellOrRowPastTheLastOfASheetIsRefusedNotReadPastItsRow)
{
    const QString badCell = QStringLiteral("A cell reference of the sheet is damaged or lies past the last row or column a sheet can hold.");
    const QString badRow = QStringLiteral("A row number of the sheet is damaged or lies past the last row a sheet can hold.");
    struct Case {
        const char* what;
        QByteArray sheetData;
        qint64 row;        // where "x" is read, and the rows the read holds; 0: refused
        int column;
        QString refusal;   // why it is refused as damaged
    };
    const QList<Case> cases = {
        {"the first cell", sheetRow("1", textCell("A1")), 1, 1, {}},
        {"lower-case letters", sheetRow("2", textCell("b2")), 2, 2, {}},
        {"cells and rows without numbers follow the last ones", sheetRow("3", textCell("")) + sheetRow("", textCell("") + textCell("")), 4, 2, {}},
        {"the last cell a sheet holds", sheetRow("1048576", textCell("XFD1048576")), 1048576, 16384, {}},
        {"letters that overflow to a column before the first", sheetRow("1", textCell("MWLQKWL1")), 0, 0, badCell},
        {"letters that overflow to a small column", sheetRow("1", textCell("MWLQKWY1")), 0, 0, badCell},
        {"letters that overflow to the largest int", sheetRow("1", textCell("FXSHRXW1")), 0, 0, badCell},
        {"forty letters", sheetRow("1", textCell(QByteArray(40, 'A') + "1")), 0, 0, badCell},
        {"one column past the last", sheetRow("1", textCell("XFE1")), 0, 0, badCell},
        {"letters of another alphabet", sheetRow("1", textCell("\xce\xa9" "1")), 0, 0, badCell},
        {"one row past the last", sheetRow("1", textCell("A1048577")), 0, 0, badCell},
        {"a cell far below its row", sheetRow("1", textCell("A5000000000")), 0, 0, badCell},
        {"more cells in a row than a sheet has columns", sheetRow("1", textCell("").repeated(16385)), 0, 0, badCell},
        {"a row one past the last", sheetRow("1048577", textCell("")), 0, 0, badRow},
        {"a row far below the last", sheetRow("5000000000", textCell("")), 0, 0, badRow},
        {"a row number that is none", sheetRow("x", textCell("")), 0, 0, badRow},
        {"a row numbered 0", sheetRow("0", textCell("")), 0, 0, badRow},
    };
    const QString path = file("crafted.xlsx");
    for (const Case& c : cases) {
        CraftedWorkbook crafted;
        crafted.sheetData = c.sheetData;
        WriteCraftedWorkbook(path, crafted);
        for (const SheetRange& range : {SheetRange{}, kAnyRange}) {
            const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"), range);
            if (c.row == 0) {
                EXPECT_EQ(read.status, WorkbookStatus::Damaged) << c.what;
                EXPECT_EQ(read.detail, c.refusal) << c.what;
                EXPECT_TRUE(read.rows.isEmpty()) << c.what;
                continue;
            }
            ASSERT_TRUE(read.ok()) << c.what << ": " << read.detail.toStdString();
            EXPECT_EQ(read.rows.size(), c.row) << c.what;
            EXPECT_EQ(read.rows.last().size(), c.column) << c.what;
            EXPECT_EQ(read.cell(c.row, c.column), "x") << c.what;
        }
    }

    // What the sheet's dimension claims builds nothing: the rows end at the last cell.
    CraftedWorkbook claiming;
    claiming.beforeData = "<dimension ref=\"A1:XFD1048576\"/>";
    claiming.sheetData = sheetRow("2", textCell("B2"));
    WriteCraftedWorkbook(path, claiming);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"), kAnyRange);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.rows, (QList<QStringList>{{}, {"", "x"}}));
}

// A fault in the XML of a sheet (a NUL character reference, a stray "<", an entity no
// one declared) ends the stream where it stands: nothing after it can be read. Met in
// any cell of any kind, in a formula, between rows or in a shared string, it refuses
// the workbook with the row (or the string) where it stands, never a read that ends
// there as if the sheet did.
TEST_F(WorkbookTest, AnXmlFaultInsideACellRefusesTheSheetNamingItsRow)
{
    const auto rowsAround = [](const QByteArray& twelfth) {
        QByteArray rows;
        for (int row = 1; row <= 200; ++row) {
            const QByteArray n = QByteArray::number(row);
            rows += row == 12 ? twelfth
                              : "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>0</v></c><c r=\"B" + n + "\"><v>" + n
                                    + "</v></c></row>";
        }
        return rows;
    };
    const QByteArray sound = "<si><t>name</t></si><si><t>other</t></si>";
    const QByteArray faults[] = {"&#0;", "<", "&undeclared;"};
    const char* const cells[] = {
        "<c r=\"B12\"><v>1%2</v></c>",
        "<c r=\"B12\" t=\"s\"><v>1%</v></c>",
        "<c r=\"B12\" t=\"b\"><v>1%</v></c>",
        "<c r=\"B12\" t=\"str\"><f>A1</f><v>x%y</v></c>",
        "<c r=\"B12\" t=\"e\"><v>#N/A%</v></c>",
        "<c r=\"B12\" t=\"d\"><v>2015-03-04%</v></c>",
        "<c r=\"B12\" t=\"inlineStr\"><is><t>Jane%Doe</t></is></c>",
        "<c r=\"B12\" t=\"inlineStr\"><is><r><t>Jane</t></r><r><t>%</t></r></is></c>",
        "<c r=\"B12\"><f>SUM(A1:A%2)</f><v>3</v></c>",
        "<c r=\"B12\" t=\"inlineStr\"><is><t>x</t><rPh><t>%</t></rPh></is></c>",
    };
    const QString path = file("fault.xlsx");
    for (const QByteArray& fault : faults) {
        for (const char* cell : cells) {
            CraftedWorkbook crafted;
            crafted.sharedStrings = sound;
            crafted.sheetData = rowsAround("<row r=\"12\">" + QByteArray(cell).replace('%', fault) + "</row>");
            WriteCraftedWorkbook(path, crafted);
            for (const SheetRange& range : {SheetRange{}, SheetRange{40, 5}}) {
                const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("s"), range);
                EXPECT_EQ(read.status, WorkbookStatus::Damaged) << cell << " " << fault.constData();
                EXPECT_EQ(read.detail, "Row 12 of the sheet S is not well-formed XML.") << cell << " " << fault.constData();
                EXPECT_TRUE(read.rows.isEmpty()) << cell << " " << fault.constData();
            }
        }

        CraftedWorkbook between;
        between.sharedStrings = sound;
        between.sheetData = rowsAround("<row r=\"12\"><c r=\"A12\"><v>1</v></c></row>" + fault);
        WriteCraftedWorkbook(path, between);
        const SheetRead afterRow = ReadWorkbookSheet(path, QStringLiteral("S"));
        EXPECT_EQ(afterRow.status, WorkbookStatus::Damaged) << fault.constData();
        EXPECT_EQ(afterRow.detail, "The sheet S is not well-formed XML after row 12.") << fault.constData();

        // The string row 12 shows, and the one after it that nothing shows.
        const QList<std::pair<QByteArray, int>> strings = {
            {QByteArray("<si><t>name</t></si><si><t>Jane") + fault + "</t></si>", 2},
            {QByteArray("<si><t>name</t></si><si><r><t>x</t></r></si>") + fault + "<si><t>z</t></si>", 3},
        };
        for (const auto& [part, string] : strings) {
            CraftedWorkbook shared;
            shared.sharedStrings = part;
            shared.sheetData = rowsAround("<row r=\"12\"><c r=\"A12\" t=\"s\"><v>1</v></c></row>");
            WriteCraftedWorkbook(path, shared);
            const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
            EXPECT_EQ(read.status, WorkbookStatus::Damaged) << part.constData();
            EXPECT_EQ(read.detail, "The shared strings of the workbook are not well-formed XML (string "
                                       + QString::number(string) + ").")
                << part.constData();
            EXPECT_TRUE(read.rows.isEmpty());
        }
    }

    // The sound sheet reads to its last row.
    CraftedWorkbook crafted;
    crafted.sharedStrings = sound;
    crafted.sheetData = rowsAround("<row r=\"12\"><c r=\"A12\" t=\"s\"><v>1</v></c><c r=\"B12\" t=\"inlineStr\"><is><t>Jane&amp;Doe</t></is></c></row>");
    WriteCraftedWorkbook(path, crafted);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.rows.size(), 200);
    EXPECT_EQ(read.rows[11], (QStringList{"other", "Jane&Doe"}));
    EXPECT_EQ(read.rows[199], (QStringList{"name", "200"}));
}

// Relationship targets name parts inside the archive: from the folder of the part that
// holds them, or from the archive's top when they start with "/". One that climbs above
// the top is a damaged workbook, not a path to follow.
TEST_F(WorkbookTest, ARelationshipThatClimbsAboveTheArchiveIsRefused)
{
    struct Case {
        const char* what;
        QByteArray workbookTarget;
        QByteArray sheetTarget;
        bool read;
    };
    const Case cases[] = {
        {"targets as spreadsheets write them", "xl/workbook.xml", "worksheets/sheet1.xml", true},
        {"from the top", "/xl/workbook.xml", "/xl/worksheets/sheet1.xml", true},
        {"down and up again", "docProps/../xl/./workbook.xml", "../xl/worksheets/sheet1.xml", true},
        {"the sheet's target climbs above the top", "xl/workbook.xml", "../../sheet1.xml", false},
        {"it climbs out after going down", "xl/workbook.xml", "worksheets/../../../../etc/sheet1.xml", false},
        {"it climbs from the top", "xl/workbook.xml", "/../xl/worksheets/sheet1.xml", false},
        {"the workbook's target climbs above the top", "../xl/workbook.xml", "worksheets/sheet1.xml", false},
    };
    const QString path = file("relationships.xlsx");
    for (const Case& c : cases) {
        CraftedWorkbook crafted;
        crafted.sheetData = sheetRow("1", textCell("A1"));
        crafted.workbookTarget = c.workbookTarget;
        crafted.sheetTarget = c.sheetTarget;
        WriteCraftedWorkbook(path, crafted);
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        if (c.read) {
            ASSERT_TRUE(read.ok()) << c.what << ": " << read.detail.toStdString();
            EXPECT_EQ(read.cell(1, 1), "x") << c.what;
        } else {
            EXPECT_EQ(read.status, WorkbookStatus::Damaged) << c.what;
            EXPECT_EQ(read.detail, "A relationship of the workbook points above the top of its archive.") << c.what;
        }
    }

    // A link to a place outside the workbook is no part of it and is left alone.
    CraftedWorkbook linked;
    linked.sheetData = sheetRow("1", textCell("A1"));
    QMap<QString, QByteArray> parts = linked.parts();
    parts["xl/_rels/workbook.xml.rels"].replace("</Relationships>",
                                                "<Relationship Id=\"rId9\" Type=\"t/externalLinkPath\" Target=\"../../../other.xlsx\" "
                                                "TargetMode=\"External\"/></Relationships>");
    WriteZip(path, parts);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.cell(1, 1), "x");
}

// A date format over a serial no spreadsheet shows as a date (below 0, past 9999, no
// number at all) shows nothing, never a month or day name from outside its table; other
// formats show an infinite or undefined number as "#NUM!", never digits from past the
// number's text.
TEST(NumberFormat, AnImpossibleSerialShowsNoDateAndAnInfiniteNumberNoDigits)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double impossible[] = {-1, -0.5, -1e9, 2958466, 1e12, 1e300, -1e300, infinity, -infinity,
                                 std::numeric_limits<double>::quiet_NaN()};
    const char* const dateFormats[] = {"dddd", "ddd", "mmmm", "mmm", "mmmmm", "m/d/yyyy", "yyyy-mm-dd hh:mm", "d-mmm-yy",
                                       "[h]:mm:ss", "h:mm AM/PM"};
    for (const double serial : impossible) {
        for (const char* format : dateFormats)
            EXPECT_EQ(FormatNumber(serial, QString::fromLatin1(format)), "") << serial << " " << format;
        EXPECT_EQ(SerialDateText(serial), "") << serial;
    }
    // The first and last days stay dates.
    EXPECT_EQ(FormatNumber(1, "dddd d mmmm yyyy"), "Monday 1 January 1900");
    EXPECT_EQ(FormatNumber(2958465.5, "dddd d mmmm yyyy hh:mm"), "Friday 31 December 9999 12:00");
    EXPECT_EQ(SerialDateText(2958465), "12/31/9999");

    struct Case {
        double value;
        const char* format;
        const char* shown;
    };
    const Case numbers[] = {
        {infinity, "0.00", "#NUM!"},
        {-infinity, "#,##0.00;(#,##0.00)", "#NUM!"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00%", "#NUM!"},
        {infinity, "0.00E+00", "#NUM!"},
        {1e307, "0.00%", "#NUM!"},
        {1e307, "0.00E+00%", "#NUM!"},
        {4.9406564584124654e-324, "0.00E+00", "4.94E-324"},
        {1.7976931348623157e308, "0.00E+00", "1.80E+308"},
    };
    for (const Case& c : numbers)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.shown)) << c.value << " " << c.format;
}

// A cell's number goes through its style's format, whatever the number: an impossible
// date shows nothing, and a format code longer than a spreadsheet takes is refused
// before any cell is read through it.
TEST_F(WorkbookTest, ANumberCellShowsWhatItsFormatMakesOfAnyNumber)
{
    struct Case {
        const char* format;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"m/d/yyyy", "42067", "3/4/2015"},
        {"dddd", "1e300", ""},
        {"mmmm", "-5", ""},
        {"mmmm", "INF", ""},
        {"mmmm", "NaN", ""},
        {"0.00", "INF", "#NUM!"},
        {"0.00", "1e400", "1e400"},   // no number a double holds: the text as it stands
        {"0.00", "12abc", "12abc"},
    };
    const QString path = file("numbers.xlsx");
    for (const Case& c : cases) {
        CraftedWorkbook crafted;
        crafted.numberFormat = c.format;
        crafted.sheetData = sheetRow("1", "<c r=\"A1\" s=\"1\"><v>" + QByteArray(c.value) + "</v></c>");
        WriteCraftedWorkbook(path, crafted);
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << c.format << " " << c.value << ": " << read.detail.toStdString();
        EXPECT_EQ(read.cell(1, 1), QString::fromLatin1(c.shown)) << c.format << " " << c.value;
    }

    CraftedWorkbook longFormat;
    longFormat.numberFormat = QByteArray(255, '0');
    longFormat.sheetData = sheetRow("1", "<c r=\"A1\" s=\"1\"><v>7</v></c>");
    WriteCraftedWorkbook(path, longFormat);
    EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("S")).cell(1, 1), QString(255, QLatin1Char('0')).chopped(1) + "7");
    longFormat.numberFormat = QByteArray(256, '0');
    WriteCraftedWorkbook(path, longFormat);
    const SheetRead refused = ReadWorkbookSheet(path, QStringLiteral("S"));
    EXPECT_EQ(refused.status, WorkbookStatus::Refused);
    EXPECT_EQ(refused.detail, "A number format of the workbook is longer than a workbook may hold.");
}

// A number cell reads as its format shows it from an .xlsx and from an .xls alike, the
// format a built-in one (kept by its id) or one of the workbook's own: percent,
// currency with its negatives in parentheses, grouping, fixed decimals that round,
// digit patterns of a TIN and a ZIP, fractions. A date reads as the day it holds whatever
// order its format shows (day first, month by name), a date and time as year, month and
// day, a time as its format shows it; the text format and General show the number's
// digits, its minus sign too, whatever locale or colour tag stands before them. A zero
// reads as a zero however its format draws it: an Accounting format's dash is the zero
// the format shows a number as.
TEST_F(WorkbookTest, ANumberCellReadsAsItsFormatShowsItFromEitherWorkbook)
{
    const struct {
        TypedCell cell;
        const char* shown;
    } cases[] = {
        {TypedCell::Number(0.05, "0%"), "5%"},
        {TypedCell::Number(0.256, "0.00%"), "25.60%"},
        {TypedCell::Number(1234.5, "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"), "$1,234.50 "},
        {TypedCell::Number(-1234.5, "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"), "($1,234.50)"},
        {TypedCell::Number(-1234.5, "$#,##0.00"), "-$1,234.50"},
        {TypedCell::Number(1234.5, "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"), " $1,234.50 "},
        {TypedCell::Number(-5, "#,##0.00;(#,##0.00)"), "(5.00)"},
        {TypedCell::Number(1234567, "#,##0"), "1,234,567"},
        {TypedCell::Number(1234.56, "#,##0"), "1,235"},
        {TypedCell::Number(1234567.891, "#,##0.00"), "1,234,567.89"},
        {TypedCell::Number(2.5, "0"), "3"},
        {TypedCell::Number(410121142, "000-00-0000"), "410-12-1142"},
        {TypedCell::Number(8020, "00000"), "08020"},
        {TypedCell::Number(123456789012.0, "@"), "123456789012"},
        {TypedCell::Number(1234.5), "1234.5"},
        {TypedCell::Date(QDate(2015, 1, 2), "dd/mm/yyyy"), "1/2/2015"},
        {TypedCell::Date(QDate(2015, 1, 2), "d-mmm-yy"), "1/2/2015"},
        {TypedCell::Date(QDate(2015, 1, 2), "m/d/yyyy"), "1/2/2015"},
        {TypedCell::Number(42006.75, "dd/mm/yyyy hh:mm"), "2015-01-02 18:00:00"},
        {TypedCell::Number(0.75, "h:mm AM/PM"), "6:00 PM"},
        // The currency and Accounting formats a workbook gives by their ids alone.
        {TypedCell::BuiltIn(1234.5, 5), "$1,235 "},
        {TypedCell::BuiltIn(-1234.5, 5), "($1,235)"},
        {TypedCell::BuiltIn(-1234.5, 6), "($1,235)"},
        {TypedCell::BuiltIn(1234.5, 7), "$1,234.50 "},
        {TypedCell::BuiltIn(-1234.5, 8), "($1,234.50)"},
        {TypedCell::BuiltIn(1234.5, 41), " 1,235 "},
        {TypedCell::BuiltIn(-1234.5, 42), " $(1,235)"},
        {TypedCell::BuiltIn(1234.5, 43), " 1,234.50 "},
        {TypedCell::BuiltIn(-1234.5, 44), " $(1,234.50)"},
        // An Accounting zero is its dash, as the sheet draws it and its CSV writes it.
        {TypedCell::BuiltIn(0, 41), " - "},
        {TypedCell::BuiltIn(0, 42), " $- "},
        {TypedCell::BuiltIn(0, 43), " -   "},
        {TypedCell::BuiltIn(0, 44), " $-   "},
        {TypedCell::Number(0, "#,##0.00;(#,##0.00);\"zero\""), "0.00"},
        {TypedCell::Number(0, "0.00;-0.00;0.0"), "0.0"},
        // Locale and colour tags show nothing of the number.
        {TypedCell::Number(-5, "[$-409]@"), "-5"},
        {TypedCell::Number(123456789012.0, "[$-409]General"), "123456789012"},
        {TypedCell::Number(-5, "[Red]General"), "-5"},
        {TypedCell::Number(-1234.5, "[Red]#,##0.00"), "-1,234.50"},
        {TypedCell::Number(1.5, "[Magenta]0.00"), "1.50"},
        {TypedCell::Number(5, "[$-409]#,##0.00;[Red]\\(#,##0.00\\)"), "5.00"},
        // Fractions, among them the built-in ones a spreadsheet's Fraction button gives.
        {TypedCell::Number(0.5, "# ?/?"), " 1/2"},
        {TypedCell::Number(1.25, "# ?/?"), "1 1/4"},
        {TypedCell::Number(-1.25, "# ?/?"), "-1 1/4"},
        {TypedCell::Number(2, "# ?/?"), "2    "},
        {TypedCell::Number(0.3333, "# ?\?/?\?"), "  1/3 "},
        {TypedCell::Number(1.5, "?/?"), "3/2"},
        {TypedCell::Number(0.37, "# ?/8"), " 3/8"},
        {TypedCell::Number(2.25, "# ?\?/100"), "2 25/100"},
    };
    QList<QList<TypedCell>> rows;
    for (const auto& c : cases)
        rows.append({TypedCell::Text(QString::fromLatin1(c.shown)), c.cell});
    for (const char* name : {"formats.xlsx", "formats.xls"}) {
        const QString path = file(name);
        WriteTypedSheetFile(path, QStringLiteral("S"), rows, 2);
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << name << ": " << read.detail.toStdString();
        for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
            EXPECT_EQ(read.cell(i + 2, 2), QString::fromLatin1(cases[i].shown)) << name << " " << cases[i].cell.format.constData();
    }

    // An .xls whose format code is longer than a spreadsheet takes is refused, as an
    // .xlsx is.
    WriteXls(file("long.xls"), {{QStringLiteral("S"), {{0, 0, XlsCell::Number, {}, 7, QString(256, QLatin1Char('0'))}}}});
    const SheetRead refused = ReadWorkbookSheet(file("long.xls"), QStringLiteral("S"));
    EXPECT_EQ(refused.status, WorkbookStatus::Refused);
    EXPECT_EQ(refused.detail, "A number format of the workbook is longer than a workbook may hold.");
    WriteXls(file("long.xls"), {{QStringLiteral("S"), {{0, 0, XlsCell::Number, {}, 7, QString(255, QLatin1Char('0'))}}}});
    EXPECT_EQ(ReadWorkbookSheet(file("long.xls"), QStringLiteral("S")).cell(1, 1), QString(254, QLatin1Char('0')) + "7");
}

// A workbook that counts its dates from 1904 reads each date as the day it holds, from an
// .xlsx (its date1904 flag) and from an .xls (its DATEMODE record), never 1,462 days
// early; its numbers are as any workbook's.
TEST_F(WorkbookTest, AWorkbookOf1904DatesReadsEachDateAsItsDay)
{
    const QList<QList<TypedCell>> rows = {
        {TypedCell::Date(QDate(2015, 1, 2), "m/d/yyyy")},
        {TypedCell::Date(QDate(2015, 1, 2), "dd/mm/yyyy")},
        {TypedCell::Date(QDate(1904, 1, 1), "d-mmm-yy")},
        {TypedCell::Date(QDate(9999, 12, 31), "m/d/yyyy")},
        {TypedCell::Number(40544.75, "yyyy-mm-dd hh:mm")},
        {TypedCell::Number(1234.5, "#,##0.00")},
        {TypedCell::Number(-1, "m/d/yyyy")},
    };
    const QStringList shown = {"1/2/2015", "1/2/2015", "1/1/1904", "12/31/9999", "2015-01-02 18:00:00", "1,234.50", ""};
    for (const char* name : {"dates1904.xlsx", "dates1904.xls"}) {
        SCOPED_TRACE(name);
        WriteTypedSheetFile(file(name), QStringLiteral("S"), rows, 2, WorkbookDates::From1904);
        const SheetRead read = ReadWorkbookSheet(file(name), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(read.cell(i + 2, 1), shown[i]) << i;
    }
    EXPECT_EQ(SerialDateText(40544, DateSystem::From1904), "1/2/2015");
    EXPECT_EQ(SerialDateText(40544 + 1462), "1/2/2015");
}

// A name that is a folder, a device or a pipe is refused at once with a message, never
// opened and waited on (a pipe's open waits for a writer for ever); a link to a
// workbook is read as the workbook.
TEST_F(WorkbookTest, ANameThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const QString workbook = file("linked-to.xlsx");
    WriteTextWorkbook(workbook, QStringLiteral("S"), {{"x"}}, 2);
    const QString link = file("link.xlsx");
    ASSERT_TRUE(QFile::link(workbook, link));
    const SheetRead linked = ReadWorkbookSheet(link, QStringLiteral("S"));
    ASSERT_TRUE(linked.ok()) << linked.detail.toStdString();
    EXPECT_EQ(linked.cell(2, 1), "x");
    EXPECT_EQ(DetectWorkbookFormat(link), WorkbookFormat::Xlsx);

    const QString pipe = file("pipe.xlsx");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLink = file("pipe-link.xls");
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    for (const QString& name : {pipe, pipeLink, dir.path(), QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
        EXPECT_EQ(DetectWorkbookFormat(name), WorkbookFormat::Unknown) << name.toStdString();
        const SheetRead read = ReadWorkbookSheet(name, QStringLiteral("S"));
        EXPECT_EQ(read.status, WorkbookStatus::NotAFile) << name.toStdString();
        EXPECT_EQ(read.detail, "The name chosen is a folder, a device or a pipe, not a file.") << name.toStdString();
    }
    const SheetRead missing = ReadWorkbookSheet(file("missing.xlsx"), QStringLiteral("S"));
    EXPECT_EQ(missing.status, WorkbookStatus::NoFile);
    EXPECT_EQ(missing.detail, "The file does not exist.");
}

// An .xls sheet reads as its cells show, each row as long as its last cell with a text,
// rows out to the extent the sheet declares; an extent past what a sheet of the format
// holds, or a cell outside the declared one, is a damaged workbook.
TEST_F(WorkbookTest, AnXlsSheetReadsAsItsCellsShowOutToTheExtentItDeclares)
{
    const QString path = file("returns.xls");
    const QList<XlsSheet> sheets = {
        {QStringLiteral("Other"), {{0, 0, XlsCell::Text, QStringLiteral("not this one")}}},
        {QStringLiteral("y151099DIV"),
         {{0, 0, XlsCell::Text, QStringLiteral("TIN")},
          {1, 0, XlsCell::Text, QStringLiteral("400-12-3456")},
          {1, 2, XlsCell::Number, {}, 12.5},
          {2, 1, XlsCell::Date, {}, 42067},
          {3, 3, XlsCell::Number, {}, 1000},
          {4, 0, XlsCell::Number, {}, 123456789012.0},
          {4, 1, XlsCell::Number, {}, 1234567890123456.0}}},
    };
    WriteXls(path, sheets);
    EXPECT_EQ(DetectWorkbookFormat(path), WorkbookFormat::Xls);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("Y151099div"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.rows, (QList<QStringList>{{"TIN"},
                                             {"400-12-3456", "", "12.5"},
                                             {"", "3/4/2015"},
                                             {"", "", "", "1000"},
                                             {"123456789012", "1234567890123456"}}));
    EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("Other")).cell(1, 1), "not this one");
    EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("Missing")).status, WorkbookStatus::NoSheet);
    const SheetRead part = ReadWorkbookSheet(path, QStringLiteral("y151099DIV"), SheetRange{2, 1});
    EXPECT_EQ(part.rows, (QList<QStringList>{{"TIN"}, {"400-12-3456"}}));

    // The sheet's DIMENSION record declares rows past its last cell, or the largest
    // extent of the format, or one past it; or a cell lies outside it.
    const auto declaring = [&](quint32 rows, quint16 columns, quint16 cellRow) {
        BiffBook book = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("x")}}}});
        for (BiffRecord& record : book.sheets[0]) {
            if (record.type == XlsRecord::Dimension) {
                qToLittleEndian(rows, record.data.data() + 4);
                qToLittleEndian(columns, record.data.data() + 10);
            } else if (record.type == XlsRecord::LabelSst) {
                qToLittleEndian(cellRow, record.data.data());
            }
        }
        WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
        return ReadWorkbookSheet(path, QStringLiteral("S"), kAnyRange);
    };
    const SheetRead three = declaring(3, 1, 0);
    EXPECT_EQ(three.rows, (QList<QStringList>{{"x"}, {}, {}}));
    const SheetRead whole = declaring(65536, 256, 0);
    ASSERT_TRUE(whole.ok()) << whole.detail.toStdString();
    EXPECT_EQ(whole.rows.size(), 65536);
    EXPECT_EQ(whole.rows.first(), QStringList{"x"});
    EXPECT_TRUE(whole.rows.last().isEmpty());
    for (const SheetRead& damaged : {declaring(65537, 1, 0), declaring(0xFFFFFFFF, 0xFFFF, 0), declaring(2, 1, 5)}) {
        EXPECT_EQ(damaged.status, WorkbookStatus::Damaged);
        EXPECT_FALSE(damaged.detail.isEmpty());
        EXPECT_TRUE(damaged.rows.isEmpty());
    }
}

// A text that holds a NUL reads whole in an .xls, the NUL and what follows it kept, where
// the .xls library ends it at the NUL: from the shared strings (one whose characters go
// on in a CONTINUE record too) and from LABEL records of one or two bytes a character,
// BIFF8 and BIFF5 alike; the texts without one read as before.
TEST_F(WorkbookTest, AnXlsTextThatHoldsANulReadsWholeWithTheNul)
{
    const QString nul(QChar(0));
    const QString long1 = QStringLiteral("A LONG NAME THAT GOES ON") + nul + QStringLiteral("IN THE NEXT RECORD");
    const QList<XlsCell> cells = {
        {0, 0, XlsCell::Text, "RO" + nul + "E"},
        {0, 1, XlsCell::Text, nul + "LEE"},
        {0, 2, XlsCell::Text, "1" + nul + "5"},
        {0, 3, XlsCell::Text, QStringLiteral("DOE")},
        {1, 0, XlsCell::Text, long1},
        {1, 1, XlsCell::Label, "A" + nul + QStringLiteral("B\u20ACC")},
        {1, 2, XlsCell::Label, QStringLiteral("\u0080\u00E9") + nul + "Z"},
        {1, 3, XlsCell::Label, QStringLiteral("PLAIN")},
    };
    const QList<QStringList> expected = {{"RO" + nul + "E", nul + "LEE", "1" + nul + "5", "DOE"},
                                         {long1, "A" + nul + QStringLiteral("B\u20ACC"),
                                          QStringLiteral("\u0080\u00E9") + nul + "Z", "PLAIN"}};
    const QString path = file("nul.xls");
    for (const qsizetype stringBytes : {qsizetype(8224), qsizetype(40)}) {
        BiffBook book = XlsBook({{QStringLiteral("S"), cells}}, stringBytes);
        int continued = 0;
        for (const BiffRecord& record : book.globals)
            continued += record.type == 0x003C ? 1 : 0;
        EXPECT_EQ(continued > 0, stringBytes == 40);
        for (const bool small : {false, true}) {
            WriteFileBytes(path, XlsCompoundFile(XlsStream(book), small));
            const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
            ASSERT_TRUE(read.ok()) << read.detail.toStdString();
            EXPECT_EQ(read.rows, expected) << stringBytes << (small ? " (mini stream)" : "");
        }
    }

    // A cell given again without a NUL is given two values: neither is taken.
    BiffBook again = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Label, "X" + nul + "Y"}, {0, 0, XlsCell::Text, "XY"}}}});
    WriteFileBytes(path, XlsCompoundFile(XlsStream(again)));
    const SheetRead twice = ReadWorkbookSheet(path, QStringLiteral("S"));
    EXPECT_EQ(twice.detail, "The sheet S is damaged: its row 1 gives cell A1 two values.");
    EXPECT_TRUE(twice.rows.isEmpty());

    // BIFF5: the bytes of the workbook's code page.
    const BiffBook biff5 = XlsBiff5Book(QStringLiteral("S"), {{0, 0, XlsCell::Label, QStringLiteral("\u0080\u00E9") + nul + "Z"},
                                                            {0, 1, XlsCell::Label, QStringLiteral("OK")}});
    WriteFileBytes(path, XlsCompoundFile(XlsStream(biff5), true));
    const SheetRead old = ReadWorkbookSheet(path, QStringLiteral("S"));
    ASSERT_TRUE(old.ok()) << old.detail.toStdString();
    EXPECT_EQ(old.rows, (QList<QStringList>{{QStringLiteral("\u20AC\u00E9") + nul + "Z", "OK"}}));
}

// A number under a date format shows in an .xls what it shows in an .xlsx: the date
// m/d/yyyy, or nothing for a number no date can show. Whether the cell holds it as a
// number, an RK or one of several RKs of a row, and whether the workbook stream has
// sectors of its own or lies in the mini stream.
TEST_F(WorkbookTest, AnXlsNumberUnderADateFormatShowsWhatTheSameNumberShowsInAnXlsx)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double serials[] = {42067, 42067.75, 1, 59, 61, 73415, 401769, 2958465, 2958465.5, 0.25,
                              1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), infinity, -infinity,
                              -1, -0.5, 2958466, 3e6, 1e12};
    QList<XlsCell> cells;
    QByteArray xlsxRows;
    for (int i = 0; i < int(std::size(serials)); ++i) {
        cells.append({quint16(i), 0, XlsCell::Date, {}, serials[i]});
        xlsxRows += sheetRow(QByteArray::number(i + 1), "<c r=\"A" + QByteArray::number(i + 1) + "\" s=\"1\"><v>"
                                                            + QByteArray::number(serials[i], 'g', 17) + "</v></c>");
    }
    CraftedWorkbook crafted;
    crafted.numberFormat = "m/d/yyyy";
    crafted.sheetData = xlsxRows;
    WriteCraftedWorkbook(file("dates.xlsx"), crafted);
    const SheetRead fromXlsx = ReadWorkbookSheet(file("dates.xlsx"), QStringLiteral("S"));
    ASSERT_TRUE(fromXlsx.ok()) << fromXlsx.detail.toStdString();

    for (const bool small : {false, true}) {
        WriteFileBytes(file("dates.xls"), XlsCompoundFile(XlsStream(XlsBook({{QStringLiteral("S"), cells}})), small));
        const SheetRead fromXls = ReadWorkbookSheet(file("dates.xls"), QStringLiteral("S"));
        ASSERT_TRUE(fromXls.ok()) << fromXls.detail.toStdString();
        for (int i = 0; i < int(std::size(serials)); ++i)
            EXPECT_EQ(fromXls.cell(i + 1, 1), fromXlsx.cell(i + 1, 1)) << serials[i] << (small ? " (mini stream)" : "");
    }
    const QStringList shown = {"3/4/2015", "3/4/2015", "1/1/1900", "2/28/1900", "3/1/1900", "12/31/2100", "1/1/3000",
                               "12/31/9999", "12/31/9999", "12/31/1899"};
    for (int i = 0; i < int(std::size(serials)); ++i)
        EXPECT_EQ(fromXlsx.cell(i + 1, 1), shown.value(i)) << serials[i];

    // The same dates as RK values: one alone, and three in one row after a text.
    const auto rk = [](qint32 whole) { return quint32(whole) << 2 | 2; };
    const auto put = [](QByteArray& out, auto value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof value);
    };
    BiffBook book = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("x")},
                                                    {1, 3, XlsCell::Text, QStringLiteral("y")}}}});
    QByteArray single;
    for (const quint16 field : {quint16(0), quint16(1), quint16(16)})
        put(single, field);
    put(single, rk(42067));
    QByteArray several;
    put(several, quint16(1));
    put(several, quint16(0));
    for (const qint32 whole : {-1, 73415, 2958466}) {
        put(several, quint16(16));
        put(several, rk(whole));
    }
    put(several, quint16(2));
    QList<BiffRecord>& records = book.sheets[0];
    records.insert(records.size() - 1, BiffRecord{XlsRecord::Rk, single});
    records.insert(records.size() - 1, BiffRecord{XlsRecord::MulRk, several});
    WriteFileBytes(file("rk.xls"), XlsCompoundFile(XlsStream(book), true));
    const SheetRead fromRk = ReadWorkbookSheet(file("rk.xls"), QStringLiteral("S"));
    ASSERT_TRUE(fromRk.ok()) << fromRk.detail.toStdString();
    EXPECT_EQ(fromRk.rows, (QList<QStringList>{{"x", "3/4/2015"}, {"", "12/31/2100", "", "y"}}));
}

// Records in places no workbook puts them, on which the .xls library writes past what it
// allocated: the workbook is refused with a message before the library is given it. A
// shared string that goes on in a CONTINUE record, as long tables do, still reads.
TEST_F(WorkbookTest, AnXlsWhoseRecordsStandWhereNoWorkbookKeepsThemIsRefused)
{
    const QList<XlsSheet> sheets = {{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("TIN")},
                                                           {1, 0, XlsCell::Text, QStringLiteral("400-12-3456")},
                                                           {1, 1, XlsCell::Number, {}, 12.5}}}};
    const auto indexOf = [](const QList<BiffRecord>& records, quint16 type) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (records[i].type == type)
                return i;
        }
        return qsizetype(-1);
    };
    const auto put16 = [](QByteArray& out, quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    // The second string's characters: four in the table's record, the rest, one byte
    // each, in the CONTINUE after it.
    QByteArray table;
    for (const quint16 field : {quint16(2), quint16(0), quint16(2), quint16(0), quint16(3)})
        put16(table, field);
    table += '\x01';
    for (const char c : QByteArray("TIN"))
        put16(table, quint16(c));
    put16(table, 11);
    table += '\x01';
    for (const char c : QByteArray("400-"))
        put16(table, quint16(c));
    const QByteArray rest = QByteArray("\x00", 1) + "12-3456";

    struct Case {
        const char* what;
        std::function<void(BiffBook&)> change;
        const char* refusal;   // null: the sheet reads
    };
    const char* const misplaced = "The .xls workbook is damaged: its shared strings stand where a workbook keeps none.";
    const char* const stringsInSheet = "The sheet S is damaged: it holds shared strings, which a workbook keeps among its globals.";
    const char* const extent = "The sheet S is damaged: it declares its extent twice, or after its cells.";
    const QList<Case> cases = {
        {"a table of strings inside the sheet (a cell's record taken for one)",
         [&](BiffBook& book) { book.sheets[0][indexOf(book.sheets[0], XlsRecord::LabelSst)].type = XlsRecord::Sst; }, stringsInSheet},
        {"a table of strings inside the sheet",
         [&](BiffBook& book) { book.sheets[0].insert(3, book.globals[indexOf(book.globals, XlsRecord::Sst)]); }, stringsInSheet},
        {"a second table of strings",
         [&](BiffBook& book) { book.globals.insert(indexOf(book.globals, XlsRecord::Sst), BiffRecord{XlsRecord::Sst, QByteArray(10, '\0')}); },
         misplaced},
        {"a second extent",
         [&](BiffBook& book) { book.sheets[0].insert(2, book.sheets[0][indexOf(book.sheets[0], XlsRecord::Dimension)]); }, extent},
        {"a second extent, after a cell and far past the sheet's",
         [&](BiffBook& book) {
             book.sheets[0].insert(3, BiffRecord{XlsRecord::Dimension, QByteArray::fromHex("0200020010009c7500883ce4377e")});
         },
         extent},
        {"the extent after a cell", [&](BiffBook& book) { book.sheets[0].move(1, book.sheets[0].size() - 2); }, extent},
        {"a string split over a CONTINUE",
         [&](BiffBook& book) {
             const qsizetype at = indexOf(book.globals, XlsRecord::Sst);
             book.globals[at].data = table;
             book.globals.insert(at + 1, BiffRecord{0x003C, rest});
         },
         nullptr},
        {"a string that runs past its records",
         [&](BiffBook& book) { book.globals[indexOf(book.globals, XlsRecord::Sst)].data = table; },
         "The .xls workbook is damaged: its shared strings cannot be read."},
        {"a cell's own text longer than its record",
         [&](BiffBook& book) {
             QByteArray label;
             for (const quint16 field : {quint16(2), quint16(0), quint16(15), quint16(0xFFFD)})
                 put16(label, field);
             label += QByteArray("\xFF\x57\x00", 3);
             book.sheets[0].insert(book.sheets[0].size() - 1, BiffRecord{XlsRecord::Label, label});
         },
         "The sheet S is damaged after row 2."},
        {"more strings than the table holds",
         [&](BiffBook& book) { qToLittleEndian(quint32(9), book.globals[indexOf(book.globals, XlsRecord::Sst)].data.data() + 4); },
         "The .xls workbook is damaged: its shared strings cannot be read."},
    };
    const QString path = file("records.xls");
    for (const Case& c : cases) {
        BiffBook book = XlsBook(sheets);
        c.change(book);
        WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        if (!c.refusal) {
            ASSERT_TRUE(read.ok()) << c.what << ": " << read.detail.toStdString();
            EXPECT_EQ(read.rows, (QList<QStringList>{{"TIN"}, {"400-12-3456", "12.5"}})) << c.what;
            continue;
        }
        EXPECT_EQ(read.status, WorkbookStatus::Damaged) << c.what;
        EXPECT_EQ(read.detail, QString::fromLatin1(c.refusal)) << c.what;
        EXPECT_TRUE(read.rows.isEmpty()) << c.what;
    }
}

namespace {

// Where record `index` of sheet 0 of the book stands in its stream (XlsStream).
qsizetype sheetRecordOffset(const BiffBook& book, qsizetype index)
{
    qsizetype at = 0;
    for (const BiffRecord& record : book.globals)
        at += 4 + record.data.size();
    for (qsizetype i = 0; i < index; ++i)
        at += 4 + book.sheets[0][i].data.size();
    return at;
}

// The place of the n-th record of the type in sheet 0 (n from 1).
qsizetype nthSheetRecord(const BiffBook& book, quint16 type, int n)
{
    for (qsizetype i = 0; i < book.sheets[0].size(); ++i) {
        if (book.sheets[0][i].type == type && --n == 0)
            return i;
    }
    return -1;
}

} // namespace

// A sheet whose records break off is refused, naming the last row read before the break,
// where the .xls library read it as a sheet whose cells past the break are empty: a cell
// record's length field changed (past the stream, to none, to one byte, or to more or less
// than its kind holds), a record that runs past the end of the stream, a stream its
// directory entry cuts short in the middle of the sheet. The same sheet unbroken reads
// whole.
TEST_F(WorkbookTest, AnXlsSheetWhoseRecordsBreakOffIsRefusedNamingTheRowBeforeTheBreak)
{
    QList<XlsCell> cells;
    for (quint16 r = 0; r < 20; ++r) {
        cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
        cells.append({r, 1, XlsCell::Text, QStringLiteral("400-12-%1").arg(3400 + r)});
        cells.append({r, 2, XlsCell::Number, {}, 12.5 + r});
    }
    const BiffBook book = XlsBook({{QStringLiteral("Returns"), cells}});
    const QByteArray sound = XlsStream(book);
    const QString path = file("broken.xls");
    WriteFileBytes(path, XlsCompoundFile(sound));
    const SheetRead whole = ReadWorkbookSheet(path, QStringLiteral("returns"));
    ASSERT_TRUE(whole.ok()) << whole.detail.toStdString();
    ASSERT_EQ(whole.rows.size(), 20);
    EXPECT_EQ(whole.rows[19], (QStringList{"NAME19", "400-12-3419", "31.5"}));

    const auto lengthOf = [&](quint16 type, int n, quint16 length) {
        QByteArray stream = sound;
        qToLittleEndian(length, stream.data() + sheetRecordOffset(book, nthSheetRecord(book, type, n)) + 2);
        return stream;
    };
    // Row 10's LABEL, the 10th; its LABELSST and NUMBER after it.
    const struct {
        const char* what;
        QByteArray stream;
        const char* refusal;
    } cases[] = {
        {"a LABEL whose length runs past the stream", lengthOf(XlsRecord::Label, 10, 0xFFFE), "after row 9"},
        {"a LABEL of no length", lengthOf(XlsRecord::Label, 10, 0), "after row 9"},
        {"a LABEL of one byte", lengthOf(XlsRecord::Label, 10, 1), "after row 9"},
        {"a LABEL longer than its text", lengthOf(XlsRecord::Label, 10, 0x7F), "after row 9"},
        {"a LABEL far longer than its text", lengthOf(XlsRecord::Label, 10, 0x80), "after row 9"},
        {"a LABELSST of no length", lengthOf(XlsRecord::LabelSst, 10, 0), "after row 10"},
        {"a LABELSST of 0x7F bytes", lengthOf(XlsRecord::LabelSst, 10, 0x7F), "after row 10"},
        {"a NUMBER of 0x80 bytes", lengthOf(XlsRecord::Number, 10, 0x80), "after row 10"},
        {"the first cell's record broken", lengthOf(XlsRecord::Label, 1, 1), "before its first row"},
        {"the last cell's record running past the stream", lengthOf(XlsRecord::Number, 20, 0x0400), "after row 20"},
        {"the stream cut short in row 15", sound.left(sheetRecordOffset(book, nthSheetRecord(book, XlsRecord::Label, 15)) + 6),
         "after row 14"},
        {"the stream cut short before the sheet's EOF", sound.left(sound.size() - 4), "after row 20"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(path, XlsCompoundFile(c.stream));
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("Returns"));
        EXPECT_EQ(read.status, WorkbookStatus::Damaged) << c.what;
        EXPECT_EQ(read.detail, QString(QStringLiteral("The sheet Returns is damaged ") + QString::fromLatin1(c.refusal) + '.'))
            << c.what;
        EXPECT_TRUE(read.rows.isEmpty()) << c.what;
    }

    // The directory entry gives the stream a size that ends in the middle of the sheet
    // (of 300 rows, so that the stream stays longer than those kept in the mini stream).
    for (quint16 r = 20; r < 300; ++r)
        cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
    const BiffBook longer = XlsBook({{QStringLiteral("Returns"), cells}});
    QByteArray cut = XlsCompoundFile(XlsStream(longer));
    const qsizetype sizeField = cut.indexOf(QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16)) + 0x78;
    qToLittleEndian(quint32(sheetRecordOffset(longer, nthSheetRecord(longer, XlsRecord::Label, 250))), cut.data() + sizeField);
    WriteFileBytes(path, cut);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("Returns"));
    EXPECT_EQ(read.status, WorkbookStatus::Damaged);
    EXPECT_EQ(read.detail, "The sheet Returns is damaged after row 249.");
}

// A workbook whose other sheet is damaged (a record whose length runs past the stream or
// is not its kind's, a stream that ends inside a record of that sheet or before its EOF),
// the import sheet whole, before it or after it: the import sheet is read whole, or, where
// the workbook stream lies in the mini stream, the workbook is refused for the other
// sheet's damage; never read as a sheet of no rows, nor refused for a fault it lacks.
TEST_F(WorkbookTest, AnXlsWhoseOtherSheetIsDamagedGivesTheImportSheetWholeOrNamesTheDamage)
{
    QList<XlsCell> cells;
    QList<QStringList> expected;
    for (quint16 r = 0; r < 5; ++r) {
        cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
        cells.append({r, 1, XlsCell::Text, QStringLiteral("400-12-%1").arg(3400 + r)});
        cells.append({r, 2, XlsCell::Number, {}, 12.5 + r});
        cells.append({r, 3, XlsCell::Date, {}, 42067.0 + r});
        expected.append({QStringLiteral("NAME%1").arg(r), QStringLiteral("400-12-%1").arg(3400 + r),
                         QString::number(12.5 + r), QStringLiteral("3/%1/2015").arg(4 + r)});
    }
    QList<XlsCell> other;
    for (quint16 r = 0; r < 5; ++r) {
        other.append({r, 0, XlsCell::Label, QStringLiteral("OTHER%1").arg(r)});
        other.append({r, 1, XlsCell::Text, QStringLiteral("T%1").arg(r)});
    }
    const QString path = file("other.xls");
    // The import sheet first, the damaged one last; then the damaged one before it.
    for (const bool importFirst : {true, false}) {
        QList<XlsSheet> sheets{{QStringLiteral("First"), {{0, 0, XlsCell::Label, QStringLiteral("F")}}},
                               {QStringLiteral("Notes"), other}};
        sheets.insert(importFirst ? 0 : 2, {QStringLiteral("Returns"), cells});
        const BiffBook book = XlsBook(sheets);
        const QByteArray sound = XlsStream(book);
        const qsizetype notes = importFirst ? 2 : 1;
        // Where the n-th record of the type in the damaged sheet starts.
        const auto recordAt = [&](quint16 type, int n) {
            qsizetype at = 0;
            for (const BiffRecord& record : book.globals)
                at += 4 + record.data.size();
            for (qsizetype sheet = 0; sheet < notes; ++sheet) {
                for (const BiffRecord& record : book.sheets[sheet])
                    at += 4 + record.data.size();
            }
            for (const BiffRecord& record : book.sheets[notes]) {
                if (record.type == type && --n == 0)
                    break;
                at += 4 + record.data.size();
            }
            return at;
        };
        const auto lengthOf = [&](quint16 type, int n, quint16 length) {
            QByteArray stream = sound;
            qToLittleEndian(length, stream.data() + recordAt(type, n) + 2);
            return stream;
        };
        // Row 3's LABEL and LABELSST, the third of each.
        struct Case {
            const char* what;
            QByteArray stream;
            const char* damage;
        };
        QList<Case> cases = {
            {"a LABEL whose length runs past the stream", lengthOf(XlsRecord::Label, 3, 0xFFFE), "after row 2"},
            {"a LABEL of no length", lengthOf(XlsRecord::Label, 3, 0), "after row 2"},
            {"a LABEL longer than its text", lengthOf(XlsRecord::Label, 3, 0x7F), "after row 2"},
            {"a LABELSST of 0x400 bytes", lengthOf(XlsRecord::LabelSst, 3, 0x400), "after row 3"},
            {"a DIMENSION of 0x7FFF bytes", lengthOf(XlsRecord::Dimension, 1, 0x7FFF), "before its first row"},
        };
        if (importFirst) {
            cases.append({"the stream cut short in a record", sound.left(recordAt(XlsRecord::Label, 3) + 6), "after row 2"});
            cases.append({"the stream cut short before the EOF", sound.left(sound.size() - 4), "after row 5"});
        }
        for (const Case& c : cases) {
            for (const bool small : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (small ? ", in the mini stream" : "") + (importFirst ? ", first" : ", last"));
                WriteFileBytes(path, XlsCompoundFile(c.stream, small));
                const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("Returns"));
                // A stream in sectors of its own is always read whole.
                EXPECT_TRUE(small || read.ok()) << read.detail.toStdString();
                if (read.ok()) {
                    EXPECT_EQ(read.rows, expected);
                } else {
                    EXPECT_EQ(read.status, WorkbookStatus::Damaged);
                    EXPECT_EQ(read.detail, QStringLiteral("The sheet Notes is damaged ") + QString::fromLatin1(c.damage) + '.');
                    EXPECT_TRUE(read.rows.isEmpty());
                }
            }
        }
    }
}

// Shared strings whose table goes on in more than one CONTINUE record (a string of some
// 8,200 narrow or 4,100 wide characters and more), which the .xls library gives up on,
// read whole beside the sheet's numbers, dates and other texts.
TEST_F(WorkbookTest, AnXlsWhoseSharedStringsRunOverSeveralRecordsReadsWhole)
{
    const QString nul(QChar(0));
    const QString narrow = QString(16500, QLatin1Char('N'));
    const QString wide = QString(4000, QChar(0x20AC)) + QStringLiteral("END");
    const QList<XlsCell> cells = {
        {0, 0, XlsCell::Text, QStringLiteral("TIN")},
        {0, 1, XlsCell::Text, narrow},
        {1, 0, XlsCell::Text, QStringLiteral("400-12-3456")},
        {1, 1, XlsCell::Number, {}, 12.5},
        {1, 2, XlsCell::Date, {}, 42067},
        {2, 0, XlsCell::Text, wide},
        {2, 1, XlsCell::Text, "RO" + nul + "E"},
        {2, 2, XlsCell::Label, QStringLiteral("OWN LABEL")},
        {3, 3, XlsCell::Text, QString()},
    };
    const QList<QStringList> expected = {{"TIN", narrow},
                                         {"400-12-3456", "12.5", "3/4/2015"},
                                         {wide, "RO" + nul + "E", "OWN LABEL"},
                                         {}};
    const QString path = file("long.xls");
    for (const bool narrowStrings : {true, false}) {
        const BiffBook book = XlsBook({{QStringLiteral("Other"), {{0, 0, XlsCell::Text, QStringLiteral("x")}}},
                                       {QStringLiteral("S"), cells}},
                                      8224, narrowStrings);
        int continued = 0;
        for (const BiffRecord& record : book.globals)
            continued += record.type == XlsRecord::Continue ? 1 : 0;
        ASSERT_GE(continued, 2);
        WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString() << (narrowStrings ? " (narrow)" : " (wide)");
        EXPECT_EQ(read.rows, expected) << (narrowStrings ? "narrow" : "wide");
        EXPECT_EQ(ReadWorkbookSheet(path, QStringLiteral("Other")).rows, (QList<QStringList>{{"x"}}));
    }

    // A shared text given again as a number, and a number given again as a text, give
    // their cell two values; a cell only formatted twice holds none.
    const QString twice = QStringLiteral("The sheet S is damaged: its row 1 gives cell B1 two values.");
    const QList<QPair<QList<XlsCell>, QString>> doubled = {
        {{{0, 1, XlsCell::Text, QStringLiteral("B")}, {0, 1, XlsCell::Number, {}, 7}}, twice},
        {{{0, 1, XlsCell::Number, {}, 7}, {0, 1, XlsCell::Label, QStringLiteral("B")}}, twice},
    };
    for (const auto& [given, refusal] : doubled) {
        BiffBook book = XlsBook({{QStringLiteral("S"), QList<XlsCell>{{0, 0, XlsCell::Text, narrow}} + given}}, 8224, true);
        WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
        EXPECT_EQ(read.detail, refusal);
        EXPECT_TRUE(read.rows.isEmpty());
    }
    BiffBook again = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, narrow}, {0, 1, XlsCell::Text, QStringLiteral("B")}}}},
                             8224, true);
    const BiffRecord blank{XlsRecord::Blank, QByteArray::fromHex("000002000f00")};
    again.sheets[0].insert(again.sheets[0].size() - 1, blank);
    again.sheets[0].insert(again.sheets[0].size() - 1, blank);
    WriteFileBytes(path, XlsCompoundFile(XlsStream(again)));
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    EXPECT_EQ(read.rows, (QList<QStringList>{{narrow, "B"}}));

    // A cell that names a string past the table's end cannot be read.
    for (BiffRecord& record : again.sheets[0]) {
        if (record.type == XlsRecord::LabelSst)
            qToLittleEndian(quint32(9), record.data.data() + 6);
    }
    WriteFileBytes(path, XlsCompoundFile(XlsStream(again)));
    const SheetRead past = ReadWorkbookSheet(path, QStringLiteral("S"));
    EXPECT_EQ(past.status, WorkbookStatus::Damaged);
    EXPECT_EQ(past.detail, "The sheet S is damaged: its texts cannot be read.");
    EXPECT_TRUE(past.rows.isEmpty());
}

// The escape a spreadsheet writes for a character XML cannot carry, "_xHHHH_", reads as
// that character, in a shared string (across its runs, each run on its own), an inline
// string and a formula's text; "_x005F_" keeps an escape-like text as it stands, and
// what only looks like one stays.
TEST_F(WorkbookTest, AnXlsxEscapeOfACharacterReadsAsTheCharacter)
{
    CraftedWorkbook crafted;
    crafted.sharedStrings = "<si><t>ROW_x0001_NAME</t></si><si><t>ROW_x0000_NAME2</t></si>"
                            "<si><r><t>A_x000a_</t></r><r><t>B_x000D_</t></r></si><si><t>_x005F_x0041_</t></si>"
                            "<si><t>_x12_ _xZZZZ_ _x0041 x0041_ _X0041_</t></si><si><t>_x0041__x0042_</t></si>";
    for (int i = 0; i < 6; ++i)
        crafted.sheetData += "<row r=\"" + QByteArray::number(i + 1) + "\"><c r=\"A" + QByteArray::number(i + 1)
                             + "\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c></row>";
    crafted.sheetData += "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>TAB_x0009_X</t></is></c>"
                         "<c r=\"B7\" t=\"str\"><f>A1</f><v>F_x001B_</v></c><c r=\"C7\"><v>1</v></c></row>";
    const QString path = file("escapes.xlsx");
    WriteCraftedWorkbook(path, crafted);
    const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("S"));
    ASSERT_TRUE(read.ok()) << read.detail.toStdString();
    const QList<QStringList> expected = {{QStringLiteral("ROW\u0001NAME")},
                                         {QStringLiteral("ROW") + QChar(0) + QStringLiteral("NAME2")},
                                         {QStringLiteral("A\nB\r")},
                                         {QStringLiteral("_x0041_")},
                                         {QStringLiteral("_x12_ _xZZZZ_ _x0041 x0041_ _X0041_")},
                                         {QStringLiteral("AB")},
                                         {QStringLiteral("TAB\tX"), QStringLiteral("F\u001B"), QStringLiteral("1")}};
    EXPECT_EQ(read.rows, expected);
}

// A workbook whose other sheet is damaged in ways that leave the .xls library reading the
// import sheet as one of fewer cells (none, one, or its texts without their numbers): its
// first record cut or of a length no BOF has, its bytes zero after its BOF, bytes cut out
// of it or put into it, the stream ending inside it or before it, the globals placing it
// inside the import sheet, at another sheet's start or inside its own records. And the
// import sheet's own records changed: a CONTINUE record put in among them, or one of
// them given twice. The import sheet is read whole, or the workbook is refused naming the
// sheet the damage is in; never read as a sheet that holds less than its records.
TEST_F(WorkbookTest, AnXlsSheetIsReadAsItsRecordsHoldItOrRefusedNamingTheDamagedSheet)
{
    QList<XlsCell> cells;
    QList<QStringList> expected;
    for (quint16 r = 0; r < 20; ++r) {
        cells.append({r, 0, XlsCell::Label, QStringLiteral("NAME%1").arg(r)});
        cells.append({r, 1, XlsCell::Text, QStringLiteral("400-12-%1").arg(3400 + r)});
        cells.append({r, 2, XlsCell::Number, {}, 12.5 + r});
        cells.append({r, 3, XlsCell::Number, {}, 1000.0 + r});
        expected.append({QStringLiteral("NAME%1").arg(r), QStringLiteral("400-12-%1").arg(3400 + r),
                         QString::number(12.5 + r), QString::number(1000 + r)});
    }
    QList<XlsCell> notes;
    for (quint16 r = 0; r < 20; ++r) {
        notes.append({r, 0, XlsCell::Label, QStringLiteral("NOTE%1").arg(r)});
        notes.append({r, 1, XlsCell::Number, {}, double(r)});
    }
    const QString returns = QStringLiteral("Returns");
    const auto put32 = [](QByteArray& stream, qsizetype at, quint32 value) { qToLittleEndian(value, stream.data() + at); };
    const QString path = file("damaged.xls");

    // Whether the import sheet is read whole: not asked, always, or where the workbook
    // stream lies in sectors of its own (the .xls library reads no workbook kept in the
    // mini stream with bytes after its last sheet, which a last sheet cut inside its
    // first record leaves too few of to end it).
    enum class Whole { NotAsked, Always, InSectors };
    struct Case {
        std::string what;
        QByteArray stream;
        const char* damaged;   // the sheet a refusal names
        Whole whole;
    };
    QList<Case> cases;
    for (const bool importLast : {true, false}) {
        const QList<XlsSheet> sheets = importLast
            ? QList<XlsSheet>{{QStringLiteral("Notes"), notes}, {QStringLiteral("Sheet3"), {{0, 0, XlsCell::Label, QStringLiteral("S")}}},
                              {returns, cells}}
            : QList<XlsSheet>{{returns, cells}, {QStringLiteral("Sheet3"), {{0, 0, XlsCell::Label, QStringLiteral("S")}}},
                              {QStringLiteral("Notes"), notes}};
        const BiffBook book = XlsBook(sheets);
        const QByteArray sound = XlsStream(book);
        const QList<quint32> offsets = XlsSheetOffsets(sound);
        const qsizetype notesAt = offsets[importLast ? 0 : 2];
        const qsizetype returnsAt = offsets[importLast ? 2 : 0];
        const qsizetype notesEnd = importLast ? qsizetype(offsets[1]) : sound.size();
        // Where the globals keep the offset of Notes' BOF: in its BOUNDSHEET, the first
        // or the last.
        qsizetype boundSheet = 0;
        int seen = 0;
        for (const BiffRecord& record : book.globals) {
            if (record.type == XlsRecord::BoundSheet && seen++ == (importLast ? 0 : 2))
                break;
            boundSheet += 4 + record.data.size();
        }
        boundSheet += 4;
        const auto changed = [&](const std::function<void(QByteArray&)>& change) {
            QByteArray stream = sound;
            change(stream);
            return stream;
        };
        const auto bofLength = [&](quint16 length) {
            return changed([&](QByteArray& s) { qToLittleEndian(length, s.data() + notesAt + 2); });
        };
        const char* const where = importLast ? ", before the import sheet" : ", after the import sheet";
        const auto add = [&](const char* what, QByteArray stream, const char* damaged, Whole whole = Whole::NotAsked) {
            cases.append({std::string(what) + where, std::move(stream), damaged, whole});
        };
        // After the import sheet the library reads it whole, the stream in sectors of its
        // own or in the mini stream (the damaged sheet's first record kept, or the sheet
        // closed off in the library's copy).
        const Whole after = importLast ? Whole::NotAsked : Whole::Always;
        add("a BOF of 0x2020 bytes", bofLength(0x2020), "Notes", after);
        add("a BOF of 0xFFFE bytes", bofLength(0xFFFE), "Notes", after);
        add("a BOF of 0xFFFF bytes", bofLength(0xFFFF), "Notes", after);
        add("the BOF cut", changed([&](QByteArray& s) { s.remove(notesAt + 10, 10); }), "Notes", after);
        add("the bytes after the BOF zero",
            changed([&](QByteArray& s) { s.replace(notesAt + 20, notesEnd - notesAt - 20, QByteArray(notesEnd - notesAt - 20, '\0')); }),
            "Notes", after);
        add("cut at +19", changed([&](QByteArray& s) { s.remove(notesAt + 19, notesEnd - notesAt - 19); }), "Notes",
            importLast ? Whole::NotAsked : Whole::InSectors);
        add("cut at +283", changed([&](QByteArray& s) { s.remove(notesAt + 283, notesEnd - notesAt - 283); }), "Notes", after);
        add("bytes put in at +9", changed([&](QByteArray& s) { s.insert(notesAt + 9, QByteArray("\x01\x02\x03\x04", 4)); }),
            "Notes");
        add("placed past the stream", changed([&](QByteArray& s) { put32(s, boundSheet, quint32(s.size() + 100)); }), "Notes");
        add("placed inside the import sheet",
            changed([&](QByteArray& s) { put32(s, boundSheet, quint32(returnsAt + 4 + book.sheets[importLast ? 2 : 0][0].data.size())); }),
            "Notes");
        // The globals' place alone wrong: the reader puts it right in the library's copy.
        add("placed at the start of Sheet3", changed([&](QByteArray& s) { put32(s, boundSheet, offsets[1]); }), "Notes",
            Whole::Always);
        add("placed inside its own records",
            changed([&](QByteArray& s) { put32(s, boundSheet, quint32(notesAt + 4 + book.sheets[importLast ? 0 : 2][0].data.size())); }),
            "Notes", Whole::Always);
        if (!importLast) {
            add("the stream ending in its BOF", sound.left(notesAt + 10), "Notes", Whole::InSectors);
            add("the stream ending inside it", sound.left(notesAt + 200), "Notes", Whole::Always);
            add("the stream ending before it", sound.left(notesAt), "Notes", Whole::Always);
        }

        // The import sheet's own records: a CONTINUE put in after each, or each given twice.
        const QList<BiffRecord>& own = book.sheets[importLast ? 2 : 0];
        qsizetype at = returnsAt;
        for (qsizetype i = 0; i < own.size(); ++i) {
            at += 4 + own[i].data.size();
            const QByteArray record = sound.mid(at - 4 - own[i].data.size(), 4 + own[i].data.size());
            // Each insertion moves the sheets after it: the globals are given their place.
            const auto moved = [&](const QByteArray& bytes) {
                QByteArray stream = sound;
                stream.insert(at, bytes);
                qsizetype place = 0;
                int sheet = 0;
                for (const BiffRecord& r : book.globals) {
                    if (r.type == XlsRecord::BoundSheet) {
                        if (qsizetype(offsets[sheet]) >= at)
                            put32(stream, place + 4, quint32(offsets[sheet] + bytes.size()));
                        ++sheet;
                    }
                    place += 4 + r.data.size();
                }
                return stream;
            };
            const std::string type = QString::number(own[i].type, 16).toStdString();
            cases.append({"a CONTINUE after record " + std::to_string(i) + " (" + type + ")" + where,
                          moved(QByteArray::fromHex("3c000400") + QByteArray("\x01\x02\x03\x04", 4)), "Returns", Whole::NotAsked});
            cases.append({"record " + std::to_string(i) + " (" + type + ") given twice" + where, moved(record),
                          "Returns", Whole::NotAsked});
        }
    }
    for (const Case& c : cases) {
        for (const bool small : {false, true}) {
            SCOPED_TRACE(c.what + (small ? ", in the mini stream" : ""));
            WriteFileBytes(path, XlsCompoundFile(c.stream, small));
            const SheetRead read = ReadWorkbookSheet(path, returns);
            if (read.ok()) {
                EXPECT_EQ(read.rows, expected);
                continue;
            }
            EXPECT_FALSE(c.whole == Whole::Always || (c.whole == Whole::InSectors && !small)) << read.detail.toStdString();
            EXPECT_EQ(read.status, WorkbookStatus::Damaged);
            EXPECT_TRUE(read.detail.startsWith(QStringLiteral("The sheet ") + QString::fromLatin1(c.damaged) + ' '))
                << read.detail.toStdString();
            EXPECT_TRUE(read.rows.isEmpty());
        }
    }
}

// A workbook whose globals place another sheet where its records do not stand: inside the
// import sheet (at each of its records, and between them), at the start of the import
// sheet or of any other sheet, inside another sheet, or inside its own records past their
// start; the import sheet first, last or between others, beside one to three sheets (an
// empty one among them), its shared strings in one record or going on in CONTINUE
// records. The import sheet's records are whole, and it is read whole, the workbook
// stream in sectors of its own or in the mini stream: the reader gives the .xls library
// its copy of either.
TEST_F(WorkbookTest, AnXlsWhoseOtherSheetIsPlacedAwayFromItsRecordsReadsTheImportSheetWhole)
{
    const XlsSheet returns = XlsImportSheet(QStringLiteral("Returns"));
    const XlsSheet notesSheet = XlsNotesSheet(QStringLiteral("Notes"));
    const XlsSheet sheet3{QStringLiteral("Sheet3"), {{0, 0, XlsCell::Label, QStringLiteral("S")}}};
    const XlsSheet moreSheet = XlsNotesSheet(QStringLiteral("More"));
    const XlsSheet emptySheet{QStringLiteral("Sheet2"), {}};
    const QList<QList<XlsSheet>> books = {
        {notesSheet, sheet3, returns}, {returns, sheet3, notesSheet}, {sheet3, returns, notesSheet},
        {returns, notesSheet},         {notesSheet, returns},         {notesSheet, sheet3, moreSheet, returns},
        {returns, moreSheet, sheet3, notesSheet}, {notesSheet, emptySheet, returns}};
    const QString path = file("placed.xls");
    for (qsizetype b = 0; b < books.size(); ++b) {
        // Every other book's shared strings go on in CONTINUE records.
        const BiffBook book = XlsBook(books[b], b % 2 ? 40 : 8224);
        const QByteArray sound = XlsStream(book);
        const QList<quint32> offsets = XlsSheetOffsets(sound);
        WriteFileBytes(path, XlsCompoundFile(sound));
        const SheetRead soundRead = ReadWorkbookSheet(path, returns.name);
        ASSERT_TRUE(soundRead.ok()) << soundRead.detail.toStdString();
        ASSERT_EQ(soundRead.rows.size(), 20);
        const QList<qsizetype> placeAt = XlsSheetPlaceFields(book);
        // The places inside each sheet's records: every record of the import sheet past
        // its BOF and a byte in every eleven, the first records of the others and a byte in
        // every thirty-seven.
        const auto placesIn = [&](qsizetype sheet) {
            const qsizetype from = offsets[sheet];
            qsizetype to = sound.size();
            for (const quint32 offset : offsets) {
                if (qsizetype(offset) > from && qsizetype(offset) < to)
                    to = offset;
            }
            const bool import = books[b][sheet].name == returns.name;
            QList<qsizetype> places;
            int records = 0;
            for (qsizetype record = from + 4 + XlsU16(sound, from + 2); record + 4 <= to && (import || ++records <= 6);
                 record += 4 + XlsU16(sound, record + 2))
                places.append(record);
            for (qsizetype byte = from + 1; byte < to; byte += import ? 11 : 37)
                places.append(byte);
            return places;
        };
        for (qsizetype placed = 0; placed < books[b].size(); ++placed) {
            const QString name = books[b][placed].name;
            if (name == returns.name)
                continue;
            for (qsizetype other = 0; other < books[b].size(); ++other) {
                const std::string inside = other == placed                           ? "inside its own records"
                                           : books[b][other].name == returns.name ? "inside the import sheet"
                                                                                  : "inside another sheet";
                QList<QPair<std::string, qsizetype>> places;
                if (other != placed)
                    places.append({"at the start of " + books[b][other].name.toStdString(), offsets[other]});
                for (const qsizetype place : placesIn(other))
                    places.append({inside + " at +" + std::to_string(place - qsizetype(offsets[other])), place});
                for (const auto& [where, place] : places) {
                    QByteArray stream = sound;
                    qToLittleEndian(quint32(place), stream.data() + placeAt[placed]);
                    for (const bool small : {false, true}) {
                        SCOPED_TRACE(name.toStdString() + " placed " + where + ", in the book of " + std::to_string(b)
                                     + (small ? ", in the mini stream" : ""));
                        WriteFileBytes(path, XlsCompoundFile(stream, small));
                        const SheetRead read = ReadWorkbookSheet(path, returns.name);
                        EXPECT_EQ(read.rows, soundRead.rows) << read.detail.toStdString();
                        if (HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

// A formula's result, an error value and TRUE or FALSE, which the .xls library reads as
// no value, as the number 1 and as 1 or 0, show as the sheet shows them: the number, the
// text, TRUE or FALSE, the error, in an Excel 95 workbook too. A formula whose text
// result is not in the record after it is refused naming its row, never read as an empty
// cell.
TEST_F(WorkbookTest, AnXlsFormulaShowsItsResultAndAnErrorItsText)
{
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray data;
        for (const int v : values)
            data += char(v);
        return data;
    };
    // Row 2: the number 8, the text "hi", TRUE, #DIV/0!, an empty text; then an error
    // value, #N/A, and the values TRUE and FALSE.
    const auto formula = [&](int column, std::initializer_list<int> result) {
        return BiffRecord{XlsRecord::Formula, bytes({1, 0, column, 0, 15, 0}) + bytes(result) + bytes({0, 0, 0, 0, 0, 0, 3, 0, 0x1E, 5, 0})};
    };
    const QList<BiffRecord> cells = {
        formula(0, {0, 0, 0, 0, 0, 0, 0x20, 0x40}),
        formula(1, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF}),
        {0x0207, bytes({2, 0, 0, 'h', 'i'})},
        formula(2, {1, 0, 1, 0, 0, 0, 0xFF, 0xFF}),
        formula(3, {2, 0, 0x07, 0, 0, 0, 0xFF, 0xFF}),
        formula(4, {3, 0, 0, 0, 0, 0, 0xFF, 0xFF}),
        {XlsRecord::BoolErr, bytes({1, 0, 5, 0, 15, 0, 0x2A, 1})},
        {XlsRecord::BoolErr, bytes({1, 0, 6, 0, 15, 0, 1, 0})},
        {XlsRecord::BoolErr, bytes({1, 0, 7, 0, 15, 0, 0, 0})},
    };
    const auto read = [&](const QList<BiffRecord>& records) {
        BiffBook book = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("x")}, {1, 8, XlsCell::Number, {}, 5}}}});
        QList<BiffRecord>& sheet = book.sheets[0];
        for (const BiffRecord& record : records)
            sheet.insert(sheet.size() - 2, record);
        WriteFileBytes(file("formulas.xls"), XlsCompoundFile(XlsStream(book)));
        return ReadWorkbookSheet(file("formulas.xls"), QStringLiteral("S"));
    };
    const SheetRead shown = read(cells);
    ASSERT_TRUE(shown.ok()) << shown.detail.toStdString();
    EXPECT_EQ(shown.rows, (QList<QStringList>{{"x"}, {"8", "hi", "TRUE", "#DIV/0!", "", "#N/A", "TRUE", "FALSE", "5"}}));

    QList<BiffRecord> withoutText = cells;
    withoutText.removeAt(2);
    const SheetRead refused = read(withoutText);
    EXPECT_EQ(refused.status, WorkbookStatus::Damaged);
    EXPECT_EQ(refused.detail, "The sheet S holds a formula or error in row 2 whose value cannot be read.");
    EXPECT_TRUE(refused.rows.isEmpty());
    // An Excel 95 workbook keeps a formula's text result as bytes of its code page, with
    // no flag of their width.
    BiffBook biff5 = XlsBiff5Book(QStringLiteral("S"), {{0, 0, XlsCell::Label, QStringLiteral("x")},
                                                        {1, 2, XlsCell::Label, QStringLiteral("y")}});
    QList<BiffRecord>& sheet = biff5.sheets[0];
    sheet.insert(sheet.size() - 1, formula(0, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF}));
    sheet.insert(sheet.size() - 1, {0x0207, bytes({3, 0, 0x80, 0xE9, 'Z'})});
    sheet.insert(sheet.size() - 1, formula(1, {0, 0, 0, 0, 0, 0, 0x20, 0x40}));
    WriteFileBytes(file("biff5.xls"), XlsCompoundFile(XlsStream(biff5)));
    const SheetRead fromBiff5 = ReadWorkbookSheet(file("biff5.xls"), QStringLiteral("S"));
    ASSERT_TRUE(fromBiff5.ok()) << fromBiff5.detail.toStdString();
    EXPECT_EQ(fromBiff5.rows, (QList<QStringList>{{"x"}, {QStringLiteral("\u20AC\u00E9Z"), "8", "y"}}));
}

// A formula's number shows as the same number shows in a cell of its format: a date, a
// date and time, a time, or digits as the format lays them out, by a built-in format or
// one of the workbook's own.
TEST_F(WorkbookTest, AnXlsFormulaNumberShowsAsANumberOfItsCellFormat)
{
    const auto put16 = [](QByteArray& out, quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    const auto number = [&](quint16 type, quint16 row, quint16 column, quint16 xf, double value) {
        QByteArray data;
        put16(data, row);
        put16(data, column);
        put16(data, xf);
        char bytes[8];
        qToLittleEndian(value, bytes);
        data.append(bytes, 8);
        if (type == XlsRecord::Formula)
            data += QByteArray::fromHex("0000000000000300") + QByteArray("\x1E\x05\x00", 3);
        return BiffRecord{type, data};
    };
    const auto format = [&](quint16 id, const QByteArray& code) {
        QByteArray data;
        put16(data, id);
        put16(data, quint16(code.size()));
        data.append('\0');
        return BiffRecord{0x041E, data + code};
    };
    const auto cellXf = [&](quint16 id) {
        QByteArray data;
        put16(data, 0);
        put16(data, id);
        put16(data, 0x0001);
        data.append(14, '\0');
        return BiffRecord{0x00E0, data};
    };
    BiffBook book = XlsBook({{QStringLiteral("S"), {{0, 0, XlsCell::Text, QStringLiteral("x")}, {2, 5, XlsCell::Number, {}, 5}}}});
    // After the book's seventeen formats (15 General, 16 m/d/yyyy): a date and time and
    // a number of the workbook's own, and the built-in time h:mm.
    const qsizetype afterFormats = 2 + 17;
    book.globals.insert(afterFormats, cellXf(20));
    book.globals.insert(afterFormats, cellXf(165));
    book.globals.insert(afterFormats, cellXf(164));
    book.globals.insert(2, format(165, "#,##0.00"));
    book.globals.insert(2, format(164, "yyyy-mm-dd h:mm"));
    QList<BiffRecord>& sheet = book.sheets[0];
    const double value = 42005.75;
    const quint16 xfs[] = {15, 16, 17, 18, 19};
    for (const quint16 type : {XlsRecord::Number, XlsRecord::Formula}) {
        for (quint16 c = 0; c < 5; ++c)
            sheet.insert(sheet.size() - 2, number(type, type == XlsRecord::Number ? 1 : 2, c, xfs[c], value));
    }
    for (const bool small : {false, true}) {
        WriteFileBytes(file("formats.xls"), XlsCompoundFile(XlsStream(book), small));
        const SheetRead read = ReadWorkbookSheet(file("formats.xls"), QStringLiteral("S"));
        ASSERT_TRUE(read.ok()) << read.detail.toStdString();
        const QStringList constants = {"42005.75", "1/1/2015", "2015-01-01 18:00:00", "42,005.75", "18:00"};
        EXPECT_EQ(read.rows, (QList<QStringList>{{"x"}, constants, constants + QStringList{"5"}}));
    }
}

// A workbook one or two of whose sheets were emptied: their records taken out of the
// stream, the places of the sheets after them moved up, so that the globals place each
// emptied sheet where the next sheet's records begin. The import sheet after them is
// whole and read whole, the workbook stream in sectors of its own or in the mini stream,
// its shared strings in one record or going on in CONTINUE records; an emptied import
// sheet is refused as damaged, never read from the records of the sheet after it; damage
// in the import sheet after an emptied one is named as the import sheet's.
TEST_F(WorkbookTest, AnXlsWhoseEmptiedSheetIsPlacedOnTheImportSheetReadsTheImportSheetWhole)
{
    const XlsSheet returns = XlsImportSheet(QStringLiteral("y151099MISC"));
    const XlsSheet notes = XlsNotesSheet(QStringLiteral("Notes"));
    const XlsSheet more = XlsNotesSheet(QStringLiteral("More"));
    const XlsSheet first{QStringLiteral("First"), {{0, 0, XlsCell::Text, QStringLiteral("F")}}};
    struct Book {
        QList<XlsSheet> sheets;
        QList<qsizetype> emptied;
    };
    const Book books[] = {
        {{notes, returns}, {0}},        {{first, notes, returns}, {1}}, {{notes, returns, more}, {0}},
        {{notes, more, returns}, {0, 1}}, {{notes, first, returns}, {0}}, {{more, notes, returns}, {1}},
    };
    const QString path = file("emptied.xls");
    for (const Book& b : books) {
        for (const qsizetype stringBytes : {qsizetype(8224), qsizetype(40)}) {
            const BiffBook book = XlsBook(b.sheets, stringBytes);
            WriteFileBytes(path, XlsCompoundFile(XlsStream(book)));
            const SheetRead sound = ReadWorkbookSheet(path, returns.name);
            ASSERT_TRUE(sound.ok()) << sound.detail.toStdString();
            ASSERT_EQ(sound.rows.size(), 20);
            const QByteArray stream = XlsStreamWithSheetsEmptied(book, b.emptied);
            for (const bool small : {false, true}) {
                QString names;
                for (const XlsSheet& sheet : b.sheets)
                    names += sheet.name + QLatin1Char(' ');
                SCOPED_TRACE(names.toStdString() + "emptied " + std::to_string(b.emptied.first()) + ", strings in "
                             + std::to_string(stringBytes) + "-byte records" + (small ? ", in the mini stream" : ""));
                WriteFileBytes(path, XlsCompoundFile(stream, small));
                const SheetRead read = ReadWorkbookSheet(path, returns.name);
                ASSERT_TRUE(read.ok()) << read.detail.toStdString();
                EXPECT_EQ(read.rows, sound.rows);
            }
        }
    }
    // The import sheet emptied, placed where the notes begin.
    const BiffBook book = XlsBook({returns, notes});
    for (const bool small : {false, true}) {
        WriteFileBytes(path, XlsCompoundFile(XlsStreamWithSheetsEmptied(book, {0}), small));
        const SheetRead read = ReadWorkbookSheet(path, returns.name);
        EXPECT_EQ(read.status, WorkbookStatus::Damaged);
        EXPECT_EQ(read.detail, "The sheet y151099MISC is damaged before its first row.");
        EXPECT_TRUE(read.rows.isEmpty());
    }
    // The import sheet after the emptied one damaged, its extent declared twice or its
    // third LABEL longer than its text: the damage is the import sheet's, the last sheet
    // the globals place there, never the emptied one's, which moves no records.
    const auto damaged = [&](quint16 type, const std::function<void(QList<BiffRecord>&, qsizetype)>& change) {
        BiffBook damagedBook = XlsBook({notes, returns});
        QList<BiffRecord>& records = damagedBook.sheets[1];
        for (qsizetype i = 0, met = 0; i < records.size(); ++i) {
            if (records[i].type == type && ++met == (type == XlsRecord::Label ? 3 : 1)) {
                change(records, i);
                break;
            }
        }
        return XlsStreamWithSheetsEmptied(damagedBook, {0});
    };
    const struct {
        const char* what;
        QByteArray stream;
        const char* refusal;
    } damages[] = {
        {"a second DIMENSION",
         damaged(XlsRecord::Dimension, [](QList<BiffRecord>& records, qsizetype i) { records.insert(i + 1, records[i]); }),
         "The sheet y151099MISC is damaged: it declares its extent twice, or after its cells."},
        {"a LABEL longer than its text",
         damaged(XlsRecord::Label, [](QList<BiffRecord>& records, qsizetype i) { records[i].data.append(QByteArray(16, 'x')); }),
         "The sheet y151099MISC is damaged after row 2."},
    };
    for (const auto& d : damages) {
        for (const bool small : {false, true}) {
            SCOPED_TRACE(std::string(d.what) + (small ? ", in the mini stream" : ""));
            WriteFileBytes(path, XlsCompoundFile(d.stream, small));
            const SheetRead read = ReadWorkbookSheet(path, returns.name);
            EXPECT_EQ(read.status, WorkbookStatus::Damaged);
            EXPECT_EQ(read.detail, d.refusal);
            EXPECT_TRUE(read.rows.isEmpty());
        }
    }
    // The import sheet emptied and placed where the notes begin, whose first LABEL is
    // longer than its text: the damage is the notes', the sheet whose records stand there.
    BiffBook damagedNotes = XlsBook({returns, notes});
    QList<BiffRecord>& noteRecords = damagedNotes.sheets[1];
    for (qsizetype i = 0; i < noteRecords.size(); ++i) {
        if (noteRecords[i].type == XlsRecord::Label) {
            noteRecords[i].data.append(QByteArray(16, 'x'));
            break;
        }
    }
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "in the mini stream" : "in sectors of its own");
        WriteFileBytes(path, XlsCompoundFile(XlsStreamWithSheetsEmptied(damagedNotes, {0}), small));
        const SheetRead read = ReadWorkbookSheet(path, returns.name);
        EXPECT_EQ(read.status, WorkbookStatus::Damaged);
        EXPECT_EQ(read.detail, "The sheet Notes is damaged before its first row.");
        EXPECT_TRUE(read.rows.isEmpty());
    }
}
