// Saving a 1099-MISC (Update1099MISC, with its propagation, flags, void purge and
// 1096-free path) in a data file of 100 payers with 1,000 returns each, beside a bare
// committed single-row UPDATE of the same table in the same file: the save's median
// should stay within three times the bare update's.
//
// Saving a W-2 in a data file of 100 payers with 1,000 employees and W-2s each: UpdateW2
// alone (median at most 10 ms), and UpdateW2 then W3Task in one unit of work as the
// navigator's Save runs them (median at most 20 ms).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "BoxesW2.h"
#include "mod1099MISC.h"
#include "modW2.h"
#include "modW3.h"

namespace {

class QuietPrompter : public Prompter {
public:
    MsgResult show(const Message&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

constexpr int kPayers = 100;
constexpr int kReturnsPerPayer = 1000;

QString tinOf(int recipient)
{
    return QStringLiteral("2%1-%2-%3")
        .arg(recipient % 100, 2, 10, QLatin1Char('0'))
        .arg((recipient / 100) % 100, 2, 10, QLatin1Char('0'))
        .arg(recipient % 10000 + 1000, 4, 10, QLatin1Char('0'));
}

bool fill(DBObj& db)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        for (int recipient = 1; recipient <= kReturnsPerPayer; ++recipient) {
            if (db.Execute(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, "
                                          "P_NAME, R_LNAME, RENTS, FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)"),
                           {payer, recipient, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                            tinOf(recipient), QStringLiteral("Payer %1").arg(payer),
                            QStringLiteral("Recipient %1").arg(recipient)},
                           QStringLiteral("bench fill"))
                != 0)
                return false;
            if (recipient <= 10
                && db.Execute(QStringLiteral("INSERT INTO Person (COMPANYID, PersID, SSN, LName) VALUES (?, ?, ?, ?)"),
                              {payer, recipient, tinOf(recipient), QStringLiteral("Recipient")},
                              QStringLiteral("bench fill"))
                       != 0)
                return false;
        }
    }
    tx.commit();
    return true;
}

// The data file both benchmarks run on, made and filled once.
class BenchFile {
public:
    static BenchFile& instance()
    {
        static BenchFile file;
        return file;
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }

private:
    BenchFile()
        : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        QString why;
        if (!DataFile::Create(path, key, SchemaRegistry::instance(), &why))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        m_ready = m_db.OpenDB() && fill(m_db);
    }
    ~BenchFile() { m_db.CloseDB(); }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

const int payer = 50;
const int recipient = 500;

void BM_BareCommittedUpdate(benchmark::State& state)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    qint64 amount = 0;
    for (auto _ : state) {
        if (db->Execute(QStringLiteral("UPDATE [1099MISC] SET RENTS = ? WHERE COMPFEDID = ? AND PERSID = ? "
                                       "AND ID_CLIENT = '1'"),
                        {QString::number(++amount), payer, recipient}, QStringLiteral("bench update"))
            != 0) {
            state.SkipWithError("the update failed");
            break;
        }
    }
}

void BM_Update1099MISC(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    DBObj& db = *found;
    ReturnValues values;
    values.CompanyId = QString::number(payer);
    values.PersId = QString::number(recipient);
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = tinOf(recipient);
    values.TinIsSsn = true;
    values.setText(QStringLiteral("txtPayer"), QStringLiteral("Payer 50"));
    values.setText(QStringLiteral("txtFedID"), QStringLiteral("12-3400050"));
    values.setText(QStringLiteral("txt_EE_SSN"), tinOf(recipient));
    values.setText(QStringLiteral("txt_EE_LName"), QStringLiteral("Recipient 500"));
    values.setText(QStringLiteral("txtAcct"), QStringLiteral("AC-1"));
    values.setText(QStringLiteral("txtState1"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateID1"), QStringLiteral("1"));
    values.setText(QStringLiteral("txtStateTx1"), QStringLiteral("5.00"));
    const UpdateContext context = Context1099MISC(payer, 1);

    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtRent"), QString::number(++amount));
        if (!Update1099MISC(db, values, context)) {
            state.SkipWithError("Update1099MISC failed");
            break;
        }
    }
}

// ---- W-2 ----

constexpr int kEmployeesPerPayer = 1000;

QString einOf(int payer)
{
    return QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0'));
}

bool fillW2(DBObj& db)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        if (db.Execute(QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, NAME, TYPE, KIND) "
                                      "VALUES (?, ?, ?, '941 (Regular)', 'None Apply')"),
                       {payer, einOf(payer), QStringLiteral("Payer %1").arg(payer)}, QStringLiteral("bench fill"))
            != 0)
            return false;
        for (int employee = 1; employee <= kEmployeesPerPayer; ++employee) {
            if (db.Execute(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, EE_SSN, E_NAME, "
                                          "EE_FNAME, EE_LNAME, WAGES, SS_WAGES, SSTX_WH, MED_WAGES, MEDTX_WH, "
                                          "BX13_COD1, BX13_AMT1, YEAR, EFILE) "
                                          "VALUES (?, ?, '1', ?, ?, ?, 'Pat', ?, '1000', '1000', '62.00', '1000', "
                                          "'14.50', 'D', '50', 'X', 'N')"),
                           {payer, employee, einOf(payer), tinOf(employee), QStringLiteral("Payer %1").arg(payer),
                            QStringLiteral("Employee %1").arg(employee)},
                           QStringLiteral("bench fill"))
                != 0)
                return false;
            if (db.Execute(QStringLiteral("INSERT INTO Person (COMPANYID, PersID, COMP_ID, SSN, FName, LName, W2) "
                                          "VALUES (?, ?, ?, ?, 'Pat', ?, -1)"),
                           {payer, employee, einOf(payer), tinOf(employee), QStringLiteral("Employee %1").arg(employee)},
                           QStringLiteral("bench fill"))
                != 0)
                return false;
        }
        if (db.Execute(QStringLiteral("INSERT INTO W3 (COMPFEDID, FILING) VALUES (?, 'P')"), {payer},
                       QStringLiteral("bench fill"))
            != 0)
            return false;
    }
    tx.commit();
    return true;
}

