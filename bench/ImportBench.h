#pragma once

// What the spreadsheet-import benchmarks share: the recipients' TINs, the new data file
// each run starts on, the import run of payer 1 of that file, and the bare insert of
// what the import stores that each import is measured against.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "BenchDataFile.h"
#include "ImportBenchStored.h"
#include "EinPrefixSet.h"
#include "ImportForm.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "ImportStatements.h"
#include "SqlStatement.h"
#include "Transaction.h"

// The rows of an import benchmark are its argument, 10,000 or 100,000 (BenchAtTwoSizes);
// they name in turn one recipient for every five rows.
inline int ImportBenchRecipients(int rows)
{
    return rows / 5;
}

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
    benchmark->UseRealTime();
    const int repetitions = qEnvironmentVariableIntValue("IMPORT_BENCH_REPETITIONS");
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions > 0 ? repetitions : 5)
        ->ReportAggregatesOnly(true);
    benchmark->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });
}

// An import or a bare insert at the two sizes, its argument the rows of the sheet.
inline void ImportBenchShapeAtTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    ImportBenchShape(benchmark);
    benchmark->Arg(kBenchSmall)->Arg(kBenchLarge);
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
    QString year;   // the screen's year box, for the forms that take it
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

// The run of an import of payer 1 of the open file, its captions on a stand-in panel.
inline ImportRun ImportBenchRun(DBObj& db, const ImportForm& form, const ImportBenchOptions& options = {})
{
    ImportRun run;
    run.payer = *LoadImportPayer(db, 1);
    run.formCode = form.formCode;
    run.year = options.year;
    GiveImportBenchPanel(run);
    return run;
}

// Imports the rows, from the reader's rows to the end of the save; false, with the
// benchmark skipped, when the import failed or did not store a return for every row it
// kept (nor kept any).
inline bool ImportBenchRows(benchmark::State& state, DBObj& db, ImportRun& run, const ImportForm& form,
                            const QList<QStringList>& rows)
{
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    const ImportOutcome outcome = RunImport(db, run, form, rows, prefixes);
    if (outcome.result != ImportResult::Imported) {
        state.SkipWithError(QString(QStringLiteral("the import failed at: ") + outcome.failedStep).toUtf8().constData());
        return false;
    }
    const qint64 stored = BenchCount(db, QStringLiteral("SELECT count(*) FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
    if (run.total == 0 || stored != run.total) {
        state.SkipWithError(QStringLiteral("the import kept %1 of %2 rows and stored %3 returns")
                                .arg(run.total)
                                .arg(rows.size())
                                .arg(stored)
                                .toUtf8()
                                .constData());
        return false;
    }
    state.counters["kept"] = double(run.total);
    state.counters["errors"] = double(run.errors);
    return true;
}

// Imports the rows for payer 1, from the reader's rows to the end of the save.
inline void RunImportBenchmark(benchmark::State& state, const ImportForm& form, const QList<QStringList>& rows,
                               const ImportBenchOptions& options = {})
{
    for (auto _ : state) {
        state.PauseTiming();
        DBObj* db = RenewImportBenchFile(state);
        if (!db)
            return;
        ImportRun run = ImportBenchRun(*db, form, options);
        state.ResumeTiming();
        if (!ImportBenchRows(state, *db, run, form, rows))
            return;
    }
    ReportTimePerItem(state, double(rows.size()));
}

// The bare insert beside the import of a sheet's rows: what that import stores, stored
// straight (RunStoredRowsBenchmark), its time given per row of the sheet.
inline void RunBareInsertBenchmark(benchmark::State& state, const ImportForm& form, const QList<QStringList>& rows,
                                   const ImportBenchOptions& options = {})
{
    RunStoredRowsBenchmark(state, QStringLiteral("sheet %1 of %2").arg(form.formCode).arg(rows.size()), [&](DBObj& db) {
        ImportRun run = ImportBenchRun(db, form, options);
        return ImportBenchRows(state, db, run, form, rows);
    });
    ReportTimePerItem(state, double(rows.size()));
}
