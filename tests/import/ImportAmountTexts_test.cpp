#include "AmountMessages.h"
#include "Import1099DIV.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "TextRecords.h"
#include "WorkbookFiles.h"
#include "modAppend1098.h"
#include "modAppend1099OID.h"
#include "modAppend5498.h"
#include "modAppendW2C.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// An amount cell as typed, and what the import makes of it: the stored amount, or the
// kind of error row that takes out its row.
enum class Refused { No, NotNumber, TooLarge };
struct AmountText {
    const char* typed;
    const char* stored;
    Refused refused = Refused::No;
};

const QList<AmountText>& amountTexts()
{
    static const QList<AmountText> texts = {
        {"1,234.50", "1234.50"},
        {"1,234,567.5", "1234567.50"},
        // Separators only before groups of three digits, a sheet's text cell as a text
        // file's value.
        {"12,34", "", Refused::NotNumber},
        {"1,2,3", "", Refused::NotNumber},
        {"1234,567", "", Refused::NotNumber},
        {"7", "7.00"},
        {"-2.345", "-2.35"},
        {"9999999999.99", "9999999999.99"},
        {"12,345,678,901", "", Refused::TooLarge},
        {"99999999999999999999", "", Refused::TooLarge},
        {"9E16", "", Refused::NotNumber},
        {"1e400", "", Refused::NotNumber},
        {"1e3", "", Refused::NotNumber},
        {"1.00E+02", "", Refused::NotNumber},
        {"12abc", "", Refused::NotNumber},
        {"0x10", "", Refused::NotNumber},
        // As a sheet shows an amount: a currency sign, a negative one in parentheses.
        {"(100.00)", "-100.00"},
        {"$1,234.50", "1234.50"},
        {"($1,234.50)", "-1234.50"},
        {"-$5", "-5.00"},
        {"$1,23,4", "", Refused::NotNumber},
        {"$$5", "", Refused::NotNumber},
        {"5..3", "", Refused::NotNumber},
        {"nan.", "", Refused::NotNumber},
        {"inf.", "", Refused::NotNumber},
    };
    return texts;
}

// A recipient's SSN of its own for each case.
QString tinOf(int index)
{
    return QStringLiteral("4%1-12-3456").arg(10 + index);
}

// The whole cents of a stored amount.
qint64 centsOf(const QString& stored)
{
    const QString digits = QString(stored).remove(QLatin1Char('.'));
    return digits.toLongLong();
}

