// Saving a 1095-C (Update1095C: the continuation-row check, the TIN statement, Part I and
// II, Part III in three statements, the finished switches and the e-file log row, in one
// unit of work) and a 1095-B (Update1095B: the same steps for its rows, with the void
// purge and the blank line-29 fix over the whole tables) in data files of 100 payers with
// 100 and with 1,000 returns each (10,000 and 100,000 returns), every return with all 18
// covered lines filled: median at most 15 ms each, the time of a save at 100,000 within
// 1.5 times that at 10,000; and the two 1094-C rebuilds of one payer in the 1095-C file,
// median at most 20 ms for the pair at 100 returns, its time per return of the payer at
// 1,000 within 1.5 times that at 100. Beside it, a bare committed
// single-row UPDATE of the same table in the same file, which shows what the machine's
// commit costs at the moment.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "mod1094.h"
#include "mod1095B.h"
#include "mod1095C.h"

namespace {

constexpr int kPayers = 100;
// The payer and employee whose return the saves write: one every file holds.
constexpr int kSavedPayer = 50;
constexpr int kSavedEmployee = 50;

// A valid SSN for each number, each group of its digits in its own width.
QString ssnOf(int employee)
{
    return QStringLiteral("2%1-%2-%3")
        .arg(employee % 100, 2, 10, QLatin1Char('0'))
        .arg((employee / 100) % 99 + 1, 2, 10, QLatin1Char('0'))
        .arg(employee % 9000 + 1000, 4, 10, QLatin1Char('0'));
}

// The screen's values of one return: Part I, 1B with an amount for All 12 Months, and all
// 18 covered lines with a name, an SSN and the All 12 Months mark.
ReturnValues returnOf(int payer, int employee)
{
    ReturnValues values = Values1095C();
    values.setText(QStringLiteral("txt_FName"), QStringLiteral("Employee"));
    values.setText(QStringLiteral("txt_LName"), QString::number(employee));
    values.setText(QStringLiteral("txt_SSN"), ssnOf(employee));
    values.setText(QStringLiteral("txtCompName"), QStringLiteral("Payer ") + QString::number(payer));
    values.setText(QStringLiteral("txtCompEIN"), QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')));
    values.setText(QStringLiteral("cbo14_All"), QStringLiteral("1B"));
    values.setText(QStringLiteral("txtCostAll"), QStringLiteral("1,234.50"));
    values.setText(QStringLiteral("txtSelfInsured"), QStringLiteral("X"));
    for (int line = 17; line <= 34; ++line) {
        values.setText(CoveredCellName(line, 0), QStringLiteral("Covered ") + QString::number(line));
        values.setText(CoveredCellName(line, 1), ssnOf(employee * 18 + line));
        values.setText(CoveredCellName(line, 3), QStringLiteral("X"));
    }
    values.CompanyId = QString::number(payer);
    values.PersId = QString::number(employee);
    values.IdClient = QStringLiteral("1");
    return values;
}

// The screen's values of one 1095-B: Parts I to III with origin B and all 18 covered
// lines with a name, an SSN and the All 12 Months mark.
ReturnValues returnOf1095B(int payer, int holder)
{
    ReturnValues values = Values1095B();
    values.setText(QStringLiteral("txt_FName"), QStringLiteral("Holder"));
    values.setText(QStringLiteral("txt_LName"), QString::number(holder));
    values.setText(QStringLiteral("txt_SSN"), ssnOf(holder));
    values.setText(QStringLiteral("txt_DOB"), QStringLiteral("01/02/1980"));
    values.setText(QStringLiteral("cboCode"), QStringLiteral("B. Employer-sponsored coverage"));
    values.setText(QStringLiteral("txtCompName"), QStringLiteral("Employer ") + QString::number(payer));
    values.setText(QStringLiteral("txtIssuerName"), QStringLiteral("Payer ") + QString::number(payer));
    values.setText(QStringLiteral("txtIssuerEIN"), QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')));
    for (int line = 23; line <= 40; ++line) {
        values.setText(CoveredCellName(line, 0), QStringLiteral("Covered ") + QString::number(line));
        values.setText(CoveredCellName(line, 1), ssnOf(holder * 18 + line));
        values.setText(CoveredCellName(line, 3), QStringLiteral("X"));
    }
    values.CompanyId = QString::number(payer);
    values.PersId = QString::number(holder);
    values.IdClient = QStringLiteral("1");
    return values;
}

// Every column of a table of the registry, with COMPFEDID replaced by a bound payer key.
QString copyColumns(const QString& table, bool select)
{
    QStringList names;
    for (const FieldDef& field : SchemaRegistry::instance().table(table)->Def.Fields)
        names << (select && field.Name.compare(QStringLiteral("COMPFEDID"), Qt::CaseInsensitive) == 0
                      ? QStringLiteral("?")
                      : u'[' + field.Name + u']');
    return names.join(QStringLiteral(", "));
}

// Payer 1's returns are saved through the record module; every other payer gets copies
// of them under its own key.
bool saveFirstPayers(DBObj& db, const QString& form, int employee)
{
    if (form == u"1095B") {
        ReturnValues values = returnOf1095B(1, employee);
        return Insert1095B(db, values) && Update1095B(db, values);
    }
    ReturnValues values = returnOf(1, employee);
    return Insert1095C(db, values) && Update1095C(db, values);
}

bool fill(DBObj& db, const QString& form, int kReturnsPerPayer)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        if (db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, NAME) VALUES (?, ?, ?)"),
                       {payer, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                        QString(QStringLiteral("Payer ") + QString::number(payer))},
                       QStringLiteral("bench"))
            != 0)
            return false;
        for (int employee = 1; employee <= kReturnsPerPayer; ++employee) {
            if (db.Execute(QStringLiteral("INSERT INTO PERSON (COMPANYID, PERSID, SSN) VALUES (?, ?, ?)"),
                           {payer, employee, ssnOf(employee)}, QStringLiteral("bench"))
                != 0)
                return false;
            if (payer > 1)
                continue;
            if (!saveFirstPayers(db, form, employee))
                return false;
        }
        if (payer == 1)
            continue;
        for (const QString& name : QStringList{form, form + QStringLiteral("2")}) {
            if (db.Execute(QStringLiteral("INSERT INTO [") + name + QStringLiteral("] (") + copyColumns(name, false)
                               + QStringLiteral(") SELECT ") + copyColumns(name, true) + QStringLiteral(" FROM [")
                               + name + QStringLiteral("] WHERE COMPFEDID = 1"),
                           {payer}, QStringLiteral("bench"))
                != 0)
                return false;
        }
    }
    tx.commit();
    return true;
}

