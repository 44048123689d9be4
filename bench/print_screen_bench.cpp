// The print screen's payer refresh, without its window (both recipient lists, the
// alignment caps, load and offsets, the analysis line), and Down over every return of
// the payer chosen: for a payer of 10,000 1099-MISC returns and one of 100,000, in a file
// of 100 further payers with 1,000 each. Each reports its time per return ("per_return"),
// so growth shows as a ratio in one run.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "AlignmentOffsets.h"
#include "AlignmentStore.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "PrintedMarks.h"
#include "Prompter.h"
#include "RecipientAnalysis.h"
#include "SchemaRegistry.h"
#include "StatusLists.h"
#include "SqlStatement.h"
#include "Transaction.h"

#include <memory>

namespace {

// The payer of each size.
qint64 payerOf(qint64 returns)
{
    return returns == 10000 ? 7 : 8;
}
constexpr int kOtherPayers = 100;
constexpr int kOtherReturns = 1000;
const QByteArray kKey = QByteArrayLiteral("print screen bench: not the program's key");

struct BenchFile {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};
    bool open = false;

    BenchFile()
    {
        const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
        QString why;
        if (!DataFile::Create(path, kKey, SchemaRegistry::instance(), &why))
            return;
        db.SetKey(kKey);
        db.DatabaseName(path);
        if (!db.OpenDB())
            return;
        // The page cache the program opens its data file with.
        db.Exec(QStringLiteral("PRAGMA cache_size = -65536"));
        Transaction tx(db);
        SqlStatement person = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, FNAME, LNAME, NameList, [1099MISC]) "
                                             "VALUES (?, ?, ?, 'Ann', ?, ?, -1)"));
        SqlStatement form = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, R_SSN, R_FNAME, R_LNAME) "
                           "VALUES (?, ?, '1', -1, ?, ?, 'Ann', ?)"));
        auto add = [&](qint64 payer, int count) {
            for (int i = 1; i <= count; ++i) {
                const QString tin = QStringLiteral("%1-%2-%3").arg(100 + i % 800).arg(10 + i % 89).arg(1000 + i % 8999);
                const QString last = QStringLiteral("Lee%1").arg(i);
                const QString nameList = last + QStringLiteral(", Ann");
                person.Reset();
                person.Bind({payer, i, tin, last, nameList});
                person.Run();
                form.Reset();
                form.Bind({payer, i, i % 3 == 0 ? -1 : 0, tin, last});
                form.Run();
            }
        };
        add(payerOf(10000), 10000);
        add(payerOf(100000), 100000);
        for (int p = 0; p < kOtherPayers; ++p)
            add(100 + p, kOtherReturns);
        person.Finalize();
        form.Finalize();
        tx.commit();
        open = true;
    }
};

BenchFile& benchFile()
{
    static std::unique_ptr<BenchFile> file = std::make_unique<BenchFile>();
    return *file;
}

// The time of one of the payer's returns: the run's time spread over them.
void perReturn(benchmark::State& state)
{
    state.counters["per_return"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void twoSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_PayerRefresh(benchmark::State& state)
{
    BenchFile& file = benchFile();
    if (!file.open) {
        state.SkipWithError("data file not made");
        return;
    }
    const qint64 returns = state.range(0);
    const qint64 payer = payerOf(returns);
    AlignmentStore alignment(file.db);
    StatusListOptions options;
    options.formKey = QStringLiteral("1099MISC");
    options.payerKey = payer;
    options.sortText = QStringLiteral("TIN");
    for (auto _ : state) {
        const auto top = ListNotPrinted(file.db, options);
        const auto bottom = ListPrinted(file.db, options);
        benchmark::DoNotOptimize(AnalysePayees(file.db, payer, qsizetype(top.size()), qsizetype(bottom.size())));
        alignment.LimitAlignment();
        AlignmentScreenChoice choice;
        choice.formKey = options.formKey;
        choice.twoUpEnabled = choice.twoUp = true;
        choice.texts = alignment.LoadAlignment(options.formKey, false).texts;
        benchmark::DoNotOptimize(SetAlignmentTwips(choice));
        if (qint64(top.size() + bottom.size()) != returns)
            state.SkipWithError(("lists incomplete: " + std::to_string(top.size()) + "/" + std::to_string(bottom.size())).c_str());
    }
    perReturn(state);
}
BENCHMARK(BM_PayerRefresh)->Apply(twoSizes);

// Down with every return of the payer chosen; each run's marks are taken back, untimed.
void BM_DownEveryReturnChosen(benchmark::State& state)
{
    BenchFile& file = benchFile();
    if (!file.open) {
        state.SkipWithError("data file not made");
        return;
    }
    const qint64 returns = state.range(0);
    PrintContext context;
    context.formKey = QStringLiteral("1099MISC");
    context.payerKey = payerOf(returns);
    for (qint64 i = 1; i <= returns; ++i)
        context.returns.append({i, QStringLiteral("1")});
    for (auto _ : state) {
        if (MarkChosenPrinted(file.db, context) != MarkResult::Marked)
            state.SkipWithError("Down failed");
        state.PauseTiming();
        if (UnmarkChosenPrinted(file.db, context) != MarkResult::Marked)
            state.SkipWithError("Up failed");
        state.ResumeTiming();
    }
    perReturn(state);
}
BENCHMARK(BM_DownEveryReturnChosen)->Apply(twoSizes);

} // namespace
