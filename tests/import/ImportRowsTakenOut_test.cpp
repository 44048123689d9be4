#include "ImportFieldFit.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportRowsTakenOut.h"
#include "Import1099MISC.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "ImportForms.h"
#include "TextImport.h"
#include "TextImportFile.h"
#include "WorkbookFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using ImportRowsTakenOutTest = ImportFixture;

// A hand-made text file leaves each line's trailing empty fields out, and one of its
// lines holds an address with an unquoted ", " in it ("12 MAIN STREET, APT 4"), which
// moves every value after it one field on: the line is named for the delimiter inside the
// value. Where the line number is long (line 1000 of a 1099-MISC file, line 10 of a 1095
// file whose lines run past a hundred values), "Line 1000 may hold a delimiter in '12
// MAIN STREET, APT 4' and was not imported" is longer than the error list's notes hold:
// the note leaves its end out rather than fail the whole import. The other records are
// imported, the line is counted among the errors, and the run says it wrote rows into the
// error list.
TEST_F(ImportRowsTakenOutTest, ALineNamedForADelimiterInsideAValueNeverFailsTheImportForTheNotesLength)
{
    const struct {
        const ImportForm& form;
        int lines;                         // the shifted record is the last but one
        QMap<QString, QString> more;       // what every record holds besides a recipient
        const char* address;               // the field the ", " is typed in
    } cases[] = {
        {Import1099MISCForm(), 1001, {{"BOX1", "10.00"}, {"BOX16_1", "1.00"}, {"STATE1", "CO"}}, "ADDR_LN1"},
        // A covered individual on line 22 carries each line past a hundred values.
        {Import1095CForm(), 11,
         {{"PART3_COVERAGE", "T"}, {"PART3_22A", "KID LEE"}, {"PART3_22B", "400-12-9998"}, {"PART3_22D", "T"}},
         "R_ADDR"},
        {Import1095BForm(), 11,
         {{"PART4_28A", "KID LEE"}, {"PART4_28B", "400-12-9998"}, {"PART4_28D", "T"}},
         "R_ADDR"},
    };
    const QString address = QStringLiteral("12 MAIN STREET, APT 4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.formCode.toStdString());
        const StagedRecipientFields& f = c.form.errorListFields ? *c.form.errorListFields : c.form.staged;
        const QStringList fields = textFileColumns(c.form);
        const qsizetype shifted = c.lines - 2;
        QList<QMap<QString, QString>> records;
        for (int i = 0; i < c.lines; ++i) {
            QMap<QString, QString> record = soundCells(c.form, QStringLiteral("400-12-%1").arg(1000 + i), QStringLiteral("LAST%1").arg(i));
            for (auto it = c.more.cbegin(); it != c.more.cend(); ++it)
                record.insert(it.key(), it.value());
            if (i == shifted)
                record.insert(QString::fromLatin1(c.address), address);
            records.append(record);
        }
        // Trailing empty fields left out, LF line ends, nothing quoted.
        QString text;
        for (const QMap<QString, QString>& record : std::as_const(records)) {
            QStringList line;
            for (const QString& field : fields)
                line.append(record.value(field));
            while (!line.isEmpty() && line.last().isEmpty())
                line.removeLast();
            text += line.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
        const QString note = QStringLiteral("Line %1 may hold a delimiter in '%2'").arg(shifted + 1).arg(address);
        // The whole message does not fit the notes.
        ASSERT_GT(note.size() + QStringLiteral(" and was not imported").size(), ImportNotesRoom()) << note.toStdString();
        for (const char* qualifier : {"\"", "{none}"}) {
            SCOPED_TRACE(qualifier);
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON");
            exec(QStringLiteral("DELETE FROM ") + c.form.returnTable());
            TextImportOptions options{",", QString::fromLatin1(qualifier), false};
            SetTextImportLayout(options, c.form);
            ImportRun run = runOf(c.form, 1);
            const ImportOutcome outcome = RunTextImport(db, run, c.form, ReadTextImportFileRecords(text, options), prefixes);
            ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
            EXPECT_EQ(rows("SELECT NOTES FROM TempPayeeErr WHERE CompanyID = 1"), (QList<QVariantList>{{note}}));
            QStringList expected;
            for (qsizetype i = 0; i < records.size(); ++i) {
                if (i != shifted)
                    expected.append(records[i].value(f.tin));
            }
            QStringList stored;
            for (const QVariantList& row : rows("SELECT SSN FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN"))
                stored.append(row[0].toString());
            EXPECT_EQ(stored, expected);
            EXPECT_EQ(run.original, c.lines);
            EXPECT_EQ(run.errors, 1);
            EXPECT_TRUE(run.wroteErrorRows());
        }
    }
}

// The message of a row taken out fits the error list's notes whatever its number and
// reason: whole where it fits, without " and was not imported" where only that is too
// much, and cut short with an ellipsis where the reason alone is too long.
TEST(ImportTakenOutRowMessage, NeverOutgrowsTheErrorListsNotes)
{
    const QString longField(60, QLatin1Char('F'));
    const struct {
        qint64 number;
        QString reason;
        QString message;
    } cases[] = {
        {12, QStringLiteral("holds no TIN"), QStringLiteral("Line 12 holds no TIN and was not imported")},
        {1000, QStringLiteral("may hold a delimiter in '12 MAIN STREET, APT 4'"),
         QStringLiteral("Line 1000 may hold a delimiter in '12 MAIN STREET, APT 4'")},
        {1048576, QStringLiteral("holds a quote in ") + longField,
         QString(QStringLiteral("Line 1048576 holds a quote in ") + longField).left(ImportNotesRoom() - 1) + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        const QString message = ImportTakenOutRowMessage(QStringLiteral("Line"), c.number, c.reason);
        EXPECT_EQ(message, c.message);
        EXPECT_LE(message.size(), ImportNotesRoom());
    }
}

namespace {

// What one import left: its counts, its error rows (TIN|last name|message) and the
// recipients it stored (TIN|last name).
struct PairOutcome {
    qint64 original = 0;
    qint64 errors = 0;
    qint64 total = 0;
    qint64 listed = 0;
    QStringList errorRows;
    QStringList stored;
};

} // namespace

// On every form whose checks look at a TIN's rows together (a TIN it takes once, one name
// per TIN, the warnings of a TIN's rows), a TIN on two records under two names, the second
// with an amount that is no amount, gives one result from a workbook and from the CSV a
// spreadsheet saves of the same sheet: the record the stage takes out for its amount is
// one of its TIN's rows all the same. Both routes store the same recipients, count the
// same, list the same rows for the pair, and name the bad amount of the second record
// once at most (the text file by its line, as it names every value that does not fit).
// So also where the pair's TIN is one the TIN rules refuse: a form that refuses a TIN it
// takes once before its other checks refuses it so on both routes, and neither lists the
// sound record for its TIN as well.
TEST_F(ImportRowsTakenOutTest, ATinOnTwoRecordsOneWithABadAmountGivesOneResultOnBothRoutes)
{
    QTemporaryDir dir;
    int checked = 0;
    int repeatsFirst = 0;
    for (const ImportForm* form : ImportForms()) {
        if (form->ownCleanUp || (form->duplicateCode.isEmpty() && form->sameNameCode.isEmpty() && !form->tinWarnings))
            continue;
        repeatsFirst += form->cleanUp.has(ImportCleanUpStep::FindRepeatsFirst) ? 1 : 0;
        for (const QString pairTin : {QStringLiteral("400-12-3456"), QStringLiteral("666-12-3456")}) {
            SCOPED_TRACE(form->formCode.toStdString() + " " + pairTin.toStdString());
            const StagedRecipientFields& f = form->staged;
            const QStringList fields = textFileColumns(*form);
            // An amount of the layout no check of a single row reads, one no check of the
            // form's own reads where it has one.
            QString amount;
            for (const QString& field : fields) {
                if (!form->amountFields.contains(field) || form->rowCheckFields.contains(field) || field == fields.value(0))
                    continue;
                if (amount.isEmpty() || (form->ownCheckFields.contains(amount) && !form->ownCheckFields.contains(field)))
                    amount = field;
            }
            ASSERT_FALSE(amount.isEmpty());
            QMap<QString, QString> first = soundCells(*form, pairTin, QStringLiteral("DOE"));
            QMap<QString, QString> second = soundCells(*form, pairTin, QStringLiteral("ROE"));
            second.insert(f.firstName, QStringLiteral("BOB"));
            second.insert(amount, QStringLiteral("ABC"));
            const QMap<QString, QString> other = soundCells(*form, QStringLiteral("401-12-3456"), QStringLiteral("LEE"));
            const QList<QMap<QString, QString>> records{first, second, other};

            const auto outcome = [&](const ImportRun& run) {
                PairOutcome found{run.original, run.errors, run.total, run.listed, {}, {}};
                for (const QVariantList& row : rows("SELECT SSN, LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"))
                    found.errorRows.append(row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|')
                                           + row[2].toString());
                for (const QVariantList& row : rows("SELECT SSN, LNAME FROM PERSON WHERE COMPANYID = 1 ORDER BY SSN, LNAME"))
                    found.stored.append(row[0].toString() + QLatin1Char('|') + row[1].toString());
                return found;
            };
            const auto clear = [&] {
                exec("DELETE FROM TempPayeeErr");
                exec("DELETE FROM PERSON WHERE COMPANYID = 1");
                exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            };

            // The workbook, its records from the form's first data row.
            clear();
            QList<QStringList> sheet;
            for (int row = 2; row < form->firstDataRow; ++row)
                sheet.append(QStringList{QStringLiteral("HEADING")});
            for (const QMap<QString, QString>& record : records)
                sheet.append(sheetRow(*form, record));
            const QString path = dir.filePath(form->formCode + QStringLiteral(".xlsx"));
            WriteTextWorkbook(path, form->worksheet, sheet, 2);
            const ImportSheet read = ReadImportSheet(*form, path, records.size());
            ASSERT_TRUE(read.read.ok());
            ImportRun sheetRun = runOf(*form, 1);
            ASSERT_EQ(RunImport(db, sheetRun, *form, read, prefixes).result, ImportResult::Imported);
            PairOutcome fromSheet = outcome(sheetRun);

            // The same sheet saved as CSV: its names' row, then every field of each record,
            // quoted where needed.
            clear();
            QMap<QString, QString> names;
            for (const QString& field : fields)
                names.insert(field, field);
            const QString text = spreadsheetText(fields, QList<QMap<QString, QString>>{names} + records, ",", true, false);
            TextImportOptions options{",", "\"", true};
            SetTextImportLayout(options, *form);
            ImportRun textRun = runOf(*form, 1);
            ASSERT_EQ(RunTextImport(db, textRun, *form, ReadTextImportFileRecords(text, options), prefixes).result,
                      ImportResult::Imported);
            PairOutcome fromText = outcome(textRun);

            // The bad amount, named by each route in its own words.
            const QString sheetAmount = pairTin + QStringLiteral("|ROE|The amount in %1 is not a number").arg(amount);
            const QString textAmount = pairTin + QStringLiteral("|ROE|Line 3: 'ABC' does not fit %1 (an amount)").arg(amount);
            EXPECT_LE(fromSheet.errorRows.removeAll(sheetAmount), 1);
            EXPECT_EQ(fromText.errorRows.removeAll(textAmount), 1);
            EXPECT_EQ(fromText.errorRows, fromSheet.errorRows);
            EXPECT_EQ(fromText.stored, fromSheet.stored);
            EXPECT_EQ(fromText.original, fromSheet.original);
            EXPECT_EQ(fromText.errors, fromSheet.errors);
            EXPECT_EQ(fromText.total, fromSheet.total);
            EXPECT_EQ(fromText.listed, fromSheet.listed);
            // The pair is seen: the first record is refused with the second, or listed beside it.
            EXPECT_TRUE(!fromText.stored.contains(pairTin + QStringLiteral("|DOE")) || fromText.listed > 0);
            EXPECT_EQ(fromText.original, 3);
            EXPECT_TRUE(fromText.stored.contains(QStringLiteral("401-12-3456|LEE")));
            ++checked;
        }
    }
    // 1098-E, 1098-T, 1099-CAP, 3921, 3922, 5498-ESA, 5498-SA, W-2, W-2C, W-2G, each with
    // both TINs; 5498-ESA and 5498-SA refuse a repeated TIN first.
    EXPECT_GE(checked, 20);
    EXPECT_GE(repeatsFirst, 2);
}
