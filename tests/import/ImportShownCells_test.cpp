#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportForms.h"
#include "ImportRecipientList.h"
#include "Import1099MISC.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"
#include "modAppend1095C.h"
#include "modAppend1099S.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A cell as a spreadsheet keeps it, and the text it shows, which is what the spreadsheet
// writes into its CSV.
struct ShownCell {
    TypedCell cell;
    QString shown;
};

ShownCell number(double value, const QByteArray& format, const char* shown)
{
    return {TypedCell::Number(value, format), QString::fromLatin1(shown)};
}

ShownCell text(const QString& value)
{
    return {TypedCell::Text(value), value};
}

const QByteArray kCurrency = "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)";   // built in, id 7

// What a return's field holds after the import, or, for a row taken out, its error row.
struct Expected {
    QString field;
    QString stored;
};

} // namespace

class ImportShownCellsTest : public ImportFixture {
protected:
    enum class Shape { Xlsx, Xls, Csv };

    // The rows of the form (by field) imported for payer 1 from the one sheet saved in that
    // shape: an .xlsx, an .xls, or the CSV the spreadsheet saves of it (the texts it shows,
    // a text that holds a comma in quotes).
    ImportRun importAs(Shape shape, const ImportForm& form, const QList<QMap<QString, ShownCell>>& records,
                       WorkbookDates dates = WorkbookDates::From1900)
    {
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
        if (shape == Shape::Csv) {
            QList<QMap<QString, QString>> shown;
            for (const QMap<QString, ShownCell>& record : records) {
                QMap<QString, QString> texts;
                for (auto it = record.cbegin(); it != record.cend(); ++it)
                    texts.insert(it.key(), it.value().shown);
                shown.append(texts);
            }
            TextImportOptions options{",", "\"", false};
            SetTextImportLayout(options, form);
            const QString file = spreadsheetText(textFileColumns(form), shown, ",", true, false);
            ImportRun run = runOf(form, 1);
            const ImportOutcome outcome = RunTextImport(db, run, form, ReadTextImportFileRecords(file, options), prefixes);
            EXPECT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            return run;
        }
        QList<QList<TypedCell>> cells;
        for (const QMap<QString, ShownCell>& record : records) {
            QList<TypedCell> row;
            for (const ImportColumn& column : form.columns)
                row.append(record.value(column.field, text(QString())).cell);
            cells.append(row);
        }
        const QString path = m_dir.filePath(form.formCode + (shape == Shape::Xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx")));
        WriteTypedSheetFile(path, form.worksheet, cells, form.firstDataRow, dates);
        const ImportSheet sheet = ReadImportSheet(form, path, records.size());
        EXPECT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        return importForm(form, sheet.rows);
    }

    // A record of the form that imports whole, for the recipient `last`, with these cells:
    // a date in each of its dates, which some amounts ask for (a health return's dates are
    // its covered individuals' births, which ask for their names).
    static QMap<QString, ShownCell> soundRecord(const ImportForm& form, const QString& tin, const QString& last,
                                                const QMap<QString, ShownCell>& cells)
    {
        QMap<QString, ShownCell> record;
        for (const QString& date : form.dateFields) {
            if (!form.ownSave)
                record.insert(date, text(QStringLiteral("01/05/2015")));
        }
        const QMap<QString, QString> sound = soundCells(form, tin, last);
        for (auto it = sound.cbegin(); it != sound.cend(); ++it)
            record.insert(it.key(), text(it.value()));
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            record.insert(it.key(), it.value());
        return record;
    }

    // The value payer 1's return of the recipient `last` keeps for a staged field; a ZIP,
    // which the return keeps in its city line, as the recipient keeps it.
    QList<QVariantList> storedOf(const ImportForm& form, const QString& field, const QString& last)
    {
        if (field == QLatin1String("ZIP"))
            return rows("SELECT Zip FROM PERSON WHERE COMPANYID = 1 AND LName = ?", {last});
        QString column;
        QString lastColumn;
        for (const ReturnColumn& each : form.returnColumns) {
            if (each.field == field)
                column = each.column;
            if (each.field == form.staged.lastName)
                lastColumn = each.column;
        }
        EXPECT_FALSE(column.isEmpty()) << field.toStdString();
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND %3 = ?").arg(column, form.returnTable(), lastColumn),
                    {last});
    }

    // The form's last amount, which no check of another box reads.
    static QString uncheckedAmount(const ImportForm& form)
    {
        const QMap<QString, QString> sound = soundCells(form, QString(), QString());
        QString amount;
        for (const ImportColumn& column : form.columns) {
            if (form.amountFields.contains(column.field) && !sound.contains(column.field))
                amount = column.field;
        }
        return amount;
    }

    QStringList notes()
    {
        QStringList found;
        for (const QVariantList& row : rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            found.append(row[0].toString());
        return found;
    }

    static const char* nameOf(Shape shape)
    {
        return shape == Shape::Xlsx ? "xlsx" : shape == Shape::Xls ? "xls" : "CSV";
    }

    QTemporaryDir m_dir;
};

// One sheet of 1099-MISC returns whose cells a spreadsheet formats, saved as .xlsx, as .xls
// and as the CSV it writes, gives one result on each: an SSN and a ZIP typed as numbers
// in digit patterns keep their dashes and leading zero; a currency amount, its negative in
// parentheses, grouping commas and fixed decimals that round (1234.56 shown "1,235") are
// the amounts the sheet shows, as are the same typed as text cells ("1,234.56",
// "$1,234.50"); a percent in an account number is its text, and a percent in an amount
// box or a comma out of its place ("12,34", "1,2,3") is no amount on every shape.
TEST_F(ImportShownCellsTest, OneFormattedSheetGivesOneResultAsXlsxXlsAndCsv)
{
    const ImportForm& form = Import1099MISCForm();
    const auto record = [](const QString& last, QMap<QString, ShownCell> cells) {
        cells.insert(QStringLiteral("FIRSTNAME"), text("ANN"));
        cells.insert(QStringLiteral("LASTNAME"), text(last));
        cells.insert(QStringLiteral("ADDR_LN1"), text("12 MAIN ST"));
        cells.insert(QStringLiteral("CITY"), text("DENVER"));
        cells.insert(QStringLiteral("STATE"), text("CO"));
        return cells;
    };
    const QList<QMap<QString, ShownCell>> records = {
        record("PATTERNS", {{"TIN", number(410121142, "000-00-0000", "410-12-1142")},
                            {"ZIP", number(8020, "00000", "08020")},
                            {"BOX1", number(1234.5, kCurrency, "$1,234.50 ")},
                            {"BOX2", number(1234567, "#,##0", "1,234,567")},
                            {"BOX3", number(1234.56, "#,##0", "1,235")},
                            {"BOX6", number(-12.5, "$#,##0.00", "-$12.50")},
                            {"ACCOUNT_NO", number(0.05, "0%", "5%")}}),
        record("GROUPS", {{"TIN", text("410-12-1143")},
                          {"ZIP", number(802021234, "00000-0000", "80202-1234")},
                          {"BOX1", number(-1234.5, kCurrency, "($1,234.50)")},
                          {"BOX2", number(1234567.891, "#,##0.00", "1,234,567.89")},
                          {"BOX3", number(2.5, "0", "3")},
                          {"BOX6", text("1,234.56")},
                          {"BOX7", text("$1,234.50")},
                          {"ACCOUNT_NO", number(123456789012.0, {}, "123456789012")}}),
        record("PERCENT", {{"TIN", text("410-12-1144")}, {"ZIP", text("80202")}, {"BOX1", number(0.05, "0%", "5%")}}),
        record("COMMA", {{"TIN", text("410-12-1145")}, {"ZIP", text("80202")}, {"BOX1", text("12,34")}}),
        record("COMMAS", {{"TIN", text("410-12-1146")}, {"ZIP", text("80202")}, {"BOX1", text("1,2,3")}}),
    };
    const QMap<QString, QList<Expected>> expected = {
        {"PATTERNS",
         {{"TIN", "410-12-1142"}, {"ZIP", "08020"}, {"BOX1", "1234.50"}, {"BOX2", "1234567.00"}, {"BOX3", "1235.00"},
          {"BOX6", "-12.50"}, {"ACCOUNT_NO", "5%"}}},
        {"GROUPS",
         {{"ZIP", "80202-1234"}, {"BOX1", "-1234.50"}, {"BOX2", "1234567.89"}, {"BOX3", "3.00"}, {"BOX6", "1234.56"},
          {"BOX7", "1234.50"}, {"ACCOUNT_NO", "123456789012"}}},
    };
    for (const Shape shape : {Shape::Xlsx, Shape::Xls, Shape::Csv}) {
        SCOPED_TRACE(nameOf(shape));
        const ImportRun run = importAs(shape, form, records);
        EXPECT_EQ(run.total, 2);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            for (const Expected& e : it.value())
                EXPECT_EQ(storedOf(form, e.field, it.key()), (QList<QVariantList>{{e.stored}}))
                    << it.key().toStdString() << " " << e.field.toStdString();
        }
        QStringList refused;
        for (const char* last : {"PERCENT", "COMMA", "COMMAS"}) {
            EXPECT_TRUE(storedOf(form, QStringLiteral("BOX1"), QString::fromLatin1(last)).isEmpty()) << last;
            const QString typed = records[refused.size() + 2].value(QStringLiteral("BOX1")).shown;
            // A text file names the line its value does not fit, a sheet's clean-up the amount.
            refused.append(shape == Shape::Csv ? QStringLiteral("Line %1: '%2' does not fit BOX1 (an amount)").arg(refused.size() + 3).arg(typed)
                                               : QStringLiteral("The amount in BOX1 is not a number"));
        }
        EXPECT_EQ(notes(), refused);
    }
}

// On every form, an amount a sheet shows with a currency sign and grouping commas, as a
// currency cell or typed so as text, and an amount whose format shows fewer decimals than
// it holds, are the amounts the sheet shows, from an .xlsx, an .xls and the CSV alike.
TEST_F(ImportShownCellsTest, EveryFormTakesAnAmountAsTheSheetShowsItOnEveryShape)
{
    int forms = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->ownSave || form->amountFields.isEmpty())
            continue;
        ++forms;
        const QString field = form->amountFields.first();
        const QList<QPair<ShownCell, QString>> amounts = {
            {number(1234.5, kCurrency, "$1,234.50 "), "1234.50"},
            {text("$12,345.67"), "12345.67"},
            {number(1234.56, "#,##0", "1,235"), "1235.00"},
        };
        QList<QMap<QString, ShownCell>> records;
        for (qsizetype i = 0; i < amounts.size(); ++i)
            records.append(soundRecord(*form, QStringLiteral("410-12-%1").arg(2001 + i), QStringLiteral("AMOUNT%1").arg(i),
                                       {{field, amounts[i].first}}));
        for (const Shape shape : {Shape::Xlsx, Shape::Xls, Shape::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + field.toStdString() + " " + nameOf(shape));
            const ImportRun run = importAs(shape, *form, records);
            EXPECT_EQ(notes(), QStringList());
            EXPECT_EQ(run.total, amounts.size());
            for (qsizetype i = 0; i < amounts.size(); ++i)
                EXPECT_EQ(storedOf(*form, field, QStringLiteral("AMOUNT%1").arg(i)), (QList<QVariantList>{{amounts[i].second}}))
                    << amounts[i].first.shown.toStdString();
        }
    }
    EXPECT_GT(forms, 20);
}

