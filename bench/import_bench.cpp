// A 1099-DIV import of 100,000 rows over 50,000 recipients, from the rows the reader
// returns to the payer's 1096 (stage, clean-up and checks, recipients, returns,
// account numbers, totals, in one transaction), beside a bare prepared insert of the
// same 100,000 rows into [1099DIV] in one transaction: the import's median should stay
// within twice the bare insert's.
//
// The same for a 1099-INT import from the reader's rows and a 1099-MISC import of a
// 100,000-line comma-separated text file from the records the text reader returns
// (staged by position, cleaned, saved), each beside a bare prepared insert of its rows
// into its return table, and for a 1099-MISC sheet of 50,000 rows from the reader's rows.
// Every import shows its captions on a stand-in for the status panel.
//
// The .xlsx reader on the 100,000-row workbook beside libxlsxwriter writing the same
// workbook: the two medians are reported side by side.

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
#include "Workbook.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kRecipients = 50000;

QString tinOf(int recipient)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + recipient / 1000)
        .arg(10 + (recipient % 1000) / 100)
        .arg(1000 + recipient % 100);
}

// The sheet rows of the import, columns A to AM.
const QList<QStringList>& sheetRows()
{
    static const QList<QStringList> rows = [] {
        QList<QStringList> list;
        list.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            const int recipient = i % kRecipients;
            QStringList row;
            for (const ImportColumn& column : Import1099DIVForm().columns) {
                const QString& f = column.field;
                if (f == QLatin1String("FIRSTNAME"))
                    row.append(QStringLiteral("FIRST%1").arg(recipient));
                else if (f == QLatin1String("LASTNAME"))
                    row.append(QStringLiteral("LAST%1").arg(recipient));
                else if (f == QLatin1String("TIN"))
                    row.append(tinOf(recipient));
                else if (f == QLatin1String("ADDR_LN1"))
                    row.append(QStringLiteral("%1 MAIN ST").arg(recipient));
                else if (f == QLatin1String("CITY"))
                    row.append(QStringLiteral("DENVER"));
                else if (f == QLatin1String("STATE"))
                    row.append(QStringLiteral("CO"));
                else if (f == QLatin1String("ZIP"))
                    row.append(QStringLiteral("80202"));
                else if (f == QLatin1String("PHONE"))
                    row.append(QStringLiteral("303-555-1234"));
                else if (f == QLatin1String("ACCOUNT_NO"))
                    row.append(QStringLiteral("AC%1").arg(i));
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
    }();
    return rows;
}

using BenchFile = BenchDataFile;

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
    const QList<QStringList>& rows = sheetRows();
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
        if (outcome.result != ImportResult::Imported || run.total != kRows) {
            state.SkipWithError("the import failed");
            return;
        }
    }
}
BENCHMARK(BM_Import1099DIV)->Apply(ImportBenchShape);

