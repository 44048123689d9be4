// Imports of 100,000 W-2 and 100,000 W-2C rows of 20,000 employees (five rows each),
// from the rows the reader returns to the end of the save (for W-2 the W-3 totals and
// the state ID rebuild), each beside a bare prepared insert of the same 100,000 rows
// into its return table in one transaction on the same SQLCipher file: the import's
// median should stay within twice the bare insert's.
// W-2: one row in twenty has box 4 above the 2015 maximum, which takes out that row
// (and lists its employee's rows). W-2C: one row in twenty has an SSN without its
// dashes, which takes out that row; the five rows of every other employee are listed
// as duplicates and imported.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchSupport.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "EinPrefixSet.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "modAppendW2.h"
#include "modAppendW2C.h"

namespace {

constexpr int kRows = 100000;
constexpr int kEmployees = 20000;

QString ssnOf(int employee)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + employee / 1000)
        .arg(10 + (employee % 1000) / 100)
        .arg(1000 + employee % 100);
}

bool isW2(const ImportForm& form)
{
    return form.formCode == QLatin1String("W2");
}

QList<QStringList> sheetRows(const ImportForm& form)
{
    const bool w2 = isW2(form);
    QList<QStringList> list;
    list.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int employee = i % kEmployees;
        const bool bad = i % 20 == 0;
        QStringList row;
        for (const ImportColumn& column : form.columns) {
            const QString& f = column.field;
            if (f == QLatin1String("FIRSTNAME"))
                row.append(QStringLiteral("FIRST%1").arg(employee));
            else if (f == QLatin1String("LASTNAME"))
                row.append(QStringLiteral("LAST%1").arg(employee));
            else if (f == QLatin1String("SSN"))
                row.append(ssnOf(employee));
            else if (f == QLatin1String("CORR_SSN"))
                row.append(bad ? QString(ssnOf(employee)).remove(QLatin1Char('-')) : ssnOf(employee));
            else if (f == QLatin1String("ADDR_LN1") || f == QLatin1String("ADDRESS1"))
                row.append(QStringLiteral("%1 MAIN ST").arg(employee));
            else if (f == QLatin1String("CITY"))
                row.append(QStringLiteral("DENVER"));
            else if (f == QLatin1String("STATE") || f == QLatin1String("STATE_1") || f == QLatin1String("CORR_STATE1"))
                row.append(QStringLiteral("CO"));
            else if (f == QLatin1String("STATE_2"))
                row.append(employee % 2 ? QStringLiteral("ca") : QString());
            else if (f == QLatin1String("STATE_ID1") || f == QLatin1String("CORR_ST_ID1"))
                row.append(QStringLiteral("co-123"));
            else if (f == QLatin1String("ZIP"))
                row.append(QStringLiteral("80202"));
            else if (f == QLatin1String("CONTROL_NO"))
                row.append(QStringLiteral("C%1").arg(i));
            else if (f == QLatin1String("BOX1") || f == QLatin1String("BOX3") || f == QLatin1String("BOX5")
                     || f == QLatin1String("PRE_BOX1") || f == QLatin1String("STATE_WAGE_1"))
                row.append(QStringLiteral("25,000"));
            else if (f == QLatin1String("CORR_BOX1") || f == QLatin1String("CORR_ST_WAGE1"))
                row.append(QStringLiteral("26,000.5"));
            else if (f == QLatin1String("BOX2"))
                row.append(QStringLiteral("2500"));
            else if (f == QLatin1String("BOX4"))
                row.append(w2 && bad ? QStringLiteral("9000") : QStringLiteral("1550"));
            else if (f == QLatin1String("BOX6"))
                row.append(QStringLiteral("362.5"));
            else if (f == QLatin1String("RETIRE_PLAN") || f == QLatin1String("CORR_RET_PLAN"))
                row.append(QStringLiteral("T"));
            else
                row.append(QString());
        }
        list.append(row);
    }
    return list;
}

class BenchFile {
public:
    static BenchFile& instance()
    {
        static BenchFile file;
        return file;
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }

private:
    BenchFile() : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance()))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        m_ready = m_db.OpenDB()
                  && m_db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, CITY, STATE, ZIP) "
                                                 "VALUES (1, 'Acme', '12-3456789', 'Denver', 'CO', '80202')"),
                                  QStringLiteral("bench"))
                         == 0;
    }
    ~BenchFile() { m_db.CloseDB(); }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

void emptyPayer(DBObj& db, const ImportForm& form)
{
    Transaction tx(db);
    for (const QString& table : {form.returnTable(), QStringLiteral("PERSON"), QStringLiteral("CONTROLID"),
                                 QStringLiteral("TempPayeeErr"), QStringLiteral("StateID"), QStringLiteral("W3")})
        db.Execute(QStringLiteral("DELETE FROM ") + table, QStringLiteral("bench"));
    tx.commit();
}

void runImport(benchmark::State& state, const ImportForm& form)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = sheetRows(form);
    EinPrefixSet prefixes(QStringList{QStringLiteral("12")});
    for (auto _ : state) {
        state.PauseTiming();
        emptyPayer(*db, form);
        ImportRun run;
        run.payer = *LoadImportPayer(*db, 1);
        run.formCode = form.formCode;
        run.year = QStringLiteral("2014");
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, form, rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total == 0) {
            state.SkipWithError("the import failed");
            return;
        }
        state.counters["kept"] = double(run.total);
        state.counters["errors"] = double(run.errors);
    }
}

// The same rows straight into the return table: the return columns the import writes,
// each value the sheet's text of its field, empty for the payer's and the other fields.
void runBareInsert(benchmark::State& state, const ImportForm& form)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("no data file");
        return;
    }
    const QList<QStringList> rows = sheetRows(form);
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
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT");
    for (const auto& status : form.returnStatus)
        columns << status.first;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO ") + form.returnTable() + QStringLiteral(" (")
                        + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (auto _ : state) {
        state.PauseTiming();
        emptyPayer(*db, form);
        state.ResumeTiming();
        Transaction tx(*db);
        SqlStatement insert = SqlStatement::Prepare(db->GetDBHandle(), sql);
        int i = 0;
        for (const QStringList& row : rows) {
            QVariantList values;
            values.reserve(columns.size());
            for (int source : sources)
                values.append(source >= 0 ? row[source] : QStringLiteral(""));
            values << (i++ % kEmployees) + 1 << QStringLiteral("1");
            for (const auto& status : form.returnStatus)
                values << status.second;
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
}

void BM_ImportW2(benchmark::State& state) { runImport(state, ImportW2Form()); }
void BM_BareInsertW2(benchmark::State& state) { runBareInsert(state, ImportW2Form()); }
void BM_ImportW2C(benchmark::State& state) { runImport(state, ImportW2CForm()); }
void BM_BareInsertW2C(benchmark::State& state) { runBareInsert(state, ImportW2CForm()); }

} // namespace

BENCHMARK(BM_ImportW2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareInsertW2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportW2C)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareInsertW2C)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
