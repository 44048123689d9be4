#include <gtest/gtest.h>

#include <QFile>

#include <xlsxwriter.h>

#include "HealthImportFixture.h"
#include "ImportForm.h"
#include "ImportStatements.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"

namespace {

// A cell of a test workbook: text, a number shown through a format, or a boolean.
struct Cell {
    QString field;
    enum class Kind { Text, Number, Boolean } kind = Kind::Text;
    QString text;
    double number = 0;
    const char* format = nullptr;
};

Cell text(const char* field, const QString& value)
{
    return Cell{QString::fromLatin1(field), Cell::Kind::Text, value};
}
Cell number(const char* field, double value, const char* format)
{
    return Cell{QString::fromLatin1(field), Cell::Kind::Number, QString(), value, format};
}
Cell boolean(const char* field, bool value)
{
    return Cell{QString::fromLatin1(field), Cell::Kind::Boolean, QString(), value ? 1.0 : 0.0};
}

class HealthStaging : public HealthImportFixture {
protected:
    // The form's sheet: headings in row 1, filler in rows 2 to 9 (never read), the data
    // rows from row 10; `extra` cells go past the layout's last column.
    QString workbook(const QString& formCode, const QList<QList<Cell>>& data, const QList<QPair<int, QString>>& extra = {})
    {
        const QString file = inProgramFolder(formCode + QStringLiteral(".xlsx"));
        lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, QByteArray("y15" + formCode.toLatin1()).constData());
        const ImportForm& form = formOf(formCode);
        for (int c = 0; c < form.columns.size(); ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), form.columns[c].field.toUtf8().constData(), nullptr);
        for (int r = 1; r < 9; ++r)
            worksheet_write_string(sheet, lxw_row_t(r), 0, "filler", nullptr);
        for (int r = 0; r < data.size(); ++r) {
            const lxw_row_t row = lxw_row_t(9 + r);
            for (const Cell& cell : data[r]) {
                lxw_col_t column = 0;
                while (form.columns[column].field != cell.field)
                    ++column;
                lxw_format* format = nullptr;
                if (cell.format) {
                    format = workbook_add_format(book);
                    format_set_num_format(format, cell.format);
                }
                switch (cell.kind) {
                case Cell::Kind::Text:
                    worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), format);
                    break;
                case Cell::Kind::Number: worksheet_write_number(sheet, row, column, cell.number, format); break;
                case Cell::Kind::Boolean: worksheet_write_boolean(sheet, row, column, int(cell.number), format); break;
                }
            }
            for (const auto& [column, value] : extra)
                worksheet_write_string(sheet, row, lxw_col_t(column), value.toUtf8().constData(), nullptr);
        }
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return file;
    }
};

TEST_F(HealthStaging, The1095CSheetIsStagedByItsLayoutWithTheSixBlankRowsBelow)
{
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN");   // 40, as R_FNAME holds
    const QString path = workbook(
        QStringLiteral("1095C"),
        {{text("R_FNAME", QStringLiteral("  ") + longName), text("R_MNAME", QStringLiteral("l")),
          text("R_LNAME", QStringLiteral("O'Neil")), text("R_SSN", QStringLiteral(" 123-45-6789 ")),
          text("R_STATE", QStringLiteral("Colorado")), text("FULL_TIME", QStringLiteral("T")), number("MONTH_START", 1, nullptr),
          number("AMT_15_ALL", 1234.56, "#,##0.00"), number("AMT_15_JAN", 9999.99, nullptr),
          text("AMT_15_FEB", QStringLiteral("12'34")), text("PART3_COVERAGE", QStringLiteral("F")),
          text("PART3_17A", QStringLiteral("CHILD")), text("PART3_17C", QStringLiteral("12/31/1980")),
          text("PART3_22_DEC", QStringLiteral("X"))},
         {text("R_MNAME", QChar(0x00A0) + QStringLiteral("x")), text("R_SSN", QStringLiteral("987654321"))}},
        {{147, QStringLiteral("never staged")}});
    const ImportSheet sheet = ReadExcel1095C(path, 2);
    ASSERT_TRUE(sheet.read.ok());
    ImportRun run = runFor(1);
    Copy1095CToStaging(db, run, sheet.rows);

    EXPECT_EQ(count(QStringLiteral("y151095C")), 8);
    EXPECT_EQ(count(QStringLiteral("y151095C"), QStringLiteral("COMPFEDID = 1")), 8);
    EXPECT_EQ(count(QStringLiteral("y151095C"), QStringLiteral("R_SSN = '' AND R_FNAME = '' AND PART3_22_DEC = ''")), 6);
    const QList<QPair<const char*, QStringList>> expected = {
        {"R_FNAME", {longName, ""}},
        // An initial after a blank of any width is the initial, as a text file's is.
        {"R_MNAME", {"L", "X"}},
        {"R_LNAME", {"O\"Neil", ""}},
        {"R_SSN", {"123-45-6789", "987654321"}},
        {"R_STATE", {"Colorado", ""}},
        {"FULL_TIME", {"T", ""}},
        {"MONTH_START", {"1", ""}},
        // An amount is judged and staged whole, its thousands separators for the
        // clean-up's amount kind to read: no cent is lost.
        {"AMT_15_ALL", {"1,234.56", ""}},
        {"AMT_15_JAN", {"9999.99", ""}},
        {"AMT_15_FEB", {"12\"34", ""}},
        {"PART3_COVERAGE", {"F", ""}},
        {"PART3_17C", {"12/31/1980", ""}},
        {"PART3_22_DEC", {"X", ""}},
    };
    for (const auto& [field, values] : expected) {
        SCOPED_TRACE(field);
        EXPECT_EQ(staged(QStringLiteral("1095C"), QString::fromLatin1(field)).mid(0, 2), values);
    }
}

