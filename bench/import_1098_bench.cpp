// Imports of 100,000 rows for 1098 and 1098-T, from the rows the reader returns to the
// end of the append, each beside a bare prepared insert of the same 100,000 rows into
// its return table in one transaction on the same SQLCipher file: the import's median
// should stay within twice the bare insert's.
// 1098: 20,000 borrowers of five rows each; one row in twenty holds a box 2 too long as
// written, which takes out that row (and lists its borrower's rows).
// 1098-T: one row per student (a student on two rows is refused with both, so five rows
// each would import nothing); one row in twenty has no amount and leaves.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "EinPrefixSet.h"
#include "ImportFrame.h"
#include "ImportPayer.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "modAppend1098.h"
#include "modAppend1098T.h"

namespace {

class QuietPrompter : public Prompter {
public:
    MsgResult show(const Message&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

constexpr int kRows = 100000;

int recipientsOf(const ImportForm& form)
{
    return form.formCode == QLatin1String("1098T") ? kRows : 20000;
}

QString tinOf(int recipient)
{
    return QStringLiteral("%1-%2-%3")
        .arg(400 + recipient / 1000)
        .arg(10 + (recipient % 1000) / 100)
        .arg(1000 + recipient % 100);
}

QList<QStringList> sheetRows(const ImportForm& form)
{
    const bool student = form.formCode == QLatin1String("1098T");
    const int recipients = recipientsOf(form);
    QList<QStringList> list;
    list.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const int recipient = i % recipients;
        const bool bad = i % 20 == 0;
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
            else if (f == QLatin1String("BOX1"))
                row.append(student && bad ? QString() : QStringLiteral("1,234.5"));
            else if (f == QLatin1String("BOX2") && !student)
                row.append(bad ? QStringLiteral("123,456,789") : QStringLiteral("10"));
            else if (f == QLatin1String("BOX4"))
                row.append(student && bad ? QString() : QStringLiteral("25"));
            else if (f == QLatin1String("BOX8"))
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
    db.Execute(QStringLiteral("DELETE FROM ") + form.returnTable(), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM PERSON"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM CONTROLID"), QStringLiteral("bench"));
    db.Execute(QStringLiteral("DELETE FROM TempPayeeErr"), QStringLiteral("bench"));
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
        state.ResumeTiming();
        const ImportOutcome outcome = RunImport(*db, run, form, rows, prefixes);
        if (outcome.result != ImportResult::Imported || run.total == 0) {
            state.SkipWithError("the import failed");
            return;
        }
        state.counters["kept"] = double(run.total);
    }
}

// The same rows straight into the return table: the return columns the import writes,
// each value the sheet's text of its field, empty for the payer's and the empty fields.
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
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT") << QStringLiteral("FINISHED")
            << QStringLiteral("VOID") << QStringLiteral("CORRECTED") << QStringLiteral("YEAR");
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
            values << (i++ % recipientsOf(form)) + 1 << QStringLiteral("1") << -1 << QString() << QString() << QString();
            insert.Reset();
            insert.Bind(values);
            insert.Run();
        }
        insert.Finalize();
        tx.commit();
    }
}

void BM_Import1098(benchmark::State& state) { runImport(state, Import1098Form()); }
void BM_BareInsert1098(benchmark::State& state) { runBareInsert(state, Import1098Form()); }
void BM_Import1098T(benchmark::State& state) { runImport(state, Import1098TForm()); }
void BM_BareInsert1098T(benchmark::State& state) { runBareInsert(state, Import1098TForm()); }

} // namespace

BENCHMARK(BM_Import1098)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareInsert1098)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Import1098T)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareInsert1098T)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
