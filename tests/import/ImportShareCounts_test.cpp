#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "ValueWritings.h"
#include "WorkbookFiles.h"
#include "modAppend3921.h"
#include "modAppend3922.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The option returns' counts of shares: the 3921's box 5 and the 3922's box 6.
struct ShareForm {
    const ImportForm& form;
    const char* field;
};

// Made when a test first asks, after every descriptor's own constants are.
QList<ShareForm> shareForms()
{
    return {{Import3921Form(), "BOX5"}, {Import3922Form(), "BOX6"}};
}

// A count as a user's file writes it, and its one stored form (nullptr: no count, its
// record named).
struct ShareText {
    QString written;
    const char* stored;
};

QString tinOf(qsizetype index)
{
    return QStringLiteral("400-12-%1").arg(1000 + index);
}

} // namespace

class ImportShareCountsTest : public ImportFixture {
protected:
    void clearPayer(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
    }

    // What the import made of case `i`'s record: its return's count, or "named" where the
    // error list names the record at `place` by its count and no return holds it.
    QString resultOf(const ShareForm& f, qsizetype i, const QString& place)
    {
        const QList<QVariantList> stored = rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND R_SSN = ?")
                                                    .arg(QString::fromLatin1(f.field), f.form.returnTable()),
                                                {tinOf(i)});
        if (!stored.isEmpty())
            return stored[0][0].toString();
        const QString note = scalar("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 AND SSN = ?", {tinOf(i)}).toString();
        const bool named = note.startsWith(place + QStringLiteral(": '"))
                           && note.endsWith(QStringLiteral("' does not fit %1 (a whole number of shares)").arg(f.field));
        return named ? QStringLiteral("named") : QStringLiteral("lost: ") + note;
    }
};

// A count of shares written every way an amount is, through a workbook of text cells and
// a CSV file as a spreadsheet saves it: a whole number (its separators in their places,
// zeros alone after a point, in the digits and blanks a user's tools write) is stored in
// one form, its digits; a sign, a currency sign, parentheses or a fraction name the
// record, which is not imported. No count is ever stored as typed, and none rounded.
TEST_F(ImportShareCountsTest, ACountIsStoredInItsOneFormAndAnyOtherTextNamesItsRecordOnEveryRoute)
{
    QList<ShareText> texts = {{"1,000", "1000"},   {"00042", "42"},    {" 2,000.00 ", "2000"}, {"7", "7"},
                              {"(5.00)", nullptr}, {"$5", nullptr},    {"2,000.5", nullptr},   {"-5", nullptr},
                              {"1e3", nullptr},    {"12,34", nullptr}, {"5 shares", nullptr}};
    for (const ValueWriting& writing : ValueWritings())
        texts.append({writing.of(QStringLiteral("1,000")), "1000"});
    QStringList expected;
    for (const ShareText& text : texts)
        expected.append(text.stored ? QString::fromLatin1(text.stored) : QStringLiteral("named"));

    QTemporaryDir dir;
    for (const ShareForm& f : shareForms()) {
        SCOPED_TRACE(f.form.formCode.toStdString());
        QList<QMap<QString, QString>> records;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            records.append(soundCells(f.form, tinOf(i), QStringLiteral("CASE%1").arg(i)));
            records.last().insert(QString::fromLatin1(f.field), texts[i].written);
        }
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(route == Route::Workbook ? "workbook" : "text file");
            clearPayer(f.form);
            importRecords(route, f.form, records, false, dir.path());
            QStringList found;
            for (qsizetype i = 0; i < texts.size(); ++i) {
                const QString place = route == Route::Workbook ? QStringLiteral("Row %1").arg(f.form.firstDataRow + i)
                                                               : QStringLiteral("Line %1").arg(i + 1);
                found.append(resultOf(f, i, place));
            }
            EXPECT_EQ(found, expected);
        }
    }
}