TEST_F(HealthStaging, The1095BSheetKeepsItsInitialTrimmedAndStagesNothingPastColumnDI)
{
    const QString path = workbook(QStringLiteral("1095B"),
                                  {{text("R_MNAME", QStringLiteral("l")), text("R_SSN", QStringLiteral("123.45.6789")),
                                    text("EMPLOYERNAME", QString(100, QLatin1Char('E'))), text("PART4_23D", QStringLiteral("T")),
                                    text("PART4_28_DEC", QStringLiteral("t"))},
                                   {text("R_MNAME", QStringLiteral(" x")), text("R_DOB", QStringLiteral("1/2/1980"))}},
                                  {{113, QStringLiteral("DJ")}, {119, QStringLiteral("DP")}});
    const ImportSheet sheet = ReadExcel1095B(path, 2);
    ASSERT_TRUE(sheet.read.ok());
    ImportRun run = runFor(1);
    Copy1095BToStaging(db, run, sheet.rows);

    EXPECT_EQ(count(QStringLiteral("y151095B")), 8);
    // The initial is the cell's text without its blanks, never its first character alone.
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("R_MNAME")).mid(0, 2), (QStringList{"L", "X"}));
    // The employer's name is held to the width of its staging and return columns.
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("EMPLOYERNAME")).first(), QString(100, QLatin1Char('E')));
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("PART4_23D")).first(), QStringLiteral("T"));
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("PART4_28_DEC")).first(), QStringLiteral("t"));
    EXPECT_EQ(staged(QStringLiteral("1095B"), QStringLiteral("R_DOB")).at(1), QStringLiteral("1/2/1980"));
    // The issuer block and SHOP_ID are staged empty, never null.
    EXPECT_EQ(count(QStringLiteral("y151095B"), QStringLiteral("P_NAME = '' AND SHOP_ID = '' AND P_PHONE = ''")), 8);
    EXPECT_EQ(count(QStringLiteral("y151095B"), QStringLiteral("EMPLOYER_POSTAL LIKE 'D%'")), 0);
}