// A zero an Accounting format draws as a dash (the currency button's, the comma button's)
// is zero from the CSV a spreadsheet saves of the sheet as from the sheet itself, on every
// form and on the 1095-C's line 15: the dash as spreadsheets write it, after a currency
// sign or not, with a blank between them or not; so is a dash typed as a text cell.
TEST_F(ImportShownCellsTest, AnAccountingZeroIsZeroFromTheCsvAsFromTheSheet)
{
    const QList<ShownCell> zeros = {
        {TypedCell::BuiltIn(0, 41), QStringLiteral(" - ")},    {TypedCell::BuiltIn(0, 42), QStringLiteral(" $- ")},   {TypedCell::BuiltIn(0, 43), QStringLiteral(" -   ")},
        {TypedCell::BuiltIn(0, 44), QStringLiteral(" $-   ")}, {TypedCell::BuiltIn(0, 44), QStringLiteral(" $ -   ")},
        text(QStringLiteral("-")),                             text(QStringLiteral("$ -")),
    };
    int forms = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->ownSave || form->amountFields.isEmpty())
            continue;
        ++forms;
        const QString amount = uncheckedAmount(*form);
        QList<QMap<QString, ShownCell>> records;
        for (qsizetype i = 0; i < zeros.size(); ++i)
            records.append(soundRecord(*form, QStringLiteral("410-12-%1").arg(3301 + i), QStringLiteral("ZERO%1").arg(i),
                                       {{amount, zeros[i]}}));
        for (const Shape shape : {Shape::Xlsx, Shape::Xls, Shape::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + amount.toStdString() + " " + nameOf(shape));
            const ImportRun run = importAs(shape, *form, records);
            EXPECT_EQ(notes(), QStringList());
            EXPECT_EQ(run.total, zeros.size());
            for (qsizetype i = 0; i < zeros.size(); ++i)
                EXPECT_EQ(storedOf(*form, amount, QStringLiteral("ZERO%1").arg(i)), (QList<QVariantList>{{"0.00"}}))
                    << zeros[i].shown.toStdString();
        }
    }
    EXPECT_GT(forms, 20);

    const ImportForm& form = Import1095CForm();
    QList<QMap<QString, ShownCell>> records;
    for (qsizetype i = 0; i < zeros.size(); ++i)
        records.append(soundRecord(form, QStringLiteral("410-12-%1").arg(3401 + i), QStringLiteral("LINE%1").arg(i),
                                   {{"CODE_14_ALL", text("1B")}, {"AMT_15_ALL", zeros[i]}}));
    for (const Shape shape : {Shape::Xlsx, Shape::Xls, Shape::Csv}) {
        SCOPED_TRACE(std::string("1095C ") + nameOf(shape));
        const ImportRun run = importAs(shape, form, records);
        EXPECT_EQ(notes(), QStringList());
        EXPECT_EQ(run.total, zeros.size());
        for (qsizetype i = 0; i < zeros.size(); ++i)
            EXPECT_EQ(rows("SELECT AMT_15_ALL FROM [1095C] WHERE COMPFEDID = 1 AND R_LNAME = ?", {QStringLiteral("LINE%1").arg(i)}),
                      (QList<QVariantList>{{".00"}}))
                << zeros[i].shown.toStdString();
    }
}