// The W-2 data file, made and filled once.
class W2BenchFile {
public:
    static W2BenchFile& instance()
    {
        static W2BenchFile file;
        return file;
    }
    DBObj* db() { return m_ready ? &m_db : nullptr; }

private:
    W2BenchFile()
        : m_db(m_prompter)
    {
        const QString path = m_folder.filePath(DataFile::FileName());
        const QByteArray key = QByteArrayLiteral("bench key");
        if (!DataFile::Create(path, key, SchemaRegistry::instance(), nullptr))
            return;
        m_db.SetKey(key);
        m_db.DatabaseName(path);
        m_ready = m_db.OpenDB() && fillW2(m_db);
    }
    ~W2BenchFile() { m_db.CloseDB(); }

    QTemporaryDir m_folder;
    QuietPrompter m_prompter;
    DBObj m_db;
    bool m_ready = false;
};

// The W-2 of employee 500 of payer 50 as its screen shows it.
ReturnValues w2OnScreen()
{
    ReturnValues values(BoxesW2());
    values.CompanyId = QString::number(payer);
    values.PersId = QString::number(recipient);
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = tinOf(recipient);
    values.TinIsSsn = true;
    const QList<std::pair<const char*, QString>> boxes = {
        {"txtComp_ID", einOf(payer)},          {"txtAddress1", QStringLiteral("Payer 50")},
        {"txtSSN", tinOf(recipient)},          {"txtFName", QStringLiteral("Pat")},
        {"txtLName", QStringLiteral("Employee 500")}, {"txtControl", QStringLiteral("C-1")},
        {"txt3", QStringLiteral("1,000.00")},  {"txt4", QStringLiteral("62.00")},
        {"txt5", QStringLiteral("1,000.00")},  {"txt6", QStringLiteral("14.50")},
        {"cbo13_1", QStringLiteral("D")},      {"txt13Line1", QStringLiteral("50.00")},
        {"txtState1", QStringLiteral("NY")},   {"txtStateID1", QStringLiteral("NY-1")},
    };
    for (const auto& [box, text] : boxes)
        values.setText(QString::fromLatin1(box), text);
    return values;
}

void BM_UpdateW2(benchmark::State& state)
{
    DBObj* db = W2BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = w2OnScreen();
    const UpdateContext context = ContextW2(payer, 1);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txt1"), QString::number(1000 + (++amount % 1000)));
        if (!UpdateW2(*db, values, context)) {
            state.SkipWithError("UpdateW2 failed");
            break;
        }
    }
}

void BM_UpdateW2ThenW3Task(benchmark::State& state)
{
    DBObj* db = W2BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = w2OnScreen();
    const UpdateContext context = ContextW2(payer, 1);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txt1"), QString::number(1000 + (++amount % 1000)));
        Transaction tx(*db);
        if (!UpdateW2(*db, values, context) || !W3Task(*db, payer, QStringLiteral("Payer 50"))) {
            state.SkipWithError("the save failed");
            break;
        }
        tx.commit();
    }
}

} // namespace

BENCHMARK(BM_BareCommittedUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MISC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2ThenW3Task)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