// A cell is staged only where it fits its field, never cut: a name longer than its
// column and a middle name written out in full name their sheet row, the value and the
// field, and the row is not imported; a boolean TRUE in a one-character mark ticks it. The
// recipient's state and postal code hold a foreign address's province and postal code as
// well: such a row is imported as the sheet gives it.
TEST_F(HealthStaging, ACellLongerThanItsFieldNamesItsRowAndAForeignAddressIsImported)
{
    for (const QString& formCode : {QStringLiteral("1095B"), QStringLiteral("1095C")}) {
        SCOPED_TRACE(formCode.toStdString());
        exec("DELETE FROM TempPayeeErr");
        const bool b = formCode == QLatin1String("1095B");
        const char* mark = b ? "PART4_23D" : "PART3_17D";
        const auto person = [&](const char* tin, const char* last, QList<Cell> more = {}) {
            QList<Cell> cells{text("R_SSN", QString::fromLatin1(tin)), text("R_FNAME", QStringLiteral("ANN")),
                              text("R_LNAME", QString::fromLatin1(last)), text("R_ADDR", QStringLiteral("1 MAIN ST")),
                              text("R_CITY", QStringLiteral("DENVER")), text("R_STATE", QStringLiteral("CO")),
                              text("R_POSTALCODE", QStringLiteral("80202"))};
            cells << (b ? QList<Cell>{text("POLICY_ORIGIN", QStringLiteral("B"))}
                        : QList<Cell>{text("CODE_14_ALL", QStringLiteral("1A")), text("CODE_16_ALL", QStringLiteral("2C"))});
            for (const Cell& cell : more) {
                cells.erase(std::remove_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.field == cell.field; }),
                            cells.end());
                cells.append(cell);
            }
            return cells;
        };
        const QString longName(41, QLatin1Char('N'));
        const QString path = workbook(
            formCode, {person("234-56-7890", "ABROAD",
                              {text("R_CITY", QStringLiteral("TORONTO")), text("R_STATE", QStringLiteral("ONTARIO")),
                               text("R_POSTALCODE", QStringLiteral("CANADA M5V 2T6"))}),
                       person("345-67-8901", "LONG", {text("R_FNAME", longName)}),
                       person("456-78-9012", "MIDDLE", {text("R_MNAME", QStringLiteral("Lee"))}),
                       person("567-89-0123", "TICKED", {boolean(mark, true)})});
        ImportSheet sheet = b ? ReadExcel1095B(path, 4) : ReadExcel1095C(path, 4);
        ASSERT_TRUE(sheet.read.ok());
        ImportRun run = runFor(1);
        run.formCode = formCode;
        const ImportOutcome outcome = RunImport(db, run, formOf(formCode), sheet, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        // A ticked box of the sheet is read whole, TRUE, and its row imported.
        // (What a mark of a covered line without its individual keeps is the clean-up's.)
        EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN, R_CITY, R_STATE, R_POSTALCODE FROM [") + formCode
                       + QStringLiteral("] ORDER BY R_SSN")),
                  (QList<QVariantList>{{"234-56-7890", "TORONTO", "ONTARIO", "CANADA M5V 2T6"},
                                       {"567-89-0123", "DENVER", "CO", "80202"}}));
        EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
                  (QList<QVariantList>{
                      {"LONG", QStringLiteral("Row 11: '%1…' does not fit R_FNAME (40 characters)").arg(longName.left(27))},
                      {"MIDDLE", "Row 12: 'LEE' does not fit R_MNAME (1 character)"}}));
        EXPECT_EQ(run.errors, 2);
        EXPECT_EQ(run.total, 2);
    }
}

