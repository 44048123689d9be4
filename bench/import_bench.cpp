// A 1099-DIV import of 10,000 and of 100,000 rows over half as many recipients, from the
// rows the reader
// returns to the payer's 1096 (stage, clean-up and checks, recipients, returns,
// account numbers, totals, in one transaction), beside a bare insert of what that import
// stores (the returns with the payer's block and the recipients' lines, the recipients,
// the account numbers, the 1096 row: RunStoredRowsBenchmark), through prepared inserts in
// one transaction: the import's median should stay within 1.3 times the bare insert's
// (twice at the most), and its time per row at 100,000 within 1.5 times that at 10,000.
//
// The same for a 1099-INT import from the reader's rows, a 1099-MISC import of a text
// file of comma-separated records over half as many recipients from the records the text
// reader returns (staged by position, cleaned, saved), and a 1099-MISC sheet, each at
// the same two sizes beside the bare insert of what it stores.
// Every import shows its captions on a stand-in for the status panel.
//
// The .xlsx reader on the workbooks of 10,000 and 100,000 rows beside libxlsxwriter
// writing the same workbooks: the two medians are reported side by side.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "BenchDataFile.h"
#include "ImportBench.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "EinPrefixSet.h"
#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "Import1099MISC.h"
#include "ImportCleanUp.h"
#include "ImportStatements.h"
#include "TextImport.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportRowsTakenOut.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "WorkbookRead.h"

#include <QElapsedTimer>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The recipients a 1099-DIV sheet of `rows` rows names in turn: two rows each.
int divRecipients(int rows)
{
    return rows / 2;
}