// A count of shares as a spreadsheet shows a number cell, through its number format: a
// count shown with separators, leading zeros or zero decimals is that count; one shown as
// money, as a negative or with a fraction names its record.
TEST_F(ImportShareCountsTest, ACountCellIsReadAsItsFormatShowsIt)
{
    const struct {
        double number;
        const char* format;
        const char* stored;   // nullptr: named
    } cells[] = {
        {1000, "#,##0", "1000"},         {42, "00000", "42"},
        {2000, "#,##0.00", "2000"},      {7, "", "7"},
        {2000.5, "#,##0.0", nullptr},    {-5, "#,##0.00;(#,##0.00)", nullptr},
        {5, "\"$\"#,##0", nullptr},
    };
    QTemporaryDir dir;
    for (const ShareForm& f : shareForms()) {
        SCOPED_TRACE(f.form.formCode.toStdString());
        clearPayer(f.form);
        QList<QList<TypedCell>> sheet;
        QStringList expected;
        for (qsizetype i = 0; i < qsizetype(std::size(cells)); ++i) {
            const QStringList row = sheetRow(f.form, soundCells(f.form, tinOf(i), QStringLiteral("CELL%1").arg(i)));
            QList<TypedCell> typed;
            for (qsizetype c = 0; c < row.size(); ++c) {
                typed.append(f.form.columns.value(c).field == QLatin1String(f.field)
                                 ? TypedCell::Number(cells[i].number, QByteArray(cells[i].format))
                                 : TypedCell::Text(row[c]));
            }
            sheet.append(typed);
            expected.append(cells[i].stored ? QString::fromLatin1(cells[i].stored) : QStringLiteral("named"));
        }
        const QString path = dir.filePath(f.form.formCode + QStringLiteral(".xlsx"));
        WriteTypedWorkbook(path, f.form.worksheet, sheet, f.form.firstDataRow);
        const ImportSheet read = ReadImportSheet(f.form, path, sheet.size());
        ASSERT_TRUE(read.read.ok());
        importForm(f.form, read.rows);
        QStringList found;
        for (qsizetype i = 0; i < qsizetype(std::size(cells)); ++i)
            found.append(resultOf(f, i, QStringLiteral("Row %1").arg(f.form.firstDataRow + i)));
        EXPECT_EQ(found, expected);
    }
}

// A count typed by hand into a comma file without quotes: a count with a thousands comma
// is split at it, and its line is named by that sign whatever the values after it, never
// stored as the digits before the comma with the rest moved into the next box (the 3921's
// box 6 takes any text). The lines stop at their counts, as a person types them.
TEST_F(ImportShareCountsTest, ACountSplitAtItsCommaInAFileTypedByHandNamesItsLine)
{
    const QList<ShareText> texts = {{"1,000", nullptr}, {"00042", "42"}, {"2,000.00", nullptr}, {"7", "7"},
                                    {"12,345,678", nullptr}, {"300", "300"}};
    for (const ShareForm& f : shareForms()) {
        SCOPED_TRACE(f.form.formCode.toStdString());
        clearPayer(f.form);
        QList<QMap<QString, QString>> records;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            records.append(soundCells(f.form, tinOf(i), QStringLiteral("TYPED%1").arg(i)));
            records.last().insert(QString::fromLatin1(f.field), texts[i].written);
        }
        const QList<QStringList> lines = recordRows(textFileColumns(f.form), records);
        const QString text = savedText(lines, SavedRows::CutToLastValue, QStringLiteral(","), false);
        TextImportOptions options{",", "\"", false};
        SetTextImportLayout(options, f.form);
        ImportRun run = runOf(f.form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, f.form, ReadTextImportFileRecords(text, options), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        QStringList found;
        QStringList expected;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QList<QVariantList> stored = rows(QStringLiteral("SELECT %1 FROM %2 WHERE COMPFEDID = 1 AND R_SSN = ?")
                                                        .arg(QString::fromLatin1(f.field), f.form.returnTable()),
                                                    {tinOf(i)});
            const QString note =
                scalar("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1 AND SSN = ?", {tinOf(i)}).toString();
            if (!stored.isEmpty())
                found.append(stored[0][0].toString());
            else
                found.append(note.startsWith(QStringLiteral("Line %1 ").arg(i + 1)) ? QStringLiteral("named") : note);
            expected.append(texts[i].stored ? QString::fromLatin1(texts[i].stored) : QStringLiteral("named"));
        }
        EXPECT_EQ(found, expected);
    }
}