// A spreadsheet keeps a ticked box as the boolean TRUE and shows it so: in the 1095-C's
// one-character full-time box TRUE and FALSE are the letters they stand for, and the
// return is imported; a longer word is still no letter, and names its row.
TEST_F(HealthStaging, ABooleanInTheFullTimeBoxIsItsLetterAndTheReturnIsImported)
{
    const auto employeeRow = [&](const char* tin, const char* last, const Cell& fullTime) {
        return QList<Cell>{text("R_SSN", QString::fromLatin1(tin)), text("R_FNAME", QStringLiteral("ANN")),
                           text("R_LNAME", QString::fromLatin1(last)), text("R_ADDR", QStringLiteral("1 MAIN ST")),
                           text("R_CITY", QStringLiteral("DENVER")), text("R_STATE", QStringLiteral("CO")),
                           text("R_POSTALCODE", QStringLiteral("80202")), text("CODE_14_ALL", QStringLiteral("1A")),
                           text("CODE_16_ALL", QStringLiteral("2C")), boolean("PART3_COVERAGE", false), fullTime};
    };
    const QString path = workbook(QStringLiteral("1095C"),
                                  {employeeRow("234-56-7890", "TICKED", boolean("FULL_TIME", true)),
                                   employeeRow("345-67-8901", "UNTICKED", boolean("FULL_TIME", false)),
                                   employeeRow("456-78-9012", "TYPED", text("FULL_TIME", QStringLiteral(" true "))),
                                   employeeRow("567-89-0123", "WORD", text("FULL_TIME", QStringLiteral("TRULY")))});
    const ImportSheet sheet = ReadExcel1095C(path, 4);
    ASSERT_TRUE(sheet.read.ok());
    ImportRun run = runFor(1);
    run.formCode = QStringLiteral("1095C");
    const ImportOutcome outcome = RunImport(db, run, Import1095CForm(), sheet, prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(rows("SELECT R_LNAME, FULL_TIME, PART3_COVERAGE FROM [1095C] ORDER BY R_SSN"),
              (QList<QVariantList>{{"TICKED", "T", ""}, {"UNTICKED", "F", ""}, {"TYPED", "T", ""}}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{{"WORD", "Row 13: 'TRULY' does not fit FULL_TIME (1 character)"}}));
    EXPECT_EQ(run.total, 3);
    EXPECT_EQ(run.errors, 1);
}

// A sheet row that holds a NUL, which the database cannot take, or another control
// character in a name, leaves alone with an error row of the form that names its sheet
// row and the character; the other rows are imported.
TEST_F(HealthStaging, ASheetRowWithAControlCharacterLeavesAloneWithAnErrorRowNamingItsSheetRow)
{
    const QString nul(QChar(0));
    const QString escape(QChar(0x1B));
    for (const QString& formCode : {QStringLiteral("1095C"), QStringLiteral("1095B")}) {
        SCOPED_TRACE(formCode.toStdString());
        exec("DELETE FROM TempPayeeErr");
        const bool c = formCode == QLatin1String("1095C");
        ImportSheet sheet;
        sheet.rows = {c ? employee("234567890", "ANN", "LEE") : insured("234567890", "ANN", "LEE"),
                      c ? employee("345678901", "BO", "D" + nul + "AY") : insured("345678901", "BO", "D" + nul + "AY"),
                      c ? employee("456789012", "CY", "FO" + escape + "X") : insured("456789012", "CY", "FO" + escape + "X")};
        sheet.sheetRows = {10, 12, 13};
        ImportRun run = runFor(1);
        run.formCode = formCode;
        const ImportOutcome outcome = RunImport(db, run, formOf(formCode), sheet, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT R_SSN FROM [") + formCode + QStringLiteral("]")), (QList<QVariantList>{{"234-56-7890"}}));
        EXPECT_EQ(rows("SELECT SSN, LastName, NOTES, FILETYPE FROM TempPayeeErr ORDER BY rowid"),
                  (QList<QVariantList>{{"345678901", "DAY", "Row 12 holds a control character (NUL) and was not imported",
                                        c ? "1095-C" : "1095-B"},
                                       {"456789012", "FOX", "Row 13 holds a control character (U+001B) and was not imported",
                                        c ? "1095-C" : "1095-B"}}));
        EXPECT_EQ(run.errors, 2);
        EXPECT_EQ(run.total, 1);
    }
}

} // namespace

namespace {

// The 1095 copy-to-staging steps take no list of rows taken out: a name that holds a
// control character stops the step, naming its row, and is never staged.
TEST_F(HealthStaging, ACopyToStagingStopsAtANameThatHoldsAControlCharacter)
{
    const struct {
        const char* formCode;
        void (*copy)(DBObj&, ImportRun&, const QList<QStringList>&);
        QList<QStringList> rows;
    } cases[] = {
        {"1095B", Copy1095BToStaging,
         {insured("123-45-6789", "ANN", "DOE"), insured("123-45-6780", "B\x7f" "OB", "DOE")}},
        {"1095C", Copy1095CToStaging,
         {employee("123-45-6789", "ANN", "DOE"), employee("123-45-6780", "BOB", "DO\tE")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formCode);
        const QString staging = formOf(QString::fromLatin1(c.formCode)).stagingTable();
        ImportRun run = runFor(1);
        try {
            c.copy(db, run, c.rows);
            ADD_FAILURE() << "the row with a control character was staged";
        } catch (const ImportFailure& failure) {
            EXPECT_TRUE(failure.step().startsWith(QStringLiteral("Row 2 holds a control character (U+00")))
                << failure.step().toStdString();
        }
        EXPECT_EQ(count(staging, QStringLiteral("R_FNAME LIKE '%' || char(127) || '%' OR R_LNAME LIKE '%' || char(9) || '%'")),
                  0);
    }
}

} // namespace
