// The data part of a multiple-payer e-file submission of 100 payers with 100 and with
// 1,000 finished 1099-MISC returns each (work table emptied, returns collected and marked,
// payer columns completed, both 1096 rows rebuilt, in one transaction), beside the floor:
// a bare prepared insert of the same 10,000 or 100,000 rows into IRS_1099MISC in one
// transaction. The submission's median should stay within 15 times the floor's, and its
// time per return at 100,000 within 1.5 times that at 10,000.

#include <benchmark/benchmark.h>

#include "BenchDataFile.h"

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "EfileSubmission.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"

namespace {

constexpr int kPayers = 100;

// A data file of 100 payers with `returns` / 100 finished returns each, made once for
// each size.
class BenchFile {
public:
    static BenchFile& of(int returns)
    {
        return BenchMadeOnce<BenchFile>(returns, [returns] { return new BenchFile(returns / kPayers); });
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }
    ~BenchFile() { m_db.CloseDB(); }

private:
    explicit BenchFile(int kReturns) : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance()))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        if (!m_db.OpenDB())
            return;
        Transaction tx(m_db);
        SqlStatement payer = SqlStatement::Prepare(
            m_db.GetDBHandle(), QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, ADDRESS1, CITY, STATE, "
                                               "ZIP, TELEPHONE) VALUES (?, ?, ?, '1 Main St', 'Denver', 'CO', "
                                               "'80202', '(303) 555-1234')"));
        SqlStatement person = SqlStatement::Prepare(
            m_db.GetDBHandle(), QStringLiteral("INSERT INTO PERSON (COMPANYID, PersID, SSN, Name2, Address1, City, "
                                               "State, Zip, PostalCode) VALUES (?, ?, ?, '', '2 Oak', 'Austin', "
                                               "'TX', '73301', '')"));
        SqlStatement misc = SqlStatement::Prepare(
            m_db.GetDBHandle(),
            QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, P_NAME, P_NAME2, "
                           "P_ADDRLN1, P_PHONE, R_SSN, R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, ACCT_NO, TIN_2, "
                           "FATCA, DIR_SALES, RENTS, FEDTX_WH, CORRECTED, EFILE, FINISHED, VOID) VALUES (?, ?, '1', "
                           "'12-3456789', 'Payer', '', '1 Main St', '(303) 555-1234', ?, 'John', 'Q', 'Doe', '', "
                           "'', ?, 'X', '', '', '100.00', '5.00', '', 'N', -1, '')"));
        for (int p = 1; p <= kPayers; ++p) {
            payer.Bind({p, QStringLiteral("Payer %1").arg(p), QStringLiteral("12-34%1").arg(p, 5, 10, QLatin1Char('0'))});
            payer.Run();
            payer.Reset();
            for (int r = 1; r <= kReturns; ++r) {
                const QString tin = QStringLiteral("%1-%2").arg(p, 3, 10, QLatin1Char('0')).arg(r, 4, 10, QLatin1Char('0'));
                person.Bind({p, r, tin});
                person.Run();
                person.Reset();
                misc.Bind({p, r, tin, QStringLiteral("A%1").arg(r)});
                misc.Run();
                misc.Reset();
            }
        }
        payer.Finalize();
        person.Finalize();
        misc.Finalize();
        tx.commit();
        m_ready = true;
    }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

void BM_PrepareEfileDataMultiplePayers(benchmark::State& state)
{
    const int returns = int(state.range(0));
    DBObj* db = BenchFile::of(returns).db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const EfileForm& form = *EfileFormByKey(QStringLiteral("1099MISC"));
    EfileSelection selection;
    for (int p = 1; p <= kPayers; ++p)
        selection.Payers.append(p);
    for (auto _ : state) {
        state.PauseTiming();
        db->Execute(QStringLiteral("UPDATE [1099MISC] SET EFILE = 'N'"), QStringLiteral("bench"));
        db->Execute(QStringLiteral("DELETE FROM [1096]"), QStringLiteral("bench"));
        state.ResumeTiming();
        const std::optional<int> rows = PrepareEfileData(*db, form, selection);
        if (!rows || *rows != returns || BenchCount(*db, QStringLiteral("SELECT count(*) FROM IRS_1099MISC")) != returns) {
            state.SkipWithError("the submission did not collect every return");
            return;
        }
    }
    ReportTimePerItem(state, returns);
}
BENCHMARK(BM_PrepareEfileDataMultiplePayers)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FloorInsertIRS1099MISC(benchmark::State& state)
{
    const int returns = int(state.range(0));
    const int kReturns = returns / kPayers;
    DBObj* db = BenchFile::of(returns).db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        db->Execute(QStringLiteral("DELETE FROM IRS_1099MISC"), QStringLiteral("bench"));
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(
            db->GetDBHandle(),
            QStringLiteral("INSERT INTO IRS_1099MISC (FormType, pfin, pname, paddress1, pphone, rfin, rname1, rname2, "
                           "raccountno, r2notice, rfatca, f1, f4, f9_bit, PersID, COMPFEDID) VALUES ('1099-MISC', "
                           "'12-3456789', 'Payer ', '1 Main St', '303-555-1234', ?, 'John Q', 'Doe ', ?, 'TRUE', "
                           "'FALSE', '100.00', '5.00', 'FALSE', ?, ?)"));
        for (int p = 1; p <= kPayers; ++p) {
            for (int r = 1; r <= kReturns; ++r) {
                insert.Bind({QStringLiteral("%1-%2").arg(p).arg(r), QStringLiteral("A%1").arg(r), r, p});
                insert.Run();
                insert.Reset();
            }
        }
        insert.Finalize();
        tx.commit();
    }
    ReportTimePerItem(state, returns);
}
BENCHMARK(BM_FloorInsertIRS1099MISC)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
