// Staging a print job of 10,000 and of 100,000 finished 1099-MISC returns of one payer
// with the totals form: copy, state-line clean-up, quote pass, TIN masks, totals row and
// the printed form of every amount. Each run checks that every return reached the print
// table; the time per return at 100,000 should stay within 1.5 times that at 10,000.
#include <benchmark/benchmark.h>

#include "BenchDataFile.h"

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "PrintContext.h"
#include "PrintStaging.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"

namespace {

constexpr qint64 kPayer = 7;
const QByteArray kKey = QByteArrayLiteral("print bench: not the program's key");

void fillReturns(DBObj& db, int kReturns)
{
    Transaction tx(db);
    const QString insert = QStringLiteral(
        "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, R_SSN, R_FNAME, R_LNAME, P_NAME, "
        "RENTS, ROYALTY, NONEE_COM, STATETX1, P_STATE1) VALUES (?, ?, '1', -1, ?, 'Ann', 'O\"Lee', 'Supply', ?, "
        "'0', '12.5', '', 'NY')");
    for (int i = 1; i <= kReturns; ++i) {
        const QString tin = QStringLiteral("%1-%2-%3")
                                .arg(100 + i % 800)
                                .arg(10 + i % 89)
                                .arg(1000 + i % 8999);
        db.Execute(insert, {kPayer, i, tin, QString(QString::number(i) + QStringLiteral(".25"))}, QStringLiteral("bench"));
    }
    tx.commit();
}

void BM_StageMiscWithTotals(benchmark::State& state)
{
    const int kReturns = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
    QString why;
    if (!DataFile::Create(path, kKey, SchemaRegistry::instance(), &why)) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    QuietPrompter prompter;
    DBObj db(prompter);
    db.SetKey(kKey);
    db.DatabaseName(path);
    if (!db.OpenDB()) {
        state.SkipWithError("data file did not open");
        return;
    }
    fillReturns(db, kReturns);
    PrintContext context;
    context.formKey = QStringLiteral("1099MISC");
    context.payerKey = kPayer;
    context.payerText = QStringLiteral("Supply   7");
    context.voidForms = CheckValue::Ticked;
    context.totalForm = CheckValue::Ticked;
    for (int i = 1; i <= kReturns; ++i)
        context.returns.append({i, QStringLiteral("1")});
    PrintStaging staging(db);
    for (auto _ : state) {
        if (!staging.stageJob(context)) {
            state.SkipWithError("staging failed");
            break;
        }
        state.PauseTiming();
        // Every return, and the totals row.
        const qint64 staged = BenchCount(db, QStringLiteral("SELECT count(*) FROM Print99MISC"));
        state.ResumeTiming();
        if (staged < kReturns) {
            state.SkipWithError("staging left returns out of the print table");
            break;
        }
    }
    ReportTimePerItem(state, kReturns);
    db.CloseDB();
}

} // namespace

BENCHMARK(BM_StageMiscWithTotals)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(3);
