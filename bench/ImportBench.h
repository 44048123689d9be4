#pragma once

// What the spreadsheet-import benchmarks share: the recipients' TINs, the new data file
// each run starts on, the import run of payer 1 of that file, and the bare prepared
// insert of the same rows that each import is measured against.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "BenchDataFile.h"
#include "EinPrefixSet.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportStatements.h"
#include "SqlStatement.h"
#include "Transaction.h"

// The rows of every import benchmark, and the recipients they name in turn.
constexpr int kImportBenchRows = 100000;
constexpr int kImportBenchRecipients = 20000;

// A recipient's TIN in SSN form: distinct for the first 100,000 recipients.
inline QString ImportBenchTin(int recipient)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + recipient / 1000)
        .arg(10 + (recipient % 1000) / 100)
        .arg(1000 + recipient % 100);
}

// The cells every form's rows share: the recipient's names, TIN, address and telephone,
// and row `row`'s account number; none for another field.
inline std::optional<QString> ImportBenchPartyCell(const QString& field, int recipient, int row)
{
    if (field == QLatin1String("FIRSTNAME"))
        return QStringLiteral("FIRST%1").arg(recipient);
    if (field == QLatin1String("LASTNAME"))
        return QStringLiteral("LAST%1").arg(recipient);
    if (field == QLatin1String("TIN"))
        return ImportBenchTin(recipient);
    if (field == QLatin1String("ADDR_LN1"))
        return QStringLiteral("%1 MAIN ST").arg(recipient);
    if (field == QLatin1String("CITY"))
        return QStringLiteral("DENVER");
    if (field == QLatin1String("STATE"))
        return QStringLiteral("CO");
    if (field == QLatin1String("ZIP"))
        return QStringLiteral("80202");
    if (field == QLatin1String("PHONE"))
        return QStringLiteral("303-555-1234");
    if (field == QLatin1String("ACCOUNT_NO"))
        return QStringLiteral("AC%1").arg(row);
    return std::nullopt;
}

// Every import and bare insert runs one iteration per repetition; the medians of five
// are compared. The fastest of the five is reported too: on a machine shared with
// others it shows what the work itself costs. The count set here stands over
// --benchmark_repetitions; IMPORT_BENCH_REPETITIONS=N in the environment sets another,
// for a median that a busy machine moves less.
inline void ImportBenchShape(benchmark::internal::Benchmark* benchmark)
{
    const int repetitions = qEnvironmentVariableIntValue("IMPORT_BENCH_REPETITIONS");
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions > 0 ? repetitions : 5)
        ->ReportAggregatesOnly(true);
    benchmark->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

// The repetitions of an import and of its bare insert take turns in a random order
// (unless the command line says otherwise), so that a slower spell of the machine falls
// on both sides alike.
inline int RunImportBenchmarks(int argc, char** argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

struct ImportBenchOptions {
    int recipients = kImportBenchRecipients;   // the rows' recipients, in turn: row i is recipient i % recipients
    QString year;                // the screen's year box, for the forms that take it
};

// The shared data file made anew, so that each run starts on the same empty file; null
// (with the benchmark skipped) when it could not be made.
inline DBObj* RenewImportBenchFile(benchmark::State& state)
{
    DBObj* db = BenchDataFile::instance().renew();
    if (!db)
        state.SkipWithError("no data file");
    return db;
}

// The run shows its captions as the import screen does, on a panel that keeps the last
// one, so that the passes that show each row's value are timed with the import. With
// IMPORT_STEPS=1 in the environment it prints when each of its steps begins (milliseconds
// from the start), the rows' captions left out.
inline void GiveImportBenchPanel(ImportRun& run)
{
    if (!qEnvironmentVariableIsSet("IMPORT_STEPS")) {
        auto panel = std::make_shared<QString>();
        run.status = [panel](const QString& caption) { *panel = caption; };
        return;
    }
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    run.status = [clock](const QString& caption) {
        if (caption.contains(QLatin1String(": ")))
            return;
        fprintf(stderr, "%8lld %s\n", clock->elapsed(), qPrintable(caption));
    };
}

// Imports the rows for payer 1, from the reader's rows to the end of the save.
inline void RunImportBenchmark(benchmark::State& state, const ImportForm& form, const QList<QStringList>& rows,
                               const ImportBenchOptions& options = {})
{
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        DBObj* db = RenewImportBenchFile(state);
        if (!db)
            return;
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = form.formCode;
        run.year = options.year;
        GiveImportBenchPanel(run);
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, form, rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total == 0) {
            state.SkipWithError("the import failed");
            return;
        }
        state.counters["kept"] = double(run.total);
        state.counters["errors"] = double(run.errors);
    }
}

// The same rows straight into the return table in one transaction through one prepared
// statement: the return columns the import writes, each value the sheet's text of its
// field (empty for the payer's columns and the fields the sheet lacks), the recipient's
// key, the first return number and the form's status columns.
// Every bare insert runs under the page cache the import sets for itself
// (`ImportPageCache`), so that the two write their rows under the same conditions: on
// the connection's default cache the pages of 100,000 rows spill to the file inside the
// transaction, each spill syncing the journal first, and the bare insert would measure
// the disk: up to three times as long as under the import's cache, and by half more or
// less from run to run.
inline void RunBareInsertBenchmark(benchmark::State& state, const ImportForm& form, const QList<QStringList>& rows,
                                   const ImportBenchOptions& options = {})
{
    QStringList columns;
    QList<int> sources;
    for (const ReturnColumn& column : form.returnColumns) {
        columns.append(column.column);
        int at = -1;
        for (qsizetype i = 0; i < form.columns.size(); ++i) {
            if (form.columns[i].field == column.field)
                at = int(i);
        }
        sources.append(at);
    }
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT");
    QVariantList status;
    for (const auto& [column, value] : form.returnStatus) {
        columns << column;
        status << value;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO ") + form.returnTable() + QStringLiteral(" (")
                        + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (auto _ : state) {
        state.PauseTiming();
        DBObj* db = RenewImportBenchFile(state);
        if (!db)
            return;
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(db->GetDBHandle(), sql);
        int i = 0;
        for (const QStringList& row : rows) {
            QVariantList values;
            values.reserve(columns.size());
            for (int source : sources)
                values.append(source >= 0 ? row[source] : QStringLiteral(""));
            values << (i++ % options.recipients) + 1 << QStringLiteral("1");
            values += status;
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
}
