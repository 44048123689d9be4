// The Totals Report and the address-line rebuild over data files of 100 payers of 100 and
// of 1,000 recipients each (10,000 and 100,000), every recipient with a finished 1099-MISC
// and a W-2, each with its time per recipient: at 100,000 within 1.5 times that at 10,000.
//   BM_TotalsOf1099Misc    the per-payer totals run of 1099-MISC for all payers
//   BM_BareGroupedSum      a bare grouped SUM of the same 17 amounts over the same rows
//   BM_AddressRebuild      the rebuild of every payer's and recipient's city line
//   BM_BareAddressRebuild  the same lines written by one bare statement a table, both
//                          lines at once and with no progress: the rebuild's yardstick
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "AddressRebuild.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "PayerTotals.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

constexpr int kPayers = 100;
const QByteArray kKey = QByteArrayLiteral("reports bench: not the program's key");

// One data file of each size for all benchmarks of the run.
class BenchFile {
public:
    explicit BenchFile(int recipientsEach) : m_db(m_prompter), kRecipients(recipientsEach)
    {
        const QString path = m_folder.filePath(QStringLiteral("w2015.mdb"));
        QString why;
        if (!DataFile::Create(path, kKey, SchemaRegistry::instance(), &why))
            return;
        m_db.SetKey(kKey);
        m_db.DatabaseName(path);
        if (!m_db.OpenDB())
            return;
        fill();
        m_ready = true;
    }
    DBObj& db() { return m_db; }
    bool ready() const { return m_ready; }

private:
    void fill()
    {
        Transaction tx(m_db);
        for (int p = 1; p <= kPayers; ++p) {
            m_db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, CITY, STATE, ZIP, COUNTRYCODE) "
                                        "VALUES (?, ?, '12-3456789', 'SPRINGFIELD', 'IL', '62701', 'US')"),
                         {p, QStringLiteral("Payer %1").arg(p)}, QStringLiteral("bench"));
            for (int r = 1; r <= kRecipients; ++r) {
                const QString tin = QStringLiteral("%1-%2-%3").arg(100 + r % 800).arg(10 + p % 89).arg(1000 + r);
                m_db.Execute(QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, LNAME, CITY, STATE, ZIP, "
                                            "COUNTRYCODE) VALUES (?, ?, ?, 'Lee', 'CHICAGO', 'IL', '60601', 'US')"),
                             {p, r, tin}, QStringLiteral("bench"));
                m_db.Execute(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, VOID, R_SSN, "
                                            "P_NAME, FEDERALID, RENTS, ROYALTY, NONEE_COM, STATETX1) "
                                            "VALUES (?, ?, '1', -1, '', ?, ?, '12-3456789', ?, '0', '12.5', '')"),
                             {p, r, tin, QStringLiteral("Payer %1").arg(p), QString(QString::number(r) + QStringLiteral(".25"))},
                             QStringLiteral("bench"));
                m_db.Execute(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, YEAR, EE_SSN, E_NAME, WAGES) "
                                            "VALUES (?, ?, '1', 'X', ?, ?, '100')"),
                             {p, r, tin, QStringLiteral("Payer %1").arg(p)}, QStringLiteral("bench"));
            }
        }
        tx.commit();
    }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    const int kRecipients;
    bool m_ready = false;
};

// The file of the benchmark's size: its recipients, 100 payers' worth.
BenchFile& benchFile(benchmark::State& state)
{
    const int recipients = int(state.range(0));
    return BenchMadeOnce<BenchFile>(recipients, [recipients] { return new BenchFile(recipients / kPayers); });
}

void BM_TotalsOf1099Misc(benchmark::State& state)
{
    BenchFile& file = benchFile(state);
    if (!file.ready()) {
        state.SkipWithError("data file not made");
        return;
    }
    const TotalsMember* member = TotalsMemberByKey(QStringLiteral("1099MISC"));
    const ReportChoice all{QStringLiteral("Totals Report"), QStringLiteral("1099-MISC"), QStringLiteral("All Payers"),
                           QStringLiteral("0"), QStringLiteral("All Recipients"), {}, QStringLiteral("0"),
                           QStringLiteral("TIN")};
    for (auto _ : state) {
        if (!CreatePrintTotals(file.db(), *member, all))
            state.SkipWithError("totals run failed");
    }
    ReportTimePerItem(state, double(state.range(0)));
}

void BM_BareGroupedSum(benchmark::State& state)
{
    BenchFile& file = benchFile(state);
    if (!file.ready()) {
        state.SkipWithError("data file not made");
        return;
    }
    QStringList sums;
    for (const TotalsAmount& amount : TotalsMemberByKey(QStringLiteral("1099MISC"))->amounts)
        sums.append(QStringLiteral("SUM([") + amount.column + QStringLiteral("])"));
    const QString sql = QStringLiteral("SELECT P_NAME, P_NAME2, FEDERALID, COMPFEDID, COUNT(*), ") + sums.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM [1099MISC] WHERE FINISHED <> 0 GROUP BY P_NAME, P_NAME2, FEDERALID, COMPFEDID");
    for (auto _ : state) {
        RecordSet rows;
        if (!file.db().OpenSnap(rows, sql))
            state.SkipWithError("sum failed");
        int n = 0;
        for (; !rows.IsEOF(); rows.MoveNext())
            ++n;
        benchmark::DoNotOptimize(n);
        file.db().CloseSnap(rows);
    }
    ReportTimePerItem(state, double(state.range(0)));
}

