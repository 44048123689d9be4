#include "Import1099MISC.h"
#include "ImportCaptions.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "TextRecords.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

// A pass over many rows draws its first row's caption at once, then at most every 50 ms,
// and its last row's always: a large import costs few drawings.
TEST(ImportRowCaptions, APassDrawsItsFirstAndLastRowsAndFewBetween)
{
    ImportRun run;
    QStringList shown;
    run.status = [&](const QString& caption) { shown.append(caption); };
    QElapsedTimer took;
    took.start();
    ImportRowCaptions rows(run, QStringLiteral("Check TIN format: "));
    constexpr int kRows = 200000;
    for (int row = 1; row <= kRows; ++row)
        rows.row(QByteArray::number(row));
    rows.finish();
    const qint64 elapsed = took.elapsed();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.first(), "Check TIN format: 1");
    EXPECT_EQ(shown.last(), "Check TIN format: 200000");
    EXPECT_LE(shown.size(), 2 + elapsed / 50);

    // A number shows as its digits; a pass without rows draws nothing.
    shown.clear();
    ImportRowCaptions counted(run, QStringLiteral(" Number of Records: "));
    counted.row(qint64(1));
    counted.row(qint64(2));
    counted.finish();
    ImportRowCaptions(run, QStringLiteral("Record Account No: ")).finish();
    EXPECT_EQ(shown, (QStringList{" Number of Records: 1", " Number of Records: 2"}));
}

class ImportCaptionsTest : public ImportFixture {};

// What the status panel shows through a small 1099-MISC import, in order: every step's
// caption and each row's telephone, TIN, count and account number; a text file's import
// shows the same but the copying.
TEST_F(ImportCaptionsTest, ASmallImportShowsEveryStepAndRowInOrder)
{
    const ImportForm& form = Import1099MISCForm();
    const QList<QStringList> rows = {
        sheetRow(form, {{"TIN", "400-12-3456"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"PHONE", "303-555-1234"},
                        {"ACCOUNT_NO", "AC1"}, {"BOX1", "10"}}),
        sheetRow(form, {{"TIN", "401-12-3456"}, {"FIRSTNAME", "BOB"}, {"LASTNAME", "ROE"}, {"PHONE", "303-555-9876"},
                        {"ACCOUNT_NO", "AC2"}, {"BOX1", "20"}}),
    };
    const QStringList cleanUp = {"Clean up 1099MISC tax...",
                                 "Format 1099MISC tax...",
                                 "Check Phone Format: (303) 555-1234",
                                 "Check Phone Format: (303) 555-9876",
                                 "Check TIN format . . .",
                                 "Check TIN format: 400-12-3456",
                                 "Check TIN format: 401-12-3456",
                                 "Check TIN errors..."};
    const QStringList save = {" Save tax records...",
                              " Create ID...",
                              " Finalizing tax file...",
                              " Number of Records: 1",
                              " Number of Records: 2",
                              " Counting tax transactions...",
                              "Record Account No: AC1",
                              "Record Account No: AC2",
                              " Calculate 1096 tax..."};

    // The 1096 rebuild writes into the main window's progress panel instead.
    QStringList shown;
    QStringList summary;
    ImportRun run = runOf(form, 1);
    run.status = [&](const QString& caption) { shown.append(caption); };
    run.summaryStatus = [&](const QString& caption) { summary.append(caption); };
    ImportOutcome outcome = RunImport(db, run, form, rows, prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(shown, QStringList{"Copying 1099MISC tax..."} + cleanUp + save);
    EXPECT_EQ(summary, QStringList{"Create 1096 info"});

    shown.clear();
    summary.clear();
    outcome = RunTextImport(db, run, form, LineRecords(rows), prefixes);
    ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
    EXPECT_EQ(shown, cleanUp + save);
    // The 1096 row the first import made is updated, as the rebuild updates it.
    EXPECT_EQ(summary, QStringList{"Update 1096 info"});
}

// Rows of another payer left in the staging table by an earlier run are neither shown
// nor counted: each import empties the table before it stages its own rows, through a
// workbook's route and a text file's alike.
TEST_F(ImportCaptionsTest, RowsLeftInTheStagingTableAreNeitherShownNorCounted)
{
    const ImportForm& form = Import1099MISCForm();
    const QList<QStringList> rows = {
        sheetRow(form, {{"TIN", "400-12-3456"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "DOE"}, {"PHONE", "303-555-1234"},
                        {"BOX1", "10"}}),
        sheetRow(form, {{"TIN", "401-12-3456"}, {"FIRSTNAME", "BOB"}, {"LASTNAME", "ROE"}, {"BOX1", "20"}}),
    };
    for (const bool text : {false, true}) {
        SCOPED_TRACE(text ? "text file" : "workbook");
        ASSERT_EQ(db.Exec(QStringLiteral("INSERT INTO y151099MISC (TIN, FIRSTNAME, LASTNAME, PHONE, BOX1, COMPFEDID) "
                                         "VALUES ('100-00-0001', 'OLD', 'ROW', '(999) 555-0000', '5.00', 2)")),
                  0);
        QStringList shown;
        ImportRun run = runOf(form, 1);
        run.status = [&](const QString& caption) { shown.append(caption); };
        const ImportOutcome outcome =
            text ? RunTextImport(db, run, form, LineRecords(rows), prefixes) : RunImport(db, run, form, rows, prefixes);
        ASSERT_EQ(outcome.result, ImportResult::Imported) << outcome.failedStep.toStdString();
        EXPECT_EQ(run.original, 2);
        EXPECT_EQ(run.total, 2);
        QStringList passes;
        for (const QString& caption : shown) {
            if (caption.startsWith(QLatin1String("Check Phone Format: ")) || caption.startsWith(QLatin1String("Check TIN format: ")))
                passes.append(caption);
        }
        EXPECT_EQ(passes, (QStringList{"Check Phone Format: (303) 555-1234", "Check TIN format: 400-12-3456",
                                       "Check TIN format: 401-12-3456"}));
        // The file's own staging table was emptied too, and the run is done with it.
        EXPECT_EQ(this->rows(QStringLiteral("SELECT count(*) FROM main.y151099MISC")), (QList<QVariantList>{{0}}));
        EXPECT_FALSE(run.stagedForPayerOnly);
    }
}