// On every form's sheet stage, the frame's forms' and the 1095-C's alike, an amount or a
// whole number typed as a text with a comma out of a thousands separator's place ("12,34",
// "0,50", "1.234,56") is no number: its row is named, from an .xlsx, an .xls and the CSV
// alike, and never stored as 1234, 50 or 1.23. An amount with its separators in their
// places is imported.
TEST_F(ImportShownCellsTest, EveryAmountCellOfEverySheetStageNamesACommaOutOfItsPlace)
{
    const QStringList misplaced = {QStringLiteral("12,34"), QStringLiteral("0,50"), QStringLiteral("1.234,56")};
    int cells = 0;
    for (const ImportForm* form : ImportForms()) {
        QStringList numbers;
        for (const ImportColumn& column : form->columns) {
            if (form->amountFields.contains(column.field) || form->wholeNumberFields.contains(column.field))
                numbers.append(column.field);
        }
        if (numbers.isEmpty())
            continue;
        QList<QMap<QString, ShownCell>> records{
            soundRecord(*form, QStringLiteral("410-12-1000"), QStringLiteral("SOUND"), {{numbers.first(), text("1,234.56")}})};
        QStringList tins;
        QStringList typed;
        for (const QString& field : numbers) {
            for (const QString& value : misplaced) {
                const QString tin = QStringLiteral("410-12-%1").arg(1001 + tins.size());
                records.append(soundRecord(*form, tin, QStringLiteral("CASE%1").arg(tins.size()), {{field, text(value)}}));
                tins.append(tin);
                typed.append(field + QLatin1Char(' ') + value);
            }
        }
        cells += int(numbers.size());
        for (const Shape shape : {Shape::Xlsx, Shape::Xls, Shape::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + nameOf(shape));
            const ImportRun run = importAs(shape, *form, records);
            EXPECT_EQ(run.total, 1) << notes().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(count("PERSON", "COMPANYID = 1 AND SSN = '410-12-1000'"), 1);
            for (qsizetype i = 0; i < tins.size(); ++i) {
                EXPECT_EQ(count("PERSON", QStringLiteral("COMPANYID = 1 AND SSN = '%1'").arg(tins[i])), 0) << typed[i].toStdString();
                EXPECT_FALSE(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 AND SSN = ?", {tins[i]}).isEmpty())
                    << typed[i].toStdString();
            }
        }
    }
    EXPECT_GT(cells, 200);
}

// On every form, from an .xlsx and an .xls alike, an amount or an account number shows as
// its cell's format shows it whatever locale or colour tag stands in the format: a
// negative under "[$-409]@" (a column of typed numbers given the Text format) keeps its
// minus sign, a 12-digit account number under "[$-409]General" its digits; a zero an
// Accounting format draws as a dash (41 to 44, the "$" button's) is the amount zero, as it
// is from the CSV, where a General zero is the "0" a form's clean-up empties; a condition
// chooses the section ("[=0]"-";0.00" shows 5 as 5.00 and an account number under
// "[=0]"-";General" keeps its digits), commas after the decimals scale by a thousand; a
// fraction is the fraction the sheet shows, which no amount box takes; and a workbook
// counting its dates from 1904 gives each date its own day.
TEST_F(ImportShownCellsTest, EveryFormReadsTaggedConditionalAndScaledFormatsAccountingZerosFractionsAnd1904DatesAsTheSheetShowsThem)
{
    int forms = 0;
    int dated = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->ownSave || form->amountFields.isEmpty())
            continue;
        ++forms;
        const QString amount = uncheckedAmount(*form);
        bool withAccount = false;
        for (const ImportColumn& column : form->columns)
            withAccount = withAccount || column.field == form->staged.accountNo;
        struct Case {
            QString last;
            QString field;
            TypedCell cell;
            QString stored;   // empty with `named`: the row is taken out, its amount no number
            bool named = false;
        };
        const QString zero = form->zeroAmountsStay ? QStringLiteral("0.00") : QString(QLatin1String(""));
        QList<Case> cases = {
            {"TEXTFORMAT", amount, TypedCell::Number(-5, "[$-409]@"), "-5.00"},
            {"RED", amount, TypedCell::Number(-1234.5, "[Red]#,##0.00"), "-1234.50"},
            {"GENERALZERO", amount, TypedCell::Number(0), zero},
            {"ZERO41", amount, TypedCell::BuiltIn(0, 41), "0.00"},
            {"ZERO42", amount, TypedCell::BuiltIn(0, 42), "0.00"},
            {"ZERO43", amount, TypedCell::BuiltIn(0, 43), "0.00"},
            {"ZERO44", amount, TypedCell::BuiltIn(0, 44), "0.00"},
            {"FRACTION", amount, TypedCell::Number(0.5, "# ?/?"), {}, true},
            // A condition chooses the section; commas after the decimals scale.
            {"CONDITION", amount, TypedCell::Number(5, "[=0]\"-\";0.00"), "5.00"},
            {"CONDITIONZERO", amount, TypedCell::Number(0, "[=0]\"-\";0.00"), "0.00"},
            {"SCALED", amount, TypedCell::Number(1234567.891, "#,##0.00,"), "1234.57"},
            // A negative whose section draws no sign, told by its colour alone, is still
            // negative; one whose section draws parentheses reads through them.
            {"REDONLY", amount, TypedCell::Number(-5, "0.00;[Red]0.00"), "-5.00"},
            {"DOLLARONLY", amount, TypedCell::Number(-1234.5, "\"$\"#,##0.00;[Red]\"$\"#,##0.00"), "-1234.50"},
            {"PARENTHESES", amount, TypedCell::BuiltIn(-1234.5, 8), "-1234.50"},
        };
        if (withAccount) {
            cases.append({"GENERAL", form->staged.accountNo, TypedCell::Number(123456789012.0, "[$-409]General"), "123456789012"});
            cases.append({"CONDITIONTEXT", form->staged.accountNo, TypedCell::Number(12345, "[=0]\"-\";General"), "12345"});
            cases.append({"FRACTIONTEXT", form->staged.accountNo, TypedCell::Number(1.25, "# ?/?"), "1 1/4"});
        }
        QList<QMap<QString, ShownCell>> records;
        for (qsizetype i = 0; i < cases.size(); ++i)
            records.append(soundRecord(*form, QStringLiteral("410-12-%1").arg(3001 + i), cases[i].last,
                                       {{cases[i].field, {cases[i].cell, QString()}}}));
        for (const Shape shape : {Shape::Xlsx, Shape::Xls}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + amount.toStdString() + " " + nameOf(shape));
            const ImportRun run = importAs(shape, *form, records);
            EXPECT_EQ(notes(), QStringList{QStringLiteral("The amount in ") + amount + QStringLiteral(" is not a number")});
            EXPECT_EQ(run.total, cases.size() - 1);
            for (const Case& c : cases) {
                if (c.named)
                    EXPECT_TRUE(storedOf(*form, c.field, c.last).isEmpty()) << c.last.toStdString();
                else
                    EXPECT_EQ(storedOf(*form, c.field, c.last), (QList<QVariantList>{{c.stored}})) << c.last.toStdString();
            }
        }

        // Each date of a workbook of 1904 dates is stored as the same date typed as a text.
        QStringList dates;
        for (const QString& date : form->dateFields) {
            for (const ReturnColumn& column : form->returnColumns)
                if (column.field == date && !dates.contains(date))
                    dates.append(date);
        }
        if (dates.isEmpty())
            continue;
        ++dated;
        const QMap<QString, ShownCell> typed = soundRecord(*form, QStringLiteral("410-12-3100"), QStringLiteral("DATES"), {});
        importAs(Shape::Xlsx, *form, {typed});
        QMap<QString, QList<QVariantList>> asTyped;
        for (const QString& date : dates)
            asTyped.insert(date, storedOf(*form, date, QStringLiteral("DATES")));
        QMap<QString, ShownCell> cells = typed;
        for (const QString& date : dates)
            cells.insert(date, {TypedCell::Date(QDate(2015, 1, 5), "m/d/yyyy"), QString()});
        for (const Shape shape : {Shape::Xlsx, Shape::Xls}) {
            SCOPED_TRACE(form->formCode.toStdString() + " 1904 dates " + nameOf(shape));
            const ImportRun run = importAs(shape, *form, {cells}, WorkbookDates::From1904);
            EXPECT_EQ(notes(), QStringList());
            EXPECT_EQ(run.total, 1);
            for (const QString& date : dates)
                EXPECT_EQ(storedOf(*form, date, QStringLiteral("DATES")), asTyped.value(date)) << date.toStdString();
        }
    }
    EXPECT_GT(forms, 20);
    EXPECT_GT(dated, 8);

    // The 1095-C's line 15 amount, where its line 14 code asks for one.
    const ImportForm& form = Import1095CForm();
    const QList<QPair<TypedCell, QString>> amounts = {
        {TypedCell::Number(5, "[$-409]@"), "5.00"},     {TypedCell::Number(1234.5, "[Red]#,##0.00"), "1234.50"},
        {TypedCell::BuiltIn(0, 41), ".00"},             {TypedCell::BuiltIn(0, 42), ".00"},
        {TypedCell::BuiltIn(0, 43), ".00"},             {TypedCell::BuiltIn(0, 44), ".00"},
        {TypedCell::Number(5, "[=0]\"-\";0.00"), "5.00"},
        {TypedCell::Number(0.5, "# ?/?"), QString()},
    };
    QList<QMap<QString, ShownCell>> records;
    for (qsizetype i = 0; i < amounts.size(); ++i)
        records.append(soundRecord(form, QStringLiteral("410-12-%1").arg(3201 + i), QStringLiteral("LINE%1").arg(i),
                                   {{"CODE_14_ALL", text("1B")}, {"AMT_15_ALL", {amounts[i].first, QString()}}}));
    for (const Shape shape : {Shape::Xlsx, Shape::Xls}) {
        SCOPED_TRACE(std::string("1095C ") + nameOf(shape));
        const ImportRun run = importAs(shape, form, records);
        EXPECT_EQ(run.total, amounts.size() - 1);
        EXPECT_EQ(notes(), QStringList{QStringLiteral("Row %1: '1/2' does not fit AMT_15_ALL (an amount)")
                                           .arg(form.firstDataRow + amounts.size() - 1)});
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            const QList<QVariantList> stored =
                rows("SELECT AMT_15_ALL FROM [1095C] WHERE COMPFEDID = 1 AND R_LNAME = ?", {QStringLiteral("LINE%1").arg(i)});
            EXPECT_EQ(stored, amounts[i].second.isNull() ? QList<QVariantList>() : QList<QVariantList>{{amounts[i].second}}) << i;
        }
    }
}

