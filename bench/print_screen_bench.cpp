// The print screen's payer refresh for a payer with 10,000 1099-MISC returns in a file
// of 100 further payers with 1,000 each (both recipient lists, the alignment caps, load
// and offsets, the analysis line), and Down over 10,000 chosen returns.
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
#include "Transaction.h"

#include <memory>

namespace {

constexpr qint64 kPayer = 7;
constexpr int kPayerReturns = 10000;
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
        Transaction tx(db);
        const QString insert = QStringLiteral(
            "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, R_SSN, R_FNAME, R_LNAME) "
            "VALUES (?, ?, '1', -1, ?, ?, 'Ann', ?)");
        const QString person = QStringLiteral(
            "INSERT INTO PERSON (COMPANYID, PERSID, SSN, FNAME, LNAME, NameList, [1099MISC]) "
            "VALUES (?, ?, ?, 'Ann', ?, ?, -1)");
        auto add = [&](qint64 payer, int count) {
            for (int i = 1; i <= count; ++i)
                db.Execute(person,
                           {payer, i,
                            QStringLiteral("%1-%2-%3").arg(100 + i % 800).arg(10 + i % 89).arg(1000 + i % 8999),
                            QStringLiteral("Lee%1").arg(i), QStringLiteral("Lee%1, Ann").arg(i)},
                           QStringLiteral("bench"));
            for (int i = 1; i <= count; ++i)
                db.Execute(insert,
                           {payer, i, i % 3 == 0 ? -1 : 0,
                            QStringLiteral("%1-%2-%3").arg(100 + i % 800).arg(10 + i % 89).arg(1000 + i % 8999),
                            QStringLiteral("Lee%1").arg(i)},
                           QStringLiteral("bench"));
        };
        add(kPayer, kPayerReturns);
        for (int p = 0; p < kOtherPayers; ++p)
            add(100 + p, kOtherReturns);
        tx.commit();
        open = true;
    }
};

BenchFile& benchFile()
{
    static std::unique_ptr<BenchFile> file = std::make_unique<BenchFile>();
    return *file;
}

void BM_PayerRefreshTenThousandMisc(benchmark::State& state)
{
    BenchFile& file = benchFile();
    if (!file.open) {
        state.SkipWithError("data file not made");
        return;
    }
    AlignmentStore alignment(file.db);
    StatusListOptions options;
    options.formKey = QStringLiteral("1099MISC");
    options.payerKey = kPayer;
    options.sortText = QStringLiteral("TIN");
    for (auto _ : state) {
        const auto top = ListNotPrinted(file.db, options);
        const auto bottom = ListPrinted(file.db, options);
        benchmark::DoNotOptimize(AnalysePayees(file.db, kPayer, qsizetype(top.size()), qsizetype(bottom.size())));
        alignment.LimitAlignment();
        AlignmentScreenChoice choice;
        choice.formKey = options.formKey;
        choice.twoUpEnabled = choice.twoUp = true;
        choice.texts = alignment.LoadAlignment(options.formKey, false);
        benchmark::DoNotOptimize(SetAlignmentTwips(choice));
        if (top.size() + bottom.size() != kPayerReturns)
            state.SkipWithError(("lists incomplete: " + std::to_string(top.size()) + "/" + std::to_string(bottom.size())).c_str());
    }
}
BENCHMARK(BM_PayerRefreshTenThousandMisc)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DownTenThousandChosen(benchmark::State& state)
{
    BenchFile& file = benchFile();
    if (!file.open) {
        state.SkipWithError("data file not made");
        return;
    }
    PrintContext context;
    context.formKey = QStringLiteral("1099MISC");
    context.payerKey = kPayer;
    for (int i = 1; i <= kPayerReturns; ++i)
        context.returns.append({i, QStringLiteral("1")});
    for (auto _ : state) {
        if (MarkChosenPrinted(file.db, context) != MarkResult::Marked)
            state.SkipWithError("Down failed");
        state.PauseTiming();
        UnmarkChosenPrinted(file.db, context);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DownTenThousandChosen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
