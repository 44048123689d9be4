#include "Import1099MISC.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "ImportFrame.h"
#include "ImportRecipientList.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"
#include "modAppend1095C.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The characters no name, address, code or ID may hold that a file can bring: C0
// controls, DEL, C1 controls and the line separator.
const char16_t kCharacters[] = {0x0001, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C,
                                0x000D, 0x001B, 0x001F, 0x007F, 0x0085, 0x009B, 0x2028};
// The recipient's texts that hold them in turn.
const char* const kTexts[] = {"LASTNAME", "FIRSTNAME", "ADDR_LN1", "CITY", "ACCOUNT_NO", "TIN", "NAME2", "STATE_ID1"};

class ImportControlCharactersTest : public ImportFixture {
protected:
    // Row i of the import: a recipient of its own, TIN 400-12-34ii, 10 in box 1.
    static QMap<QString, QString> cellsOf(int i)
    {
        return {{"TIN", QStringLiteral("400-12-34%1").arg(i, 2, 10, QLatin1Char('0'))},
                {"FIRSTNAME", "ANN"},
                {"LASTNAME", "LEE"},
                {"ADDR_LN1", "1 MAIN ST"},
                {"CITY", "DENVER"},
                {"STATE", "CO"},
                {"ZIP", "80202"},
                {"ACCOUNT_NO", QStringLiteral("AC%1").arg(i)},
                {"BOX1", "10"}};
    }

    // Two sound rows, then one row per character, each in another text, then a row whose
    // amount holds one.
    static QList<QMap<QString, QString>> allCells()
    {
        QList<QMap<QString, QString>> cells{cellsOf(0), cellsOf(1)};
        for (int i = 0; i < int(std::size(kCharacters)); ++i) {
            QMap<QString, QString> row = cellsOf(2 + i);
            const QString field = QString::fromLatin1(kTexts[i % std::size(kTexts)]);
            QString& text = row[field];
            if (text.isEmpty())
                text = QStringLiteral("X");
            text.insert(1, QChar(kCharacters[i]));
            cells.append(row);
        }
        QMap<QString, QString> amount = cellsOf(2 + int(std::size(kCharacters)));
        amount.insert("BOX1", QStringLiteral("1") + QChar(0x0007) + QStringLiteral("2"));
        cells.append(amount);
        return cells;
    }

    // What the import leaves: the error list's rows (TIN, last name, message) and the
    // TINs imported, checked to hold no control character. A sheet's amount that holds
    // one is no number to the clean-up; a text file's does not fit its field, which names
    // its line as the stage takes it out.
    void expectLeft(const QString& what, const std::function<qint64(int)>& number)
    {
        const QVariantList amount{"400-12-3416", "LEE",
                                  what == QLatin1String("Line")
                                      ? QStringLiteral("Line %1: '1<U+0007>2' does not fit BOX1 (an amount)")
                                            .arg(number(2 + int(std::size(kCharacters))))
                                      : QStringLiteral("The amount in BOX1 is not a number")};
        QList<QVariantList> expected;
        if (what != QLatin1String("Line"))
            expected.append(amount);
        for (int i = 0; i < int(std::size(kCharacters)); ++i) {
            // The error row shows the row without its control character.
            const QString message = what + QLatin1Char(' ') + QString::number(number(2 + i))
                                    + QStringLiteral(" holds a control character (")
                                    + QStringLiteral("U+%1").arg(uint(kCharacters[i]), 4, 16, QLatin1Char('0')).toUpper()
                                    + QStringLiteral(") and was not imported");
            expected.append(QVariantList{QStringLiteral("400-12-34%1").arg(2 + i, 2, 10, QLatin1Char('0')),
                                         QStringLiteral("LEE"), message});
        }
        if (what == QLatin1String("Line"))
            expected.append(amount);
        EXPECT_EQ(rows("SELECT SSN, LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"), expected);
        EXPECT_EQ(rows("SELECT R_SSN FROM [1099MISC] WHERE COMPFEDID = 1 ORDER BY R_SSN"),
                  (QList<QVariantList>{{"400-12-3400"}, {"400-12-3401"}}));
        EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 2);
    }
};

