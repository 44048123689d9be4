// Saving a W-2C answered "Yes" (its four statements, then the completion marks and the
// W-3C totals recomputed by W3CTask) in data files of 100 payers with 100 and with 1,000
// W-2Cs each (10,000 and 100,000),
// beside two bare operations on the same file in the same run: a committed single-row
// UPDATE of W2C and a SELECT SUM over the payer's W-2Cs of the year. The save's median
// should stay within four times the sum of the two. The totals read every W-2C of the
// payer: the time is given per W-2C of the payer, which at 1,000 should stay within 1.5
// times that at 100.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "modW2C.h"

namespace {

constexpr int kPayers = 100;
// The payer whose W-2C is saved and whose rows are summed. Its name is written out as "Payer 50"
// further down, so changing this number means changing those texts as well.
constexpr int kPayer = 50;
// The code uses this number plus one, employee 51. The fill gives odd employees the year 2014 and
// even ones 2013, so 51 is a row of 2014, the year both benchmarks work with.
constexpr int kEmployee = 50;

// Gives every payer the same number of employees with one W2C row each, in one transaction that is
// committed only if all inserts returned 0. Odd and even employees alternate between 2014 and
// 2013, so a sum for 2014 covers half of a payer's rows: 50 of 100, or 500 of 1,000.
bool fill(DBObj& db, int kW2CsPerPayer)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        if (db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, NAME, TYPE, KIND) "
                                      "VALUES (?, ?, ?, '941 (Regular)', 'None Apply')"),
                       {payer, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Payer %1").arg(payer)},
                       QStringLiteral("bench fill"))
            != 0)
            return false;
        for (int employee = 1; employee <= kW2CsPerPayer; ++employee) {
            if (db.Execute(QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, FNAME, LNAME) "
                                          "VALUES (?, ?, ?, 'Pat', 'Doe')"),
                           {payer, employee, QStringLiteral("2%1").arg(employee, 8, 10, QLatin1Char('0'))},
                           QStringLiteral("bench fill"))
                    != 0
                || db.Execute(QStringLiteral("INSERT INTO W2C (COMPFEDID, PERSID, ID_CLIENT, YR_CORR, YEAR, E_NAME, "
                                             "WAGES, CORR_WAGE, CODE12A, AMT12A) "
                                             "VALUES (?, ?, '1', ?, 'X', ?, '1000', '1100', 'D', '50')"),
                              {payer, employee, employee % 2 ? QStringLiteral("2014") : QStringLiteral("2013"),
                               QStringLiteral("Payer %1").arg(payer)},
                              QStringLiteral("bench fill"))
                       != 0)
                return false;
        }
    }
    tx.commit();
    return true;
}

// The file of the benchmark's size (its argument: the W-2Cs of the file), made once.
class W2CBenchFile {
public:
    static W2CBenchFile& instance(benchmark::State& state)
    {
        // The argument counts the W-2Cs of the whole file, while the constructor wants them per
        // payer: 10,000 becomes 100.
        const int w2cs = int(state.range(0));
        return BenchMadeOnce<W2CBenchFile>(w2cs, [w2cs] { return new W2CBenchFile(w2cs / kPayers); });
    }
    // Null when the file could not be made, opened or filled, which the benchmarks must test
    // before the first use.
    DBObj* db() { return m_ready ? &m_db : nullptr; }
    ~W2CBenchFile() { m_db.CloseDB(); }

private:
    explicit W2CBenchFile(int w2csPerPayer)
        : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance(), nullptr))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        // The fill runs only on a file that opened, and m_ready turns true only when both steps
        // succeeded.
        m_ready = m_db.OpenDB() && fill(m_db, w2csPerPayer);
    }

    // The order matters: the prompter is constructed before m_db, which takes it, and the folder
    // is removed only after m_db is gone.
    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

// The boxes of one W-2C as the screen would hand them over, amounts in their shown form with comma
// and cents. The three keys name a row that the fill has already written (payer 50, employee 51,
// client 1), so the save finds its W-2C there. Box txt_1b is left out because the benchmark sets
// it anew for each save.
ReturnValues w2cOnScreen()
{
    ReturnValues values;
    const QList<std::pair<const char*, QString>> boxes = {
        {"txtCompID", QString::number(kPayer)}, {"txtPersID", QString::number(kEmployee + 1)},
        {"lblIDClient", QStringLiteral("1")},   {"txtE_Name1", QStringLiteral("Payer 50")},
        {"txtFirst", QStringLiteral("Pat")},    {"txtAYear", QStringLiteral("2014")},
        {"txt_1a", QStringLiteral("1,000.00")}, {"txt_12aCodeA", QStringLiteral("D")},
        {"txt_12aAmtA", QStringLiteral("50.00")}};
    for (const auto& [box, text] : boxes)
        values.setText(QString::fromLatin1(box), text);
    return values;
}

// Does the two bare operations one after the other in each iteration, so the reported time is
// already their sum.
void BM_BareW2CUpdateAndSum(benchmark::State& state)
{
    DBObj* db = W2CBenchFile::instance(state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    qint64 amount = 0;
    for (auto _ : state) {
        {
            Transaction tx(*db);
            if (db->Execute(QStringLiteral("UPDATE W2C SET CORR_WAGE = ? WHERE PERSID = ? AND COMPFEDID = ? "
                                           "AND ID_CLIENT = '1'"),
                            {QString::number(1000 + (++amount % 1000)), kEmployee + 1, kPayer},
                            QStringLiteral("bench"))
                != 0) {
                state.SkipWithError("the update failed");
                break;
            }
            tx.commit();
        }
        RecordSet snap;
        if (!db->OpenSnap(snap, QStringLiteral("SELECT SumCents(WAGES), SumCents(CORR_WAGE) FROM W2C "
                                               "WHERE COMPFEDID = ? AND YR_CORR = ? AND YEAR = 'X'"),
                          {kPayer, QStringLiteral("2014")})) {
            state.SkipWithError("the sum failed");
            break;
        }
        // Keeps the compiler from dropping the read of the result, which nothing else uses.
        benchmark::DoNotOptimize(snap.Value(0));
        db->CloseSnap(snap);
    }
    // The divisor is the W-2Cs of one payer, 100 or 1,000, not those of the file.
    ReportTimePerItem(state, double(state.range(0) / kPayers));
}

void BM_UpdateW2CAnsweredYes(benchmark::State& state)
{
    DBObj* db = W2CBenchFile::instance(state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = w2cOnScreen();
    // Must name the same row as the boxes from w2cOnScreen, since the save goes by the boxes and
    // the marking by these keys.
    const W2CKeys keys{kPayer, kEmployee + 1, QStringLiteral("1")};
    qint64 amount = 0;
    for (auto _ : state) {
        // Only this box changes between saves, in the same sequence as in the bare update, so each
        // save has a new amount to store.
        values.setText(QStringLiteral("txt_1b"), QString::number(1000 + (++amount % 1000)));
        // The order is that of a user's save: the marking runs only after UpdateW2C has reported
        // Saved, and either failure ends the run.
        if (UpdateW2C(*db, values) != W2CSave::Saved
            || !MarkW2CCompleted(*db, keys, true, QStringLiteral("2014"), QStringLiteral("Payer 50"))) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    ReportTimePerItem(state, double(state.range(0) / kPayers));
}

} // namespace

// No iteration count is fixed, so the library picks one; the median is taken over five
// repetitions. Both benchmarks use the same sizes, which lets their results be set side by side.
BENCHMARK(BM_BareW2CUpdateAndSum)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2CAnsweredYes)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
