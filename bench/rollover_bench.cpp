// An all-payers roll-over of last year's file (100 payers with 100 and with 1,000
// recipients each and an account number on every recipient's 1099-MISC) into the current
// file, beside the floor of inserting as many PERSON rows in one transaction: the
// roll-over's median should stay within ten times the floor's, and its time per recipient
// at 100,000 within 1.5 times that at 10,000.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "PriorYearData.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

// The recipient count a benchmark is given must divide evenly by this: 10,000 recipients become
// 100 for each payer, and a remainder would be dropped, so the count check in BM_RollOverAllPayers
// would fail.
constexpr int kPayers = 100;

// Builds a number of the shape 000-00-0000 from the payer and the person, so payer 7 and person
// 123 give 007-00-0123. Numbers stay distinct while the payer is below 1,000 and the person below
// 1,000,000; the floor's largest person, 100,000, gives 10-0000 as its last two groups.
QString tinOf(int payer, int person)
{
    return QStringLiteral("%1-%2-%3")
        .arg(payer % 1000, 3, 10, QLatin1Char('0'))
        .arg(person / 10000, 2, 10, QLatin1Char('0'))
        .arg(person % 10000, 4, 10, QLatin1Char('0'));
}

// Fills last year's file in one transaction, which is committed only after every insert has
// returned 0; the first failure returns false with the commit not reached. Payers get the ids 501
// to 600 and their recipients ids from 20001 up, the same recipient ids under each payer, so a
// person is told apart only by both keys together.
bool fillPriorYear(DBObj& db, int kRecipientsEach)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        if (db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, NAME, OFFICECODE) VALUES (?, ?, ?, '0001')"),
                       {payer + 500, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Payer %1").arg(payer)},
                       QStringLiteral("bench fill"))
            != 0)
            return false;
        for (int person = 1; person <= kRecipientsEach; ++person) {
            const QVariantList keys{payer + 500, person + 20000};
            if (db.Execute(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, LName, FName, Address1, City) "
                                          "VALUES (?, ?, ?, ?, 'Pat', '1 Main St', 'Dayton')"),
                           keys + QVariantList{tinOf(payer, person), QStringLiteral("Recipient %1").arg(person)},
                           QStringLiteral("bench fill"))
                    != 0
                || db.Execute(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, ACCT_NO) "
                                             "VALUES (?, ?, '1', ?)"),
                              keys + QVariantList{QStringLiteral("AC-%1").arg(person)}, QStringLiteral("bench fill"))
                       != 0)
                return false;
        }
    }
    tx.commit();
    return true;
}

// The two data files, made once for each count of recipients: last year's, filled, and
// this year's, linked to it.
class BenchFiles {
public:
    // Both benchmarks come here with the same counts, so at one size they work on the same pair of
    // files and what one leaves in the current file is there for the other.
    static BenchFiles& of(int recipients)
    {
        return BenchMadeOnce<BenchFiles>(recipients, [recipients] { return new BenchFiles(recipients / kPayers); });
    }
    // Null tells the caller that some step of the constructor failed; the constructor itself has
    // no other way to report it.
    DBObj* db() { return m_ready ? &m_current : nullptr; }
    ~BenchFiles()
    {
        // m_ready is true only once the link was made, so the linked data is dropped only where
        // there is some. It has to happen while m_current is still open.
        if (m_ready)
            DeleteW2014Data(m_current);
        m_current.CloseDB();
    }

private:
    explicit BenchFiles(int recipientsEach)
        : m_prior(m_prompter)
        , m_current(m_prompter)
    {
        const QString priorPath = m_folder.filePath(QStringLiteral("W2014.mdb"));
        const QString currentPath = m_folder.filePath(DataFile::FileName());
        const QByteArray priorKey = QByteArrayLiteral("prior bench key");
        const QByteArray key = QByteArrayLiteral("bench key");
        // Each early return leaves m_ready false. The two files are made with different keys,
        // which is why the link further down is given priorKey besides the path.
        if (!DataFile::Create(priorPath, priorKey, SchemaRegistry::instance())
            || !DataFile::Create(currentPath, key, SchemaRegistry::instance()))
            return;
        m_prior.SetKey(priorKey);
        m_prior.DatabaseName(priorPath);
        if (!m_prior.OpenDB() || !fillPriorYear(m_prior, recipientsEach))
            return;
        // Last year's file is filled and closed through its own connection first; from here on it
        // is reached only through the link in m_current.
        m_prior.CloseDB();
        m_current.SetKey(key);
        m_current.DatabaseName(currentPath);
        m_ready = m_current.OpenDB() && LinkPreviousData(m_current, priorPath, priorKey) == PriorLink::Linked;
    }

    // Members are built in this order and destroyed in reverse: the prompter must exist before it
    // is handed to the two DBObj members, and the folder with the files goes only after both of
    // them.
    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_prior;
    DBObj m_current;
    bool m_ready = false;
};

void BM_InsertPersonFloor(benchmark::State& state)
{
    const int recipients = int(state.range(0));
    const int kRecipientsEach = recipients / kPayers;
    DBObj* db = BenchFiles::of(recipients).db();
    if (!db) {
        state.SkipWithError("the data files could not be made");
        return;
    }
    for (auto _ : state) {
        Transaction tx(*db);
        // Person numbers run through the whole count without starting again at each payer, so they
        // are unique by themselves. The integer division only spreads the rows over payer ids from
        // 9000 up: with 100 recipients each, person 250 falls under 9002.
        for (int person = 1; person <= kPayers * kRecipientsEach; ++person) {
            if (db->Execute(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, LName) VALUES (?, ?, ?, ?)"),
                            {9000 + person / kRecipientsEach, person, tinOf(person / kRecipientsEach, person),
                             QStringLiteral("Recipient")},
                            QStringLiteral("bench floor"))
                != 0) {
                state.SkipWithError("the insert failed");
                return;
            }
        }
        tx.commit();
        // Emptying the table is kept out of the measured time. It is needed because the next run
        // on this file inserts the same ids again, and because the roll-over uses the same file
        // afterwards.
        state.PauseTiming();
        db->Execute(QStringLiteral("DELETE FROM PERSON"), QStringLiteral("bench floor"));
        state.ResumeTiming();
    }
    ReportTimePerItem(state, recipients);
}

void BM_RollOverAllPayers(benchmark::State& state)
{
    const int recipients = int(state.range(0));
    DBObj* db = BenchFiles::of(recipients).db();
    if (!db) {
        state.SkipWithError("the data files could not be made");
        return;
    }
    for (auto _ : state) {
        const std::optional<RollOverCounts> counts = RollOverPriorYear(*db, std::nullopt);
        // Comparing the count keeps a roll-over that returned normally but carried fewer
        // recipients from being reported as a fast one. SkipWithError does not leave the function,
        // hence the return.
        if (!counts || counts->recipients != recipients) {
            state.SkipWithError("the roll-over failed");
            return;
        }
    }
    ReportTimePerItem(state, recipients);
}

} // namespace

// One iteration in each of three repetitions makes every sample a single full pass, and the
// aggregates supply the median that is compared. The floor is registered first, so by default it
// has run and emptied PERSON before the roll-over starts.
BENCHMARK(BM_InsertPersonFloor)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_RollOverAllPayers)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