QString centsText(qint64 cents)
{
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return sign + QString::number(magnitude / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

class ImportAmountTextsTest : public ImportFixture {
protected:
    // One row per case of the form's sheet or text file: its SSN, a last name and the
    // case's text in `amountField`.
    QList<QMap<QString, QString>> caseRows(const ImportForm& form, const QString& amountField)
    {
        QList<QMap<QString, QString>> cells;
        for (int i = 0; i < amountTexts().size(); ++i)
            cells.append({{form.staged.tin, tinOf(i)},
                          {form.staged.lastName, QStringLiteral("CASE%1").arg(i)},
                          {form.staged.firstName, QStringLiteral("ANN")},
                          {amountField, QString::fromLatin1(amountTexts()[i].typed)}});
        return cells;
    }

    // The rows as a text file gives them: value k for the k-th column of the form's template.
    QList<QStringList> textRecords(const ImportForm& form, const QList<QMap<QString, QString>>& cells)
    {
        return recordRows(textFileColumns(form), cells);
    }

    // What each case's row became: its return column, or its error row's message.
    void expectCases(const ImportForm& form, const QString& amountField, const QString& returnColumn,
                     const std::string& path)
    {
        qint64 total = 0;
        for (int i = 0; i < amountTexts().size(); ++i) {
            const AmountText& c = amountTexts()[i];
            SCOPED_TRACE(path + ' ' + form.formCode.toStdString() + ' ' + c.typed);
            const QList<QVariantList> stored =
                rows(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(returnColumn, form.returnTable(), form.recipient.tin),
                     {tinOf(i)});
            const QList<QVariantList> errors = rows("SELECT NOTES FROM TempPayeeErr WHERE SSN = ?", {tinOf(i)});
            switch (c.refused) {
            case Refused::No:
                EXPECT_EQ(stored, (QList<QVariantList>{{QString::fromLatin1(c.stored)}}));
                EXPECT_TRUE(errors.isEmpty());
                total += centsOf(QString::fromLatin1(c.stored));
                break;
            case Refused::NotNumber:
                // A text file's value that is no amount does not fit its field: its line
                // is named before the clean-up.
                EXPECT_TRUE(stored.isEmpty());
                EXPECT_EQ(errors, (QList<QVariantList>{{path == "text file"
                                                            ? QStringLiteral("Line %1: '%2' does not fit %3 (an amount)")
                                                                  .arg(i + 1)
                                                                  .arg(QString::fromLatin1(c.typed), amountField)
                                                            : QString("The amount in " + amountField + " is not a number")}}));
                break;
            case Refused::TooLarge:
                EXPECT_TRUE(stored.isEmpty());
                EXPECT_EQ(errors, (QList<QVariantList>{{form.amountMessages.value(amountField, MaxAmountMessage().text)}}));
                break;
            }
        }
        if (form.totals == ImportTotalsKind::Form1096) {
            EXPECT_EQ(rows(QStringLiteral("SELECT TotalAmt FROM [1096] WHERE COMPFEDID = 1 AND [%1] = 'X'").arg(form.tableName)),
                      (QList<QVariantList>{{centsText(total)}}))
                << path << ' ' << form.formCode.toStdString();
        }
    }

    void clear(const ImportForm& form)
    {
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON");
        exec("DELETE FROM [1096]");
        exec(QStringLiteral("DELETE FROM ") + form.returnTable());
    }
};

// Every amount text through a workbook and through a text file: an amount as a box takes
// it (digits, thousands separators, one point, a sign) is stored and counts in the 1096
// total when it fits the boxes; any other text (an exponent among them), or a number too
// large, takes out its row with an error row.
TEST_F(ImportAmountTextsTest, AnAmountTextIsStoredAsItsNumberOrRefusedOnEveryPath)
{
    const struct {
        const ImportForm* form;
        const char* field;
        const char* column;
    } forms[] = {
        {&Import1099DIVForm(), "BOX1A", "ORD_DIV"},
        {&Import1098Form(), "BOX1", "INTEREST"},
        {&Import5498Form(), "BOX1", "IRA_CONTRI"},
    };
    QTemporaryDir dir;
    for (const auto& f : forms) {
        const ImportForm& form = *f.form;
        const QString field = QString::fromLatin1(f.field);
        const QList<QMap<QString, QString>> cells = caseRows(form, field);

        clear(form);
        QList<QStringList> sheet;
        for (int row = 2; row < form.firstDataRow; ++row)
            sheet.append(QStringList{QStringLiteral("HEADING")});
        for (const QMap<QString, QString>& row : cells)
            sheet.append(sheetRow(form, row));
        const QString path = dir.filePath(form.formCode + QStringLiteral(".xlsx"));
        WriteTextWorkbook(path, form.worksheet, sheet, 2);
        const ImportSheet read = ReadImportSheet(form, path, cells.size());
        ASSERT_TRUE(read.read.ok());
        importForm(form, read.rows);
        expectCases(form, field, QString::fromLatin1(f.column), "workbook");

        clear(form);
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunTextImport(db, run, form, LineRecords(textRecords(form, cells)), prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        expectCases(form, field, QString::fromLatin1(f.column), "text file");
    }

    // A W-2C's text-file rows take the clean-up its sheet rows take.
    const ImportForm& w2c = ImportW2CForm();
    clear(w2c);
    ImportRun run = runOf(w2c, 1);
    const ImportOutcome outcome = RunTextImport(db, run, w2c, LineRecords(textRecords(w2c, caseRows(w2c, "CORR_BOX1"))), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    expectCases(w2c, "CORR_BOX1", "CORR_WAGE", "text file");
    EXPECT_EQ(run.total, 9);
    EXPECT_EQ(run.errors, 16);
}

// An amount too large on one of a recipient's rows takes out that row alone, with its
// error row: the recipient's other returns are imported.
TEST_F(ImportAmountTextsTest, AnAmountTooLargeTakesOutItsOwnRowAlone)
{
    const struct {
        const ImportForm* form;
        const char* field;
    } forms[] = {{&Import1099DIVForm(), "BOX1A"}, {&Import1099OIDForm(), "BOX1"}, {&Import5498Form(), "BOX1"}};
    for (const auto& f : forms) {
        const ImportForm& form = *f.form;
        SCOPED_TRACE(form.formCode.toStdString());
        clear(form);
        auto row = [&](const char* amount) {
            return sheetRow(form, {{form.staged.tin, "400-12-3456"}, {form.staged.firstName, "ANN"},
                                   {form.staged.lastName, "DOE"}, {QString::fromLatin1(f.field), amount}});
        };
        const ImportRun run = importForm(form, {row("12,345,678,901"), row("100")});
        EXPECT_EQ(run.total, 1);
        EXPECT_EQ(count(form.tableName, "COMPFEDID = 1"), 1);
        EXPECT_EQ(rows("SELECT SSN, NOTES FROM TempPayeeErr"),
                  (QList<QVariantList>{{"400-12-3456", form.amountMessages.value(f.field, MaxAmountMessage().text)}}));
    }
}
