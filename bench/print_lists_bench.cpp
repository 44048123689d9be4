// The recipient lists a user works in, at 10,000 and 100,000 1099-MISC returns of one
// payer, each on a data file of its own: the print screen's opening with both lists
// filled, its Select All and a search that one letter makes match every line (each
// beside its floor, one selectAll() of the same list), and Manage Payers' recipient
// list. Every action is timed until the screen has drawn its result, as the user waits
// for it. Each reports its time per return ("per_return"), so growth shows as a ratio in
// one run. Goals: per return, the larger file within 1.5 times the smaller; Select All
// and the search within twice their floor.
#include <benchmark/benchmark.h>

#include "BenchDataFile.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

#include "DBObj.h"
#include "FakePrintHost.h"
#include "PayerScreenGlobals.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "frmMasterPayers.h"
#include "frmTaxPrint.h"

namespace {

constexpr qint64 kPayer = 7;
// The page cache the program opens its data file with.
constexpr int kPageCacheKiB = 64 * 1024;

// A data file of `returns` finished, unprinted 1099-MISC returns of payer 7 "Acme", one
// recipient each, written in one transaction through prepared statements.
class ListsFile {
public:
    explicit ListsFile(int returns) : m_db(m_prompter), m_returns(returns)
    {
        m_open = OpenNewBenchDataFile(m_db, m_folder.filePath(QStringLiteral("w2015.mdb")),
                                      QByteArrayLiteral("lists bench key"))
                 && fill();
        if (m_open)
            m_db.Exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
    }
    DBObj* db() { return m_open ? &m_db : nullptr; }

private:
    bool fill()
    {
        if (m_db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, CITY, STATE, ZIP) "
                                        "VALUES (?, 'Acme', '12-3456789', 'Denver', 'CO', '80202')"),
                         {kPayer}, QStringLiteral("bench"))
            != 0)
            return false;
        Transaction tx(m_db);
        SqlStatement person = SqlStatement::Prepare(
            m_db.GetDBHandle(),
            QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN, FNAME, LNAME, NameList, [1099MISC]) "
                           "VALUES (?, ?, ?, ?, ?, ?, -1)"));
        SqlStatement form = SqlStatement::Prepare(
            m_db.GetDBHandle(),
            QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, CORRECTED, "
                           "R_SSN, R_FNAME, R_LNAME) VALUES (?, ?, '1', -1, 0, '', ?, ?, ?)"));
        for (int i = 1; i <= m_returns; ++i) {
            // TINs in an order of their own, so that the list's TIN order is a real sort.
            const int scrambled = int((qint64(i) * 7919) % 1000003);
            const QString tin = QStringLiteral("%1-%2-%3")
                                    .arg(100 + scrambled / 10000 % 800)
                                    .arg(10 + scrambled / 100 % 89)
                                    .arg(1000 + scrambled % 8999);
            const QString first = QStringLiteral("Ann%1").arg(i);
            const QString last = QStringLiteral("Lee%1").arg(i);
            const QString nameList = tin + QStringLiteral("   ") + last + QStringLiteral(", ") + first;
            person.Reset();
            person.Bind({kPayer, i, tin, first, last, nameList});
            person.Run();
            form.Reset();
            form.Bind({kPayer, i, tin, first, last});
            form.Run();
        }
        person.Finalize();
        form.Finalize();
        tx.commit();
        return true;
    }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    int m_returns;
    bool m_open = false;
};

// The file of the benchmark's size, made on first use.
DBObj* benchDb(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<ListsFile>> files;
    std::unique_ptr<ListsFile>& file = files[int(state.range(0))];
    if (!file)
        file = std::make_unique<ListsFile>(int(state.range(0)));
    DBObj* db = file->db();
    if (!db)
        state.SkipWithError("data file not made");
    return db;
}

