#pragma once

#include <benchmark/benchmark.h>

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "BenchDataFile.h"
#include "BenchSupport.h"
#include "DBObj.h"
#include "Transaction.h"

// What the print benchmarks share: their sizes, a data file of that many 1099-MISC
// returns of one payer, and their time per return.

// The sizes a benchmark runs at: the numbers the environment variable `name` lists ("1000,
// 10000"), else 10,000 and 100,000.
inline QList<int> BenchSizes(const char* name)
{
    QList<int> found;
    for (const QString& size : qEnvironmentVariable(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        found.append(size.toInt());
    return found.isEmpty() ? QList<int>{10000, 100000} : found;
}

// One run a repetition at each size, timed on the wall clock.
inline void RunAtSizes(benchmark::internal::Benchmark* bench, const QList<int>& sizes, int repetitions)
{
    for (int size : sizes)
        bench->Arg(size);
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(repetitions);
}

// The run's time divided by its returns, so that growth shows as a ratio between sizes.
inline void SecondsPerReturn(benchmark::State& state, int returns)
{
    state.counters["s_per_return"] = benchmark::Counter(double(returns), benchmark::Counter::kIsIterationInvariantRate
                                                                             | benchmark::Counter::kInvert);
}

// A data file of `returns` finished 1099-MISC returns of payer 7 ("Acme Supply Co"), made by
// bulk inserts in one unit of work. `ready` is false when it could not be made.
struct MiscReturnsFile {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};
    int returns = 0;
    bool ready = false;

    explicit MiscReturnsFile(int count) : returns(count)
    {
        if (!OpenNewBenchDataFile(db, folder.filePath(QStringLiteral("w2015.mdb")),
                                  QByteArrayLiteral("print bench: not the program's key")))
            return;
        Transaction tx(db);
        if (db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, CITY, STATE, ZIP) "
                                      "VALUES (7, 'Acme Supply Co', '12-3456789', 'Springfield', 'IL', '62701')"),
                       QStringLiteral("bench"))
            != 0)
            return;
        const QString insert = QStringLiteral(
            "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, VOID, FEDERALID, P_NAME, P_ADDRLN1, "
            "P_CSZ, P_PHONE, R_SSN, R_FNAME, R_LNAME, R_ADDR, R_CSZ, ACCT_NO, RENTS, NONEE_COM, FEDTX_WH, "
            "STATETX1, P_STATE1, P_STATEID1, STATEINC1) VALUES (7, ?, '1', -1, '', '12-3456789', 'Acme Supply Co', "
            "'100 Main Street', 'Springfield, IL 62701', '(217) 555-0100', ?, 'Ann', ?, '5 Elm Street', "
            "'Peoria, IL 61602', ?, ?, '12.5', '100', '5', 'IL', '123456', ?)");
        for (int i = 1; i <= returns; ++i) {
            if (db.Execute(insert,
                           {i, QStringLiteral("%1-%2-1234").arg(100 + i % 800).arg(10 + i % 89),
                            QStringLiteral("Lee%1").arg(i), QStringLiteral("AC%1").arg(i),
                            QString(QString::number(i) + QStringLiteral(".25")), QString::number(i * 2)},
                           QStringLiteral("bench"))
                != 0)
                return;
        }
        tx.commit();
        ready = true;
    }

    // The file of `returns` returns, made at its first use and kept for the whole run.
    static MiscReturnsFile& of(int returns)
    {
        static QMap<int, std::shared_ptr<MiscReturnsFile>> files;
        std::shared_ptr<MiscReturnsFile>& file = files[returns];
        if (!file)
            file = std::make_shared<MiscReturnsFile>(returns);
        return *file;
    }
};
