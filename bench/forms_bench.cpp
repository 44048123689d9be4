// Saving a 1099-MISC, a 1099-DIV and a 1099-INT (Update1099MISC, Update1099DIV,
// Update1099INT, with their propagation, flags, void purge, e-file log row and 1096-free
// path) in a data file of 100 payers with 1,000 returns of each form, beside a bare
// committed single-row UPDATE in the same file: each save's median should stay within
// three times the bare update's.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "mod1099DIV.h"
#include "mod1099INT.h"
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
            for (const char* sql : {"INSERT INTO [1099DIV] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, "
                                    "R_LNAME, ORD_DIV, FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
                                    "INSERT INTO [1099INT] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, "
                                    "R_LNAME, INTEREST, FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)"}) {
                if (db.Execute(QString::fromLatin1(sql),
                               {payer, recipient, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                                tinOf(recipient), QStringLiteral("Payer %1").arg(payer),
                                QStringLiteral("Recipient %1").arg(recipient)},
                               QStringLiteral("bench fill"))
                    != 0)
                    return false;
            }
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

// The screen's values of the benched return of a form, box 1 (1a) changed on each save.
ReturnValues benchedReturn()
{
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
    values.setText(QStringLiteral("txtState"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateID"), QStringLiteral("1"));
    values.setText(QStringLiteral("txtStateTax"), QStringLiteral("5.00"));
    return values;
}

using Update = bool (*)(DBObj&, const ReturnValues&, const UpdateContext&, bool*);

// A save of the form's return, with its e-file log row, over and over.
void benchUpdate(benchmark::State& state, Update update, const UpdateContext& context, const QString& amountBox)
{
    DBObj* db = BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = benchedReturn();
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(amountBox, QString::number(++amount));
        if (!update(*db, values, context, nullptr)) {
            state.SkipWithError("the update failed");
            break;
        }
    }
}

void BM_Update1099DIV(benchmark::State& state)
{
    benchUpdate(state, &Update1099DIV, Context1099DIV(payer, 1), QStringLiteral("txtDividends"));
}

void BM_Update1099INT(benchmark::State& state)
{
    benchUpdate(state, &Update1099INT, Context1099INT(payer, 1), QStringLiteral("txtInterest"));
}

} // namespace

BENCHMARK(BM_BareCommittedUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MISC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099DIV)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099INT)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