void BM_BareInsert1099DIV(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList>& rows = sheetRows();
    const QStringList columns = {"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                                 "P_PHONE", "R_SSN", "R_FNAME", "R_MNAME", "R_LNAME", "R_SUFFIX", "R_NAME2", "R_ADDR",
                                 "R_CSZ", "ACCT_NO", "FATCA", "TIN_2", "ORD_DIV", "QUA_DIV", "CAP_GAIN", "UNS_12GN",
                                 "SECT_12GN", "GAIN_28RT", "NONTX_DST", "FEDTX_WH", "EXPENSES", "FORG_TXPD", "FORUS_POS",
                                 "CASH", "NONCASH", "EXEMPT_INT", "BOND_INT", "STATE", "STATEID", "STATETAX", "STATE2",
                                 "STATEID2", "STATETAX2", "PERSID", "ID_CLIENT", "FINISHED", "VOID", "CORRECTED", "YEAR"};
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO [1099DIV] (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(db->GetDBHandle(), sql);
        int i = 0;
        for (const QStringList& row : rows) {
            QVariantList values{1, QStringLiteral("12-3456789"), QStringLiteral("Acme"), QString(), QString(), QString(),
                                QStringLiteral("Denver, CO 80202"), QString()};
            values << row[5] << row[0] << row[1] << row[2] << row[3] << row[4] << row[6] << QStringLiteral("DENVER, CO 80202")
                   << row[15] << row[16] << row[17];
            for (int c = 18; c < 39; ++c)
                values << row[c];
            values << (i++ % kRecipients) + 1 << QStringLiteral("1") << -1 << QString() << QString() << QString();
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
}
BENCHMARK(BM_BareInsert1099DIV)->Apply(ImportBenchShape);

// A form's sheet rows: the recipients of the 1099-DIV rows, an amount in each amount box.
QList<QStringList> formRows(const ImportForm& form)
{
    const QList<ImportColumn>& div = Import1099DIVForm().columns;
    QList<QStringList> list;
    list.reserve(kRows);
    for (const QStringList& source : sheetRows()) {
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

// A bare prepared insert of the rows into the form's return table, one transaction.
void bareInsert(DBObj& db, const ImportForm& form, const QList<QStringList>& rows)
{
    QStringList columns;
    QList<int> fieldAt;   // the sheet column of each return column, -1 for a payer value
    for (const ReturnColumn& column : form.returnColumns) {
        columns.append(Bracket(column.column));
        int at = -1;
        for (int c = 0; c < form.columns.size(); ++c)
            at = form.columns[c].field == column.field ? c : at;
        fieldAt.append(at);
    }
    columns << "PERSID" << "ID_CLIENT" << "FINISHED" << "VOID" << "CORRECTED" << "YEAR";
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(form.returnTable(), columns.join(", "), QStringList(columns.size(), "?").join(", "));
    Transaction tx(db);
    SqlStatement insert = SqlStatement::Prepare(db.GetDBHandle(), sql);
    int i = 0;
    for (const QStringList& row : rows) {
        QVariantList values;
        for (int at : fieldAt)
            values << (at >= 0 ? QVariant(row[at]) : QVariant(QStringLiteral("Acme")));
        values[0] = 1;
        values << (i++ % kRecipients) + 1 << QStringLiteral("1") << -1 << QString() << QString() << QString();
        insert.Reset();
        insert.Bind(values);
        insert.Run();
    }
    insert.Finalize();
    tx.commit();
}

void BM_Import1099INT(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = formRows(Import1099INTForm());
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
        if (outcome.result != ImportResult::Imported || run.total != kRows) {
            state.SkipWithError("the import failed");
            return;
        }
    }
}
BENCHMARK(BM_Import1099INT)->Apply(ImportBenchShape);

void BM_BareInsert1099INT(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = formRows(Import1099INTForm());
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        bareInsert(*db, Import1099INTForm(), rows);
    }
}
BENCHMARK(BM_BareInsert1099INT)->Apply(ImportBenchShape);

void BM_ImportText1099MISC(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const ImportForm& form = Import1099MISCForm();
    QByteArray file;
    for (const QStringList& row : formRows(form)) {
        QStringList quoted;
        for (const QString& value : row)
            quoted.append(value.contains(QLatin1Char(',')) ? QString(value).remove(QLatin1Char(',')) : value);
        file += quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    // The rows the text reader returns, as the wizard's Process reads them off the
    // file's text: where the import starts, as the workbook imports start from the rows
    // of the workbook reader.
    TextImportOptions options;
    SetTextImportLayout(options, form);
    const TextImportRecords records = ReadTextImportFileRecords(DecodeTextImportFile(file), options);
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = form.formCode;
        GiveImportBenchPanel(run);
        state.ResumeTiming();
        run.show(QStringLiteral("Stage by position..."));
        const ImportOutcome outcome = RunTextImport(*db, run, form, records, prefixes);
        if (outcome.result != ImportResult::Imported || run.total != kRows) {
            state.SkipWithError("the import failed");
            return;
        }
    }
}
BENCHMARK(BM_ImportText1099MISC)->Apply(ImportBenchShape);

void BM_BareInsert1099MISC(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = formRows(Import1099MISCForm());
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        bareInsert(*db, Import1099MISCForm(), rows);
    }
}
BENCHMARK(BM_BareInsert1099MISC)->Apply(ImportBenchShape);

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
        values[5] = tinOf(int(i % kRecipients));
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

// A 1099-MISC sheet of 50,000 rows over 20,000 recipients, each row with a telephone and
// an account number, from the rows the reader returns to the end of the save, the status
// panel shown every caption of the import (each row's TIN among them), beside a bare
// prepared insert of its rows into [1099MISC].
const QList<QStringList>& miscSheetRows()
{
    static const QList<QStringList> rows = [] {
        QList<QStringList> list;
        for (int i = 0; i < 50000; ++i) {
            QStringList row;
            for (const ImportColumn& column : Import1099MISCForm().columns) {
                const std::optional<QString> cell = ImportBenchPartyCell(column.field, i % kImportBenchRecipients, i);
                row.append(cell ? *cell : column.field == QLatin1String("BOX7") ? QStringLiteral("1,234.5") : QString());
            }
            list.append(row);
        }
        return list;
    }();
    return rows;
}

void BM_Import1099MISCSheet(benchmark::State& state) { RunImportBenchmark(state, Import1099MISCForm(), miscSheetRows()); }
BENCHMARK(BM_Import1099MISCSheet)->Apply(ImportBenchShape);
void BM_BareInsert1099MISCSheet(benchmark::State& state)
{
    RunBareInsertBenchmark(state, Import1099MISCForm(), miscSheetRows());
}
BENCHMARK(BM_BareInsert1099MISCSheet)->Apply(ImportBenchShape);

// The stage's check of every row for control characters, alone, over the 100,000 rows of
// the 1099-DIV import: what it adds to the import beside the insert of each row.
void BM_RowControlCharacterCheck(benchmark::State& state)
{
    const QList<QStringList>& rows = sheetRows();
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

QString writeWorkbook(const QString& path)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "y151099DIV");
    const QList<QStringList>& rows = sheetRows();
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
    const QString path = BenchFile::instance().folder() + QStringLiteral("/write.xlsx");
    sheetRows();
    for (auto _ : state)
        writeWorkbook(path);
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ReadWorkbook(benchmark::State& state)
{
    const QString path = writeWorkbook(BenchFile::instance().folder() + QStringLiteral("/read.xlsx"));
    for (auto _ : state) {
        const SheetRead read = ReadWorkbookSheet(path, QStringLiteral("y151099DIV"), SheetRange{kRows + 12, 40});
        if (!read.ok() || read.rows.size() < kRows) {
            state.SkipWithError("the read failed");
            return;
        }
    }
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