// A 1099-S closing date shown day first reads as the day the cell holds from an .xlsx as
// from an .xls, whatever order or words its format shows it in; a currency amount is the
// amount it shows. (A CSV keeps only the text, which is read month first, as every text
// date is.)
TEST_F(ImportShownCellsTest, ADateCellIsTheDayItHoldsWhateverOrderItsFormatShows)
{
    const ImportForm& form = Import1099SForm();
    QList<QMap<QString, ShownCell>> records;
    const QList<QByteArray> formats = {"dd/mm/yyyy", "d-mmm-yy", "mmmm d, yyyy", "m/d/yyyy"};
    for (qsizetype i = 0; i < formats.size(); ++i) {
        records.append({{"TIN", text(QStringLiteral("410-12-11%1").arg(50 + i))},
                        {"FIRSTNAME", text("ANN")},
                        {"LASTNAME", text(QStringLiteral("DATE%1").arg(i))},
                        {"ADDR_LN1", text("12 MAIN ST")},
                        {"CITY", text("DENVER")},
                        {"STATE", text("CO")},
                        {"ZIP", text("80202")},
                        {"BOX1", {TypedCell::Date(QDate(2015, 1, 2), formats[i]), QString()}},
                        {"BOX2", number(250000, "$#,##0", "$250,000")}});
    }
    for (const Shape shape : {Shape::Xlsx, Shape::Xls}) {
        SCOPED_TRACE(nameOf(shape));
        const ImportRun run = importAs(shape, form, records);
        EXPECT_EQ(notes(), QStringList());
        EXPECT_EQ(run.total, formats.size());
        for (qsizetype i = 0; i < formats.size(); ++i) {
            const QString last = QStringLiteral("DATE%1").arg(i);
            EXPECT_EQ(storedOf(form, QStringLiteral("BOX1"), last), (QList<QVariantList>{{"01/02/2015"}})) << formats[i].constData();
            EXPECT_EQ(storedOf(form, QStringLiteral("BOX2"), last), (QList<QVariantList>{{"250000.00"}}));
        }
    }
}