// A name, an address, a code or an ID that holds a control character takes its row out
// with an error row naming the character and the row, from every kind of file, as a NUL
// does; an amount that holds one is no number, which a text file's line is named for as
// a value that does not fit its field. The other rows are imported.
TEST_F(ImportControlCharactersTest, ARowWithAControlCharacterInATextLeavesFromEveryKindOfFile)
{
    const ImportForm& form = Import1099MISCForm();
    const QList<QMap<QString, QString>> cells = allCells();
    QList<QStringList> sheet;
    for (const auto& row : cells)
        sheet.append(sheetRow(form, row));
    const QString dir = path + QStringLiteral(".dir");
    QDir().mkpath(dir);
    for (const QString& kind : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        SCOPED_TRACE(kind.toStdString());
        exec("DELETE FROM TempPayeeErr");
        const QString file = dir + QStringLiteral("/returns.") + kind;
        if (kind == QLatin1String("xlsx"))
            WriteTextWorkbook(file, form.worksheet, sheet, 10);
        else
            WriteTextXls(file, form.worksheet, sheet, 10);
        const ImportSheet read = ReadImportSheet(form, file, sheet.size());
        ASSERT_TRUE(read.read.ok()) << read.read.detail.toStdString();
        ImportRun run = runOf(form, 1);
        const ImportOutcome outcome = RunImport(db, run, form, read, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        expectLeft(QStringLiteral("Row"), [](int i) { return 10 + i; });
        EXPECT_EQ(run.original, cells.size());
        EXPECT_EQ(run.errors, cells.size() - 2);
        EXPECT_EQ(run.total, 2);
    }

    // A text file, every value qualified: a line end inside a value goes on on the next
    // line, so the records after it start a line further on.
    exec("DELETE FROM TempPayeeErr");
    QStringList fields;
    for (const QVariantList& column : rows(QStringLiteral("PRAGMA table_info(") + form.stagingTable() + QLatin1Char(')'))) {
        if (column.value(2).toString().startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive))
            fields.append(column.value(1).toString());
    }
    QString text;
    QList<qint64> lines;
    qint64 line = 1;
    for (const auto& row : cells) {
        QStringList values;
        for (const QString& field : fields)
            values.append(QLatin1Char('"') + row.value(field) + QLatin1Char('"'));
        const QString record = values.join(QLatin1Char(','));
        lines.append(line);
        line += 1 + record.count(QLatin1Char('\n')) + record.count(QLatin1Char('\r'));
        text += record + QStringLiteral("\r\n");
    }
    TextImportOptions options;
    options.qualifier = QStringLiteral("\"");
    SetTextImportLayout(options, form);
    const TextImportRecords records = ReadTextImportFileRecords(text, options);
    ASSERT_EQ(records.records.size(), cells.size());
    ImportRun run = runOf(form, 1);
    const ImportOutcome outcome = RunTextImport(db, run, form, records, prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    expectLeft(QStringLiteral("Line"), [&lines](int i) { return lines[i]; });
}

// The line and paragraph separators a word processor leaves at a value's ends are no
// blanks to cut: a name, an address, a code or an ID that begins or ends with one takes out
// its row with an error row naming it, on every route, as one within it does: the
// frame's sheets (.xlsx, .xls) and text files (comma and tab delimited), the 1095-C's
// sheet and text file, and the recipient list. The other rows are imported.
TEST_F(ImportControlCharactersTest, ASeparatorAtAValuesEndTakesOutItsRowOnEveryRoute)
{
    const struct {
        const char* field;      // of the 1099-MISC
        const char* health;     // of the 1095-C
        const char* list;       // of the recipient list
        char16_t character;
        bool atEnd;
    } cases[] = {
        {"LASTNAME", "R_LNAME", "LASTNAME", 0x2028, true},  {"CITY", "R_CITY", "CITY", 0x2029, false},
        {"ACCOUNT_NO", "R_FNAME", "IDNUMBER", 0x2029, true}, {"ADDR_LN1", "R_ADDR", "ADDRESS1", 0x2028, false},
        {"FIRSTNAME", "R_SUFFIX", "FIRSTNAME", 0x2028, true}, {"TIN", "R_SSN", "EE_SSN", 0x2029, true},
    };
    const auto tinOf = [](int i) { return QStringLiteral("400-12-35%1").arg(i, 2, 10, QLatin1Char('0')); };
    const auto held = [](const QString& value, char16_t character, bool atEnd) -> QString {
        if (atEnd)
            return value + QChar(character);
        return QChar(character) + value;
    };
    // Each case's TIN and the message of its error row, the row or line a case stands in
    // counted from `first` for the sound one.
    const auto messages = [&](const QString& what, int first) {
        QStringList expected;
        for (int i = 0; i < int(std::size(cases)); ++i)
            expected.append(tinOf(1 + i) + QStringLiteral(": ") + what + QLatin1Char(' ') + QString::number(first + 1 + i)
                            + QStringLiteral(" holds a control character (U+%1) and was not imported")
                                  .arg(QString::number(uint(cases[i].character), 16).toUpper()));
        return expected;
    };
    const auto errorRows = [&] {
        QStringList found;
        for (const QVariantList& row : rows("SELECT SSN, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
            found.append(row[0].toString() + QStringLiteral(": ") + row[1].toString());
        return found;
    };
    const QString dir = path + QStringLiteral(".dir");
    QDir().mkpath(dir);

    // The 1099-MISC, and the 1095-C, from each of their routes: a sound row, then a row per case.
    for (const ImportForm* form : {&Import1099MISCForm(), &Import1095CForm()}) {
        const bool health = form == &Import1095CForm();
        QList<QMap<QString, QString>> cells{soundCells(*form, tinOf(0), QStringLiteral("SOUND"))};
        for (int i = 0; i < int(std::size(cases)); ++i) {
            QMap<QString, QString> row = soundCells(*form, tinOf(1 + i), QStringLiteral("LEE"));
            const QString field = QString::fromLatin1(health ? cases[i].health : cases[i].field);
            row[field] = held(row.value(field, QStringLiteral("X")), cases[i].character, cases[i].atEnd);
            cells.append(row);
        }
        const auto expectLeft = [&](const QString& what, int first) {
            EXPECT_EQ(errorRows(), messages(what, first));
            EXPECT_EQ(rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{tinOf(0)}}));
        };
        const auto clear = [&] {
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        };
        QList<QStringList> sheet;
        for (int row = 2; row < form->firstDataRow; ++row)
            sheet.append(QStringList{QStringLiteral("HEADING")});
        for (const auto& row : cells)
            sheet.append(sheetRow(*form, row));
        for (const QString& kind : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + kind.toStdString());
            clear();
            const QString file = dir + QStringLiteral("/returns.") + kind;
            if (kind == QLatin1String("xlsx"))
                WriteTextWorkbook(file, form->worksheet, sheet, 2);
            else
                WriteTextXls(file, form->worksheet, sheet, 2);
            const ImportSheet read = ReadImportSheet(*form, file, cells.size());
            ASSERT_TRUE(read.read.ok()) << read.read.detail.toStdString();
            ImportRun run = runOf(*form, 1);
            const ImportOutcome outcome = RunImport(db, run, *form, read, prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            expectLeft(QStringLiteral("Row"), form->firstDataRow);
        }
        for (const QString& delimiter : {QStringLiteral(","), QStringLiteral("\t")}) {
            SCOPED_TRACE(form->formCode.toStdString() + " delimited by " + delimiter.toStdString());
            clear();
            TextImportOptions options{delimiter, "\"", false};
            SetTextImportLayout(options, *form);
            const QString text = spreadsheetText(textFileColumns(*form), cells, delimiter, true, false);
            ImportRun run = runOf(*form, 1);
            const ImportOutcome outcome = RunTextImport(db, run, *form, ReadTextImportFileRecords(text, options), prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            expectLeft(QStringLiteral("Line"), 1);
        }
    }

    // The recipient list, from row 2.
    exec("DELETE FROM TempPayeeErr");
    QList<QList<TypedCell>> list;
    for (int i = 0; i <= int(std::size(cases)); ++i) {
        QMap<QString, QString> row{{"EE_SSN", tinOf(i)}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"},
                                   {"ADDRESS1", "1 MAIN ST"}, {"CITY", "DENVER"}, {"STATE", "CO"},
                                   {"ZIP", "80202"}, {"IDNUMBER", "ID"}};
        if (i > 0) {
            const QString field = QString::fromLatin1(cases[i - 1].list);
            row[field] = held(row.value(field), cases[i - 1].character, cases[i - 1].atEnd);
        }
        QList<TypedCell> typed;
        for (const ImportColumn& column : RecipientSheetColumns())
            typed.append(TypedCell::Text(row.value(column.field)));
        list.append(typed);
    }
    for (const char* name : {"list.xlsx", "list.xls"}) {
        SCOPED_TRACE(name);
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        const QString file = dir + QLatin1Char('/') + QString::fromLatin1(name);
        WriteTypedSheetFile(file, QStringLiteral("RecipientList"), list, 2);
        const RecipientSheet read = ReadRecipientSheet(file, list.size());
        ASSERT_TRUE(read.read.ok()) << read.read.detail.toStdString();
        ImportRun run = runFor(1);
        ASSERT_EQ(ImportRecipientList(db, run, read.rows, prefixes).result, RecipientListResult::Imported);
        EXPECT_EQ(errorRows(), messages("Row", 2));
        EXPECT_EQ(rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{tinOf(0)}}));
    }
}

