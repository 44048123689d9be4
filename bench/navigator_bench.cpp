// The navigator's two lists for a large payer: 10,000 and 100,000 recipients with a
// finished 1099-MISC each and as many pool recipients without one. ListRecipients (with
// its RecipientTemp rebuild) and ListFinished together: at most 400 ms at 10,000, and the
// time per recipient at 100,000 within 1.5 times that at 10,000.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchSupport.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "FakePrompter.h"
#include "NavigatorLists.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

// Spreads the serial over the last two groups and zero-pads each part: ssn(101, 12345) gives
// 101-01-2345. The middle group wraps after 99, so serials stay distinct within one area up to
// 999,999.
QString ssn(int area, int serial)
{
    return QStringLiteral("%1-%2-%3")
        .arg(area, 3, 10, QLatin1Char('0'))
        .arg(serial / 10000 % 100, 2, 10, QLatin1Char('0'))
        .arg(serial % 10000, 4, 10, QLatin1Char('0'));
}

// Writes one payer and, for each number from 1 to kRecipients, four linked rows. The first insert
// that does not return 0 ends the loop, and the result is then false with nothing committed.
bool fill(DBObj& db, int kRecipients)
{
    Transaction tx(db);
    bool ok = db.Exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, NAME) VALUES (1, '12-3456789', 'Big Payer')"))
              == 0;
    for (int i = 1; ok && i <= kRecipients; ++i) {
        // The area moves up by one every 10,000 rows, from 100 to 110 at 100,000, while pool
        // recipients start at 500, so the two groups share no number at these sizes.
        const QString tin = ssn(100 + i / 10000, i);
        // Every 50th recipient has an empty last name, and the others repeat after 977 (1 and 978
        // are both Last1), so the sort by last name meets blanks and ties.
        const QString last = i % 50 == 0 ? QString() : QStringLiteral("Last%1").arg(i % 977);
        const QString first = QStringLiteral("First%1").arg(i % 131);
        // PERSON, 1099MISC and ControlID rows carry the same PersID, and the last two the same
        // account number, A1 for the first. The Recipient row has a TIN of its own and no payer.
        ok = db.Exec(QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, LName, FName, Name2, [1099MISC]) "
                                    "VALUES (1, ?, ?, ?, ?, '', -1)"),
                     {i, tin, last, first})
                 == 0
             && db.Exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_LNAME, R_FNAME, "
                                       "R_NAME2, ACCT_NO, FINISHED) VALUES (1, ?, '1', ?, ?, ?, '', ?, -1)"),
                        {i, tin, last, first, QStringLiteral("A%1").arg(i)})
                    == 0
             && db.Exec(QStringLiteral("INSERT INTO ControlID (CompanyID, PersID, ClientID, TaxForm, AccountNumber) "
                                       "VALUES (1, ?, '1', '1099MISC', ?)"),
                        {i, QStringLiteral("A%1").arg(i)})
                    == 0
             && db.Exec(QStringLiteral("INSERT INTO Recipient (TempID, SSN, LastName, FirstName, NameLine2) "
                                       "VALUES (?, ?, ?, ?, '')"),
                        {i, ssn(500 + i / 10000, i), QStringLiteral("Pool%1").arg(i % 613), first})
                    == 0;
    }
    if (ok)
        tx.commit();
    return ok;
}

enum class Lists { Both, Recipients, Finished };

// Creates and fills a fresh file before the loop, so only the list calls and the check on their
// size are timed.
void runLists(benchmark::State& state, Lists which)
{
    // Declared before db, so the folder is removed only after db is destroyed, on the early
    // returns too.
    QTemporaryDir folder;
    const QString path = folder.filePath(DataFile::FileName());
    QString why;
    if (!DataFile::Create(path, "bench-key", SchemaRegistry::instance(), &why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    FakePrompter prompter;
    DBObj db(prompter);
    // Must match the key given to DataFile::Create, and is set before OpenDB.
    db.SetKey("bench-key");
    db.DatabaseName(path);
    const int recipients = int(state.range(0));
    if (!db.OpenDB() || !fill(db, recipients)) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    size_t lines = 0;
    for (auto _ : state) {
        // A list that is not wanted becomes an engaged optional with an empty vector: it adds no
        // lines, yet passes the check below, where an empty optional means failure.
        const auto listed = which == Lists::Finished
                                    ? std::optional<std::vector<ListLine>>(std::vector<ListLine>{})
                                    : ListRecipients(db, QStringLiteral("1099MISC"), 1, ListSort::LastName);
        const auto finished = which == Lists::Recipients
                                  ? std::optional<std::vector<ListLine>>(std::vector<ListLine>{})
                                  : ListFinished(db, QStringLiteral("1099MISC"), 1, ListSort::LastName);
        // Each list holds a line for every one of its recipients.
        const size_t expected = (which == Lists::Finished ? 0 : recipients) + (which == Lists::Recipients ? 0 : recipients);
        // Both lists at 10,000 recipients need at least 20,000 lines, one list alone 10,000; extra
        // lines pass.
        if (!listed || !finished || listed->size() + finished->size() < expected) {
            state.SkipWithError("a list failed or left out recipients");
            break;
        }
        lines = listed->size() + finished->size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    // Divides by recipients, not lines, so the figure for both lists covers two lines or more per
    // recipient.
    ReportTimePerItem(state, recipients);
    db.CloseDB();
}
// The figure that counts: both lists, as the payer choice refills them.
void BM_NavigatorLists(benchmark::State& state)
{
    runLists(state, Lists::Both);
}
// A fixed iteration count keeps the library from calling the function again with growing counts,
// which would fill a new file each time.
BENCHMARK(BM_NavigatorLists)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListRecipients(benchmark::State& state)
{
    runLists(state, Lists::Recipients);
}
BENCHMARK(BM_ListRecipients)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(5);

// Leaves out ListRecipients, and with it the RecipientTemp rebuild.
void BM_ListFinished(benchmark::State& state)
{
    runLists(state, Lists::Finished);
}
BENCHMARK(BM_ListFinished)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