// The time of one return: the run's time spread over the returns of each iteration.
void perReturn(benchmark::State& state)
{
    state.counters["per_return"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What the window shows after an action: the events it posted run, the screen drawn.
void drawn()
{
    QCoreApplication::processEvents();
}

// The print screen on payer 7's 1099-MISC returns, as the navigator hands it over.
class PrintScreen {
public:
    explicit PrintScreen(DBObj& db)
    {
        host.caption = QStringLiteral("1099MISC");
        host.handedOver = kPayer;
        screen = std::make_unique<frmTaxPrint>(db, prompter, host);
        screen->show();
        drawn();
    }

    QuietPrompter prompter;
    FakePrintHost host;
    std::unique_ptr<frmTaxPrint> screen;
};

void BM_PrintScreenOpening(benchmark::State& state)
{
    DBObj* db = benchDb(state);
    if (!db)
        return;
    for (auto _ : state) {
        auto opened = std::make_unique<PrintScreen>(*db);
        state.PauseTiming();
        if (opened->screen->lstPayees->count() != state.range(0))
            state.SkipWithError("the list is incomplete");
        opened.reset();
        state.ResumeTiming();
    }
    perReturn(state);
}

// Times `select` on the print screen until the screen has drawn its result, which must
// have every line of the top list selected (`what` says otherwise); `undo` takes the
// selection back between the runs, untimed.
void timeSelecting(benchmark::State& state, const char* what, const std::function<void(frmTaxPrint&)>& select,
                   const std::function<void(frmTaxPrint&)>& undo)
{
    DBObj* db = benchDb(state);
    if (!db)
        return;
    PrintScreen opened(*db);
    frmTaxPrint& screen = *opened.screen;
    for (auto _ : state) {
        select(screen);
        drawn();
        state.PauseTiming();
        if (screen.selectedCount() != state.range(0))
            state.SkipWithError(what);
        undo(screen);
        drawn();
        state.ResumeTiming();
    }
    perReturn(state);
}

// Select All of every line of the top list; Deselect All between the runs.
void BM_PrintScreenSelectAll(benchmark::State& state)
{
    const auto selectAll = [](frmTaxPrint& screen) { screen.cmdSelectAll_Click(); };
    timeSelecting(state, "Select All left lines out", selectAll, selectAll);
}

// One letter in the search box that every name holds; the box back to its prompt and
// nothing selected between the runs.
void BM_PrintScreenSearchEveryLine(benchmark::State& state)
{
    timeSelecting(
        state, "the search left lines out",
        [](frmTaxPrint& screen) { screen.txtSearch->setText(QStringLiteral("e")); },
        [](frmTaxPrint& screen) {
            screen.txtSearch->setText(QStringLiteral("Search for Recipient"));
            screen.lstPayees->clearSelection();
        });
}

// The floor of both: the list's own selectAll(), with the screen's count that follows
// it as after a click.
void BM_PrintScreenListSelectAllFloor(benchmark::State& state)
{
    timeSelecting(
        state, "selectAll left lines out", [](frmTaxPrint& screen) { screen.lstPayees->selectAll(); },
        [](frmTaxPrint& screen) { screen.lstPayees->clearSelection(); });
}

// Manage Payers with payer 7 chosen: its recipient list filled again, as the sort
// choice and the recipient and import screens refill it.
void BM_ManagePayersList(benchmark::State& state)
{
    DBObj* db = benchDb(state);
    if (!db)
        return;
    QuietPrompter prompter;
    gPayerEditFromForm = false;
    auto overview = std::make_unique<frmMasterPayers>(*db, prompter, nullptr);
    overview->Form_Load();
    overview->show();
    overview->cboCompany->setEditText(QStringLiteral("Acme"));
    overview->cboCompany_Click();
    drawn();
    for (auto _ : state) {
        overview->cmdEmpList_Click();
        drawn();
        if (overview->lstEmployee->count() != state.range(0))
            state.SkipWithError("the list is incomplete");
    }
    perReturn(state);
}

void twoSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PrintScreenOpening)->Apply(twoSizes);
BENCHMARK(BM_PrintScreenSelectAll)->Apply(twoSizes);
BENCHMARK(BM_PrintScreenSearchEveryLine)->Apply(twoSizes);
BENCHMARK(BM_PrintScreenListSelectAllFloor)->Apply(twoSizes);
BENCHMARK(BM_ManagePayersList)->Apply(twoSizes);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A program folder and settings of the run's own.
    QTemporaryDir home;
    qputenv("TALLYFORM_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
