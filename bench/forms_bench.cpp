// Saving a 1099-MISC (Update1099MISC, with its propagation, flags, void purge and
// 1096-free path) in a data file of 100 payers with 1,000 returns each: median at
// most 10 ms.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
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

void BM_Update1099MISC(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(DataFile::FileName());
    const QByteArray key = QByteArrayLiteral("bench key");
    QString why;
    if (!DataFile::Create(path, key, SchemaRegistry::instance(), &why)) {
        state.SkipWithError(why.toUtf8().constData());
        return;
    }
    QuietPrompter prompter;
    DBObj db(prompter);
    db.SetKey(key);
    db.DatabaseName(path);
    if (!db.OpenDB() || !fill(db)) {
        state.SkipWithError("the data file could not be filled");
        return;
    }

    const int payer = 50;
    const int recipient = 500;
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
    db.CloseDB();
}

} // namespace

BENCHMARK(BM_Update1099MISC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
