#include "ImportFieldFit.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportRowsTakenOut.h"
#include "Import1099MISC.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "TextImport.h"
#include "TextImportFile.h"

#include <gtest/gtest.h>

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