// The sheet rows of a 1099-DIV import, columns A to AM: `count` rows, row i of recipient
// i % `recipients`.
QList<QStringList> divRows(int count, int recipients)
{
    QList<QStringList> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int recipient = i % recipients;
        QStringList row;
        for (const ImportColumn& column : Import1099DIVForm().columns) {
            const QString& f = column.field;
            if (const std::optional<QString> cell = ImportBenchPartyCell(f, recipient, i))
                row.append(*cell);
            else if (f == QLatin1String("BOX1A"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX1B") || f == QLatin1String("BOX4"))
                row.append(QStringLiteral("100"));
            else if (f == QLatin1String("BOX2A"))
                row.append(QStringLiteral("50"));
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

// The rows of the 1099-DIV import of `count` rows, made once.
const QList<QStringList>& sheetRows(int count)
{
    static std::map<int, QList<QStringList>> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, divRows(count, divRecipients(count))).first;
    return found->second;
}

using BenchFile = BenchDataFile;

// The returns of `form` payer 1 has on the open file: every one an import stored.
qint64 storedReturns(DBObj& db, const char* form)
{
    return BenchCount(db, QStringLiteral("SELECT count(*) FROM [") + QLatin1String(form) + QStringLiteral("] WHERE COMPFEDID = 1"));
}

// Each run starts on a new file with payer 1 alone; false, with the benchmark skipped,
// when it could not be made.
bool newFile(benchmark::State& state)
{
    if (BenchFile::instance().renew())
        return true;
    state.SkipWithError("no data file");
    return false;
}

void BM_Import1099DIV(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList>& rows = sheetRows(int(state.range(0)));
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = QStringLiteral("1099DIV");
        GiveImportBenchPanel(run);
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, Import1099DIVForm(), rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total != rows.size() || storedReturns(*db, "1099DIV") != rows.size()) {
            state.SkipWithError("the import did not store a return for every row");
            return;
        }
    }
    ReportTimePerItem(state, double(rows.size()));
}
BENCHMARK(BM_Import1099DIV)->Apply(ImportBenchShapeAtTwoSizes);

void BM_BareInsert1099DIV(benchmark::State& state)
{
    RunBareInsertBenchmark(state, Import1099DIVForm(), sheetRows(int(state.range(0))));
}
BENCHMARK(BM_BareInsert1099DIV)->Apply(ImportBenchShapeAtTwoSizes);

// A form's sheet rows: the recipients of the 1099-DIV rows `from`, an amount in each
// amount box.
QList<QStringList> formRows(const ImportForm& form, const QList<QStringList>& from)
{
    const QList<ImportColumn>& div = Import1099DIVForm().columns;
    QList<QStringList> list;
    list.reserve(from.size());
    for (const QStringList& source : from) {
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            int at = -1;
            for (int c = 0; c < 16; ++c)
                at = div[c].field == column.field ? c : at;
            if (at >= 0)
                row.append(source[at]);
            else if (form.amountFields.contains(column.field))
                row.append(QStringLiteral("1,234.5"));
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

// The rows of the 1099-INT import of `count` rows, made once.
const QList<QStringList>& intRows(int count)
{
    static std::map<int, QList<QStringList>> made;
    auto found = made.find(count);
    if (found == made.end())
        found = made.emplace(count, formRows(Import1099INTForm(), sheetRows(count))).first;
    return found->second;
}

void BM_Import1099INT(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList>& rows = intRows(int(state.range(0)));
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = QStringLiteral("1099INT");
        GiveImportBenchPanel(run);
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, Import1099INTForm(), rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total != rows.size() || storedReturns(*db, "1099INT") != rows.size()) {
            state.SkipWithError("the import did not store a return for every row");
            return;
        }
    }
    ReportTimePerItem(state, double(rows.size()));
}
BENCHMARK(BM_Import1099INT)->Apply(ImportBenchShapeAtTwoSizes);

void BM_BareInsert1099INT(benchmark::State& state)
{
    RunBareInsertBenchmark(state, Import1099INTForm(), intRows(int(state.range(0))));
}
BENCHMARK(BM_BareInsert1099INT)->Apply(ImportBenchShapeAtTwoSizes);

// The records the text reader returns for a 1099-MISC text file of `count` records, two
// of each recipient, as the wizard's Process reads them off the file's text: where the
// import starts, as the workbook imports start from the rows of the workbook reader.
const TextImportRecords& textRecords(int count)
{
    static std::map<int, TextImportRecords> made;
    auto found = made.find(count);
    if (found != made.end())
        return found->second;
    const TextImportRecords records = [count] {
        const ImportForm& form = Import1099MISCForm();
        QByteArray file;
        for (const QStringList& row : formRows(form, divRows(count, count / 2))) {
            QStringList values;
            for (const QString& value : row)
                values.append(value.contains(QLatin1Char(',')) ? QString(value).remove(QLatin1Char(',')) : value);
            file += values.join(QLatin1Char(',')).toUtf8() + "\r\n";
        }
        TextImportOptions options;
        SetTextImportLayout(options, form);
        return ReadTextImportFileRecords(DecodeTextImportFile(file), options);
    }();
    return made.emplace(count, records).first->second;
}

// Imports the text file's records; false, with the benchmark skipped, when the import did
// not store a return for every record.
bool importText(benchmark::State& state, DBObj& db, ImportRun& run, int count)
{
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    run.show(QStringLiteral("Stage by position..."));
    const ImportOutcome outcome = RunTextImport(db, run, Import1099MISCForm(), textRecords(count), prefixes);
    if (outcome.result != ImportResult::Imported || run.total != count || storedReturns(db, "1099MISC") != count) {
        state.SkipWithError("the import did not store a return for every record");
        return false;
    }
    return true;
}

void BM_ImportText1099MISC(benchmark::State& state)
{
    const int count = int(state.range(0));
    textRecords(count);
    for (auto _ : state) {
        state.PauseTiming();
        DBObj* db = RenewImportBenchFile(state);
        if (!db)
            return;
        ImportRun run = ImportBenchRun(*db, Import1099MISCForm());
        state.ResumeTiming();
        if (!importText(state, *db, run, count))
            return;
    }
    ReportTimePerItem(state, count);
}
BENCHMARK(BM_ImportText1099MISC)->Apply(ImportBenchShapeAtTwoSizes);

void BM_BareInsert1099MISC(benchmark::State& state)
{
    const int count = int(state.range(0));
    RunStoredRowsBenchmark(state, QStringLiteral("text 1099MISC of %1").arg(count), [&](DBObj& db) {
        ImportRun run = ImportBenchRun(db, Import1099MISCForm());
        return importText(state, db, run, count);
    });
    ReportTimePerItem(state, count);
}
BENCHMARK(BM_BareInsert1099MISC)->Apply(ImportBenchShapeAtTwoSizes);

// The text reader over files of 25,000 to 200,000 lines of 40 values with the quote as
// qualifier: every tenth line holds a lone quote, which a quoted value five lines on
// would close, and every tenth a value of two lines in quotes. Its time grows with the
// lines alone.
void BM_ReadTextFileLines(benchmark::State& state)
{
    const qsizetype lines = state.range(0);
    QString text;
    for (qsizetype i = 0; i < lines; ++i) {
        QStringList values(40, QStringLiteral("10"));
        values[0] = QStringLiteral("ANN");
        values[2] = i % 10 == 5 ? QStringLiteral("\"DOE\"") : QStringLiteral("DOE");
        values[5] = ImportBenchTin(int(i % divRecipients(kBenchLarge)));
        if (i % 10 == 0)
            values[8] = QStringLiteral("\"");
        if (i % 10 == 7)
            values[6] = QStringLiteral("\"1 ELM ST\nAPT 4\"");
        text += values.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    TextImportOptions options;
    options.qualifier = QStringLiteral("\"");
    options.fields = 40;
    for (auto _ : state) {
        const TextImportRecords read = ReadTextImportFileRecords(text, options);
        if (read.records.size() != lines || read.unclosed.size() != (lines + 9) / 10) {
            state.SkipWithError("the file was not read as its lines say");
            return;
        }
        benchmark::DoNotOptimize(read.records.size());
    }
    state.SetComplexityN(lines);
}
BENCHMARK(BM_ReadTextFileLines)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Complexity(benchmark::oN);

// A 1099-MISC sheet over a fifth as many recipients as rows, each row with a telephone and
// an account number, from the rows the reader returns to the end of the save, the status
// panel shown every caption of the import (each row's TIN among them), beside the bare
// insert of what it stores.
QList<QStringList> miscSheetRows(int count)
{
    QList<QStringList> list;
    for (int i = 0; i < count; ++i) {
        QStringList row;
        for (const ImportColumn& column : Import1099MISCForm().columns) {
            const std::optional<QString> cell = ImportBenchPartyCell(column.field, i % ImportBenchRecipients(count), i);
            row.append(cell ? *cell : column.field == QLatin1String("BOX7") ? QStringLiteral("1,234.5") : QString());
        }
        list.append(row);
    }
    return list;
}

void BM_Import1099MISCSheet(benchmark::State& state)
{
    RunImportBenchmark(state, Import1099MISCForm(), miscSheetRows(int(state.range(0))));
}
BENCHMARK(BM_Import1099MISCSheet)->Apply(ImportBenchShapeAtTwoSizes);
void BM_BareInsert1099MISCSheet(benchmark::State& state)
{
    RunBareInsertBenchmark(state, Import1099MISCForm(), miscSheetRows(int(state.range(0))));
}
BENCHMARK(BM_BareInsert1099MISCSheet)->Apply(ImportBenchShapeAtTwoSizes);

// The stage's check of every row for control characters, alone, over the 100,000 rows of
// the 1099-DIV import: what it adds to the import beside the insert of each row.
void BM_RowControlCharacterCheck(benchmark::State& state)
{
    const QList<QStringList>& rows = sheetRows(kBenchLarge);
    QStringList fields;
    for (const ImportColumn& column : Import1099DIVForm().columns)
        fields.append(column.field);
    const ImportTextColumns text(Import1099DIVForm(), fields);
    for (auto _ : state) {
        qsizetype faults = 0;
        for (const QStringList& row : rows)
            faults += ImportRowFault(row, text).isEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(faults);
    }
}
BENCHMARK(BM_RowControlCharacterCheck)->Apply(ImportBenchShape);

QString writeWorkbook(const QString& path, int count)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "y151099DIV");
    const QList<QStringList>& rows = sheetRows(count);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].isEmpty())
                continue;
            const QByteArray text = rows[r][c].toUtf8();
            worksheet_write_string(sheet, lxw_row_t(r + 9), lxw_col_t(c), text.constData(), nullptr);
        }
    }
    workbook_close(workbook);
    return path;
}

void BM_WriteWorkbook(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString path = BenchFile::instance().folder() + QStringLiteral("/write.xlsx");
    sheetRows(count);
    for (auto _ : state)
        writeWorkbook(path, count);
    ReportTimePerItem(state, count);
}
BENCHMARK(BM_WriteWorkbook)
    ->Apply(BenchAtTwoSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_ReadWorkbook(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString path = writeWorkbook(BenchFile::instance().folder() + QStringLiteral("/read.xlsx"), count);
    for (auto _ : state) {
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("y151099DIV"), SheetRange{count + 12, 40});
        if (!read.ok() || read.rows.size() < count) {
            state.SkipWithError("the read failed");
            return;
        }
    }
    ReportTimePerItem(state, count);
}
BENCHMARK(BM_ReadWorkbook)
    ->Apply(BenchAtTwoSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
