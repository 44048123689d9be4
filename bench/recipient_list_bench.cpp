// A recipient-list import of 10,000 and of 100,000 rows, each with its time per row, from the rows the reader returns to its last
// step (staged, cleaned and checked, saved as the payer's recipients with their keys,
// name lists and country names, repeats removed, staging emptied, in one transaction),
// beside a bare prepared insert of the same rows into PERSON in one transaction: the
// import's median should stay within twice the bare insert's, and its time per row at
// 100,000 within 1.5 times that at 10,000. Each run checks that every row became a
// recipient of the payer.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>

#include "BenchDataFile.h"
#include "ImportBench.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "EinPrefixSet.h"
#include "ImportPayer.h"
#include "ImportRecipientList.h"
#include "ImportRun.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"

namespace {

// Every row a recipient of its own: an SSN, names, an address, a ZIP (every tenth of
// four digits), a telephone with dashes and an ID number. Made once for each count.
const QList<QStringList>& sheetRows(int count)
{
    static std::map<int, QList<QStringList>> made;
    auto found = made.find(count);
    if (found != made.end())
        return found->second;
    const QList<QStringList> rows = [count] {
        QList<QStringList> list;
        list.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString tin = QStringLiteral("%1-%2-%3").arg(400 + i / 1000).arg(10 + (i % 1000) / 100).arg(1000 + i % 100);
            list.append({tin, QStringLiteral("FIRST%1").arg(i), QStringLiteral("Q"), QStringLiteral("O'LAST%1").arg(i),
                         QString(), QString(), QStringLiteral("%1 MAIN ST").arg(i), QString(), QStringLiteral("DENVER"),
                         QStringLiteral("CO"), i % 10 == 0 ? QStringLiteral("8020") : QStringLiteral("80202"), QString(),
                         QString(), QString(), QStringLiteral("303-555-1234"), QStringLiteral("ID%1").arg(i)});
        }
        return list;
    }();
    return made.emplace(count, rows).first->second;
}

// The recipients payer 1 has on the open file.
qint64 recipientsOnFile(DBObj& db)
{
    return BenchCount(db, QStringLiteral("SELECT count(*) FROM PERSON WHERE COMPANYID = 1"));
}

using BenchFile = BenchDataFile;

// Each run starts on a new file with payer 1 alone; false, with the benchmark skipped,
// when it could not be made.
bool newFile(benchmark::State& state)
{
    if (BenchFile::instance().renew())
        return true;
    state.SkipWithError("no data file");
    return false;
}

void BM_ImportRecipientList(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList>& rows = sheetRows(int(state.range(0)));
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        state.ResumeTiming();
        const RecipientListOutcome outcome = ImportRecipientList(*db, run, rows, prefixes);
        if (outcome.result != RecipientListResult::Imported) {
            state.SkipWithError(outcome.failedStep.toUtf8().constData());
            return;
        }
        if (recipientsOnFile(*db) != rows.size()) {
            state.SkipWithError("the import did not store a recipient for every row");
            return;
        }
    }
    ReportTimePerItem(state, double(rows.size()));
}
BENCHMARK(BM_ImportRecipientList)->Apply(ImportBenchShapeAtTwoSizes);

void BM_BareInsertPERSON(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList>& rows = sheetRows(int(state.range(0)));
    const QString sql = QStringLiteral(
        "INSERT INTO PERSON (COMPANYID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, ADDRESS1, ADDRESS2, CITY, "
        "STATE, ZIP, PROVINCE, POSTALCODE, COUNTRYCODE, PHONE, ControlID, PersID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        if (!newFile(state))
            return;
        const ImportPageCache cache(*db);
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(db->GetDBHandle(), sql);
        int key = 0;
        for (const QStringList& row : rows) {
            QVariantList values{1, QStringLiteral("12-3456789")};
            for (const QString& cell : row)
                values.append(cell);
            values.append(++key);
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
    ReportTimePerItem(state, double(rows.size()));
}
BENCHMARK(BM_BareInsertPERSON)->Apply(ImportBenchShapeAtTwoSizes);

} // namespace

int main(int argc, char** argv) { return RunImportBenchmarks(argc, argv); }