// The file of a form's returns of the benchmark's size (its argument: the returns of the
// file, 100 payers' worth), made once.
class BenchFile {
public:
    static BenchFile& instance(const QString& form, benchmark::State& state)
    {
        const int returns = int(state.range(0));
        return BenchMadeOnce<BenchFile>(std::pair<QString, int>{form, returns},
                                        [&form, returns] { return new BenchFile(form, returns / kPayers); });
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }
    ~BenchFile() { m_db.CloseDB(); }

private:
    BenchFile(const QString& form, int returnsPerPayer)
        : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        QString why;
        if (!DataFile::Create(path, key, SchemaRegistry::instance(), &why))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        m_ready = m_db.OpenDB() && fill(m_db, form, returnsPerPayer);
    }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

void BM_Update1095C(benchmark::State& state)
{
    DBObj* db = BenchFile::instance(QStringLiteral("1095C"), state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    const ReturnValues values = returnOf(kSavedPayer, kSavedEmployee);
    for (auto _ : state) {
        if (!Update1095C(*db, values)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    ReportTimePerItem(state, 1);
}

void BM_Update1095B(benchmark::State& state)
{
    DBObj* db = BenchFile::instance(QStringLiteral("1095B"), state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    const ReturnValues values = returnOf1095B(kSavedPayer, kSavedEmployee);
    for (auto _ : state) {
        if (!Update1095B(*db, values)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    ReportTimePerItem(state, 1);
}

void BM_BareCommittedUpdate(benchmark::State& state)
{
    DBObj* db = BenchFile::instance(QStringLiteral("1095C"), state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    for (auto _ : state) {
        Transaction tx(*db);
        if (db->Execute(QStringLiteral("UPDATE [1095C] SET YEAR = '' WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                        {kSavedEmployee, QStringLiteral("1"), kSavedPayer}, QStringLiteral("bench"))
            != 0) {
            state.SkipWithError("the update failed");
            break;
        }
        tx.commit();
    }
    ReportTimePerItem(state, 1);
}

// The 1094-C rebuilds of one payer (its uncorrected and its corrected row) after a 1095-C
// save, in the same file: median at most 20 ms for the pair.
void BM_Build1094C(benchmark::State& state)
{
    DBObj* db = BenchFile::instance(QStringLiteral("1095C"), state).db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    for (auto _ : state) {
        if (!Build1094C(*db, kSavedPayer) || !Build1094CCorrected(*db, kSavedPayer)) {
            state.SkipWithError("the rebuild failed");
            break;
        }
    }
    ReportTimePerItem(state, double(state.range(0) / kPayers));
}

} // namespace

BENCHMARK(BM_BareCommittedUpdate)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1095C)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1095B)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Build1094C)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
