// Saving a 1099-MISC (Update1099MISC, with its propagation, flags, void purge and
// 1096-free path) and a 1099-C (Update1099C, with the same steps, the removal check of a
// dateless return and its e-file log row) in a data file of 100 payers with 1,000
// returns of each form each, beside a bare committed single-row UPDATE of the 1099-MISC
// table in the same file: each save's median should stay within three times the bare
// update's.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "mod1099C.h"
#include "mod1099MISC.h"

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
            if (db.Execute(QStringLiteral("INSERT INTO [1099C] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, D_SSN, "
                                          "C_NAME, D_LNAME, DEBTAMT, TXTDATE, FINISHED) "
                                          "VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', -1)"),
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

void BM_Update1099C(benchmark::State& state)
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
    values.setText(QStringLiteral("txtDate"), QStringLiteral("06/30/2015"));
    values.setText(QStringLiteral("cboCode"), QStringLiteral("F"));
    const UpdateContext context = Context1099C(payer, 1);

    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtDebt"), QString::number(++amount));
        if (!Update1099C(db, values, context)) {
            state.SkipWithError("Update1099C failed");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_BareCommittedUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MISC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099C)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