// A recipient list's cells read as the sheet shows them from an .xlsx as from an .xls: an
// SSN and a ZIP typed as numbers keep the dashes and the leading zero their formats show,
// an ID number typed as a number in the format 0 its digits.
TEST_F(ImportShownCellsTest, ARecipientListReadsItsCellsAsTheSheetShowsThem)
{
    const QMap<QString, TypedCell> cells = {
        {"EE_SSN", TypedCell::Number(410121142, "000-00-0000")},
        {"FIRSTNAME", TypedCell::Text("ANN")},
        {"LASTNAME", TypedCell::Text("DOE")},
        {"ADDRESS1", TypedCell::Text("12 MAIN ST")},
        {"CITY", TypedCell::Text("DENVER")},
        {"STATE", TypedCell::Text("CO")},
        {"ZIP", TypedCell::Number(8020, "00000")},
        {"IDNUMBER", TypedCell::Number(123456789012.0, "0")},
    };
    QList<TypedCell> row;
    for (const ImportColumn& column : RecipientSheetColumns())
        row.append(cells.value(column.field, TypedCell::Text(QString())));
    for (const char* name : {"list.xlsx", "list.xls"}) {
        SCOPED_TRACE(name);
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        WriteTypedSheetFile(path, QStringLiteral("RecipientList"), {row}, 2);
        const RecipientSheet sheet = ReadRecipientSheet(path, 1);
        ASSERT_TRUE(sheet.read.ok()) << sheet.read.detail.toStdString();
        ImportRun run = runFor(1);
        ASSERT_EQ(ImportRecipientList(db, run, sheet.rows, prefixes).result, RecipientListResult::Imported);
        EXPECT_EQ(rows("SELECT SSN, Zip, ControlID FROM PERSON WHERE COMPANYID = 1"),
                  (QList<QVariantList>{{"410-12-1142", "08020", "123456789012"}}));
    }
}