// A control character is no blank at an amount's or a mark's ends either: an amount that
// begins or ends with a Tab, a next-line or a line or paragraph separator is no number,
// and a mark that does is no mark, so its record is named and not imported, on every
// form (where a mark takes any text, any text ticks it), from a workbook and a text file
// alike; the same value without it is imported.
TEST_F(ImportControlCharactersTest, AnAmountOrAMarkWithAControlCharacterAtAnEndIsNamedOnEveryForm)
{
    const struct {
        char16_t character;
        bool atEnd;
    } writings[] = {{0x0009, true}, {0x0085, true}, {0x2028, true}, {0x2029, false}};
    QTemporaryDir dir;
    qsizetype tried = 0;
    qsizetype proved = 0;
    for (const ImportForm* form : ImportForms()) {
        const StagedRecipientFields& f = form->errorListFields ? *form->errorListFields : form->staged;
        const QString lastName = form->ownSave ? f.lastName : form->recipient.lastName;
        // The amount and mark columns of the form's files, each with a sound value.
        QList<QPair<QString, QString>> fields;
        for (const QString& field : textFileColumns(*form)) {
            if (form->amountFields.contains(field))
                fields.append({field, QStringLiteral("12.50")});
            else if (form->flagFields.contains(field) && !form->flagsTakeAnyText)
                fields.append({field, QStringLiteral("T")});
        }
        QList<QMap<QString, QString>> sound;
        QList<QMap<QString, QString>> written;
        QStringList labels;
        for (const auto& [field, value] : fields) {
            for (const auto& writing : writings) {
                const int serial = int(sound.size()) + 1;
                QMap<QString, QString> cells = soundCells(*form, QStringLiteral("401-12-%1").arg(serial, 4, 10, QLatin1Char('0')),
                                                          QStringLiteral("DOE") + QString::number(serial));
                cells.insert(field, value);
                sound.append(cells);
                cells.insert(field, writing.atEnd ? QString(value + QChar(writing.character)) : QString(QChar(writing.character) + value));
                written.append(cells);
                labels.append(field + QStringLiteral(" with U+")
                              + QString::number(uint(writing.character), 16).rightJustified(4, QLatin1Char('0')).toUpper());
            }
        }
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            // Whether each record was named, and whether it was imported.
            const auto results = [&](const QList<QMap<QString, QString>>& records) {
                exec("DELETE FROM TempPayeeErr WHERE CompanyID = 1");
                exec("DELETE FROM PERSON WHERE COMPANYID = 1");
                exec(QStringLiteral("DELETE FROM ") + form->returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
                importRecords(route, *form, records, false, dir.path());
                QList<QPair<bool, bool>> found;
                for (const QMap<QString, QString>& record : records) {
                    const QVariant last = record.value(f.lastName);
                    found.append({count(QStringLiteral("TempPayeeErr"), QStringLiteral("CompanyID = 1 AND LastName = ?"), {last}) > 0,
                                  count(form->tableName, QStringLiteral("COMPFEDID = 1 AND ") + lastName + QStringLiteral(" = ?"),
                                        {last})
                                      > 0});
                }
                return found;
            };
            const QList<QPair<bool, bool>> asSound = results(sound);
            const QList<QPair<bool, bool>> asWritten = results(written);
            for (qsizetype i = 0; i < written.size(); ++i) {
                EXPECT_EQ(asWritten[i], qMakePair(true, false)) << labels[i].toStdString();
                if (asSound[i] == qMakePair(false, true))
                    ++proved;
            }
            tried += written.size();
        }
    }
    EXPECT_GT(tried, 1000);
    EXPECT_GT(proved, 1000);
}

} // namespace
