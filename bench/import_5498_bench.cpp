// A 5498 import of 100,000 rows, from the rows the reader returns to the end of the
// append, beside a bare prepared insert of the same 100,000 rows into [5498] in one
// transaction on the same SQLCipher file: the import's median should stay within twice
// the bare insert's. 20,000 recipients of five rows each; every other row has no RMD
// date (staged as the stand-in and cleared after the append), and one row in twenty
// holds an RMD date that reads as no date, which takes out that row with its error row.

#include <benchmark/benchmark.h>

#include "BenchDataFile.h"
#include "EinPrefixSet.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "modAppend5498.h"

namespace {

constexpr int kRows = 100000;
constexpr int kRecipients = 20000;

QString tinOf(int recipient)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + recipient / 1000)
        .arg(10 + (recipient % 1000) / 100)
        .arg(1000 + recipient % 100);
}

QList<QStringList> sheetRows()
{
    const ImportForm& form = Import5498Form();
    QList<QStringList> list;
    list.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int recipient = i % kRecipients;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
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
            else if (f == QLatin1String("BOX1") || f == QLatin1String("BOX5"))
                row.append(QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX7_IRA"))
                row.append(QStringLiteral("X"));
            else if (f == QLatin1String("BOX12A"))
                row.append(i % 20 == 0 ? QStringLiteral("Thursday") : i % 2 ? QStringLiteral("12/31/2015") : QString());
            else if (f == QLatin1String("BOX12B"))
                row.append(i % 2 ? QStringLiteral("500") : QString());
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

void emptyPayer(DBObj& db)
{
    Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM [5498]"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM PERSON"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM CONTROLID"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM TempPayeeErr"), QStringLiteral("bench"));
    tx.commit();
}

void BM_Import5498(benchmark::State& state)
{
    DBObj* db = BenchDataFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = sheetRows();
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        emptyPayer(*db);
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = Import5498Form().formCode;
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, Import5498Form(), rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total != kRows - kRows / 20) {
            state.SkipWithError("the import failed");
            return;
        }
        state.counters["kept"] = double(run.total);
    }
}

// The same rows straight into [5498]: the return columns the import writes, each value
// the sheet's text of its field, empty for the payer's columns.
void BM_BareInsert5498(benchmark::State& state)
{
    DBObj* db = BenchDataFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const ImportForm& form = Import5498Form();
    const QList<QStringList> rows = sheetRows();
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
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT") << QStringLiteral("FINISHED")
            << QStringLiteral("VOID") << QStringLiteral("CORRECTED") << QStringLiteral("YEAR");
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO [5498] (") + columns.join(QStringLiteral(", "))
                        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (auto _ : state) {
        state.PauseTiming();
        emptyPayer(*db);
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(db->GetDBHandle(), sql);
        int i = 0;
        for (const QStringList& row : rows) {
            QVariantList values;
            values.reserve(columns.size());
            for (int source : sources)
                values.append(source >= 0 ? row[source] : QStringLiteral(""));
            values << (i++ % kRecipients) + 1 << QStringLiteral("1") << -1 << QString() << QString() << QString();
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
}

} // namespace

BENCHMARK(BM_Import5498)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareInsert5498)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