// Every line stale again, so that each run rewrites every row.
void staleLines(DBObj& db)
{
    db.Execute(QStringLiteral("UPDATE [1099MISC] SET P_CSZ = 'old', R_CSZ = 'old'"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("UPDATE W2 SET E_CSZ = 'old', EMP_CITY = 'old'"), QStringLiteral("bench"));
}

void BM_AddressRebuild(benchmark::State& state)
{
    BenchFile& file = benchFile(state);
    if (!file.ready()) {
        state.SkipWithError("data file not made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        staleLines(file.db());
        state.ResumeTiming();
        if (!RebuildAddressLines(file.db()))
            state.SkipWithError("rebuild failed");
    }
    ReportTimePerItem(state, double(state.range(0)));
}

// The city line of `row`'s address parts, as the rebuild composes it.
QString bareCityLine(const QString& row)
{
    auto part = [&row](const char* column) -> QString {
        return QStringLiteral("ifnull(") + row + QLatin1Char('.') + QString::fromLatin1(column) + QStringLiteral(", '')");
    };
    return QStringLiteral("CASE WHEN ") + row + QStringLiteral(".COUNTRYCODE = 'US' COLLATE BINARY THEN ") + part("CITY")
           + QStringLiteral(" || ', ' || ") + part("STATE") + QStringLiteral(" || ' ' || ") + part("ZIP")
           + QStringLiteral(" ELSE ") + part("CITY") + QStringLiteral(" || ', ' || ") + part("PROVINCE")
           + QStringLiteral(" || ', ' || ") + part("POSTALCODE") + QStringLiteral(" || ' ' || ") + part("COUNTRYNAME")
           + QStringLiteral(" END");
}

// The bare rebuild: both line tables, then one statement a table that writes a row's
// payer and recipient lines together where either differs.
bool bareRebuild(DBObj& db)
{
    const auto run = [&db](const QString& sql) { return db.Execute(sql, QStringLiteral("bench")) == 0; };
    Transaction tx(db);
    bool ok = run(QStringLiteral("CREATE TEMP TABLE PayerLines (COMPANYID INTEGER PRIMARY KEY, Line TEXT)"))
              && run(QStringLiteral("INSERT OR REPLACE INTO temp.PayerLines SELECT COMPANYID, ")
                     + bareCityLine(QStringLiteral("COMPANY")) + QStringLiteral(" FROM COMPANY WHERE COMPANYID IS NOT NULL"))
              && run(QStringLiteral("CREATE TEMP TABLE RecipientLines (COMPANYID INTEGER, PERSID INTEGER, Line TEXT, "
                                    "PRIMARY KEY (COMPANYID, PERSID))"))
              && run(QStringLiteral("INSERT OR REPLACE INTO temp.RecipientLines SELECT COMPANYID, PERSID, ")
                     + bareCityLine(QStringLiteral("PERSON")) + QStringLiteral(" FROM PERSON"));
    for (const AddressLineTarget& target : AddressLineTargets()) {
        if (!ok)
            break;
        const QString t = QLatin1Char('[') + target.table + QLatin1Char(']');
        const QString payer = QStringLiteral("coalesce((SELECT P.Line FROM temp.PayerLines P WHERE P.COMPANYID = ") + t
                              + QStringLiteral(".COMPFEDID), ") + target.payerColumn + QLatin1Char(')');
        QString set = target.payerColumn + QStringLiteral(" = ") + payer;
        QString changed = payer + QStringLiteral(" IS NOT ") + target.payerColumn + QStringLiteral(" COLLATE BINARY");
        if (!target.recipientColumn.isEmpty()) {
            const QString recipient = QStringLiteral("coalesce((SELECT L.Line FROM temp.RecipientLines L WHERE "
                                                     "L.COMPANYID = ")
                                      + t + QStringLiteral(".COMPFEDID AND L.PERSID = ") + t + QStringLiteral(".PERSID), ")
                                      + target.recipientColumn + QLatin1Char(')');
            set += QStringLiteral(", ") + target.recipientColumn + QStringLiteral(" = ") + recipient;
            changed += QStringLiteral(" OR ") + recipient + QStringLiteral(" IS NOT ") + target.recipientColumn
                       + QStringLiteral(" COLLATE BINARY");
        }
        ok = run(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ") + changed);
    }
    ok = ok && run(QStringLiteral("DROP TABLE temp.PayerLines")) && run(QStringLiteral("DROP TABLE temp.RecipientLines"));
    if (ok)
        tx.commit();
    else
        run(QStringLiteral("DROP TABLE IF EXISTS temp.PayerLines"));
    return ok;
}

void BM_BareAddressRebuild(benchmark::State& state)
{
    BenchFile& file = benchFile(state);
    if (!file.ready()) {
        state.SkipWithError("data file not made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        staleLines(file.db());
        state.ResumeTiming();
        if (!bareRebuild(file.db()))
            state.SkipWithError("rebuild failed");
    }
    ReportTimePerItem(state, double(state.range(0)));
}

} // namespace

BENCHMARK(BM_TotalsOf1099Misc)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareGroupedSum)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddressRebuild)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareAddressRebuild)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
