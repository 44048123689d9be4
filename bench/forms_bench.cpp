// Saving a 1099-MISC (Update1099MISC, with its propagation, flags, void purge and
// 1096-free path) in a data file of 100 payers with 1,000 returns each, beside a bare
// committed single-row UPDATE of the same table in the same file: the save's median
// should stay within three times the bare update's. And the save of a payer with 10
// returns beside one of a payer with 10,000 and one with 100,000 1099-MISCs: within 1.3
// times of each other, each with its time per save. The same
// file holds as many returns of each form with a screen, and each form's save is held
// to the same bound as the 1099-MISC's (the 5498-ESA, 5498-SA, 1099-PATR, 1099-S and 1098
// saves among them).
//
// The 3921's and the W-2G's saves in the same file are held to the same bound: three
// times the bare update.
//
// Saving a W-2 in the same kind of file, with 1,000 employees and W-2s for each payer:
// UpdateW2 alone (median at most 10 ms), and UpdateW2 then W3Task in one unit of work as
// the navigator's Save runs them (median at most 20 ms).
//
// Opening the W-3 for payer 50 (1,000 W-2s, half of them e-filed, among 100 payers): the
// e-file row rebuilt, the totals over every filing, the state boxes and the navigator's
// list of W-2s, as the screen's opening runs them (median at most 60 ms).

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "Prompter.h"
#include "SchemaRegistry.h"
#include "SqlStatement.h"
#include "Transaction.h"
#include "mod1099B.h"
#include "mod1099C.h"
#include "mod1099CAP.h"
#include "mod1099G.h"
#include "mod1099LTC.h"
#include "mod1099MSA.h"
#include "mod1099DIV.h"
#include "mod1099INT.h"
#include "mod1099MISC.h"
#include "mod1099R.h"
#include "mod1099OID.h"
#include "mod1099Q.h"
#include "mod5498ESA.h"
#include "mod5498MSA.h"
#include "mod1099PATR.h"
#include "mod1099S.h"
#include "mod1098.h"
#include "mod1098E.h"
#include "mod1098T.h"
#include "mod5498.h"
#include "mod3921.h"
#include "modW2G.h"
#include "BoxesW2.h"
#include "modW2.h"
#include "modW3.h"
#include "W3Record.h"

namespace {

constexpr int kPayers = 100;
constexpr int kReturnsPerPayer = 1000;

QString tinOf(int recipient)
{
    return QStringLiteral("2%1-%2-%3")
        .arg(recipient % 100, 2, 10, QLatin1Char('0'))
        .arg((recipient / 100) % 100, 2, 10, QLatin1Char('0'))
        .arg(recipient % 9000 + 1000, 4, 10, QLatin1Char('0'));
}

// Beside the 100 payers of 1,000 returns, a payer of 10 returns and one of 10,000: a save
// should cost the same for both.
constexpr int kSmallPayer = kPayers + 1;
constexpr int kLargePayer = kPayers + 2;
// And a payer of 100,000 1099-MISCs alone.
constexpr int kHugePayer = kPayers + 3;
constexpr int kHugePayerReturns = 100000;

int returnsOf(int payer)
{
    if (payer == kSmallPayer)
        return 10;
    if (payer == kLargePayer)
        return 10000;
    return kReturnsPerPayer;
}

// The returns of each form one payer's recipient holds, with the six values every row
// takes: payer, recipient, payer TIN, recipient TIN, payer name, recipient name.
const char* const kReturnRows[] = {
    "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, RENTS, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099B] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, BOX1D, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099R] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, TXTGROSSDIST, TXT10_1, "
    "TXTSTATE_1, TXTSTATELN_1, TXT12_1, TXT10_2, TXTSTATE_2, TXTSTATELN_2, TXT12_2, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', '5', 'CA', 'CA-1', '100', '3', 'OH', 'OH-1', '60', -1)",
    "INSERT INTO [1099OID] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, ORIGINAL_ISSUE, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099Q] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, DISTRIBUTION, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099DIV] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, ORD_DIV, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099INT] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, INTEREST, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099C] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, D_SSN, C_NAME, D_LNAME, DEBTAMT, TXTDATE, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', -1)",
    "INSERT INTO [1099CAP] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, BOX2, BOX1, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', -1)",
    "INSERT INTO [1099G] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, UNEMPLOY, STATE, STATE_ID, "
    "STATE_TAX, FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', 'CA', '1', '5.00', -1)",
    "INSERT INTO [5498ESA] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, ESA_CONTRI, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [5498MSA] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, MSA_CONTRI, HSA, "
    "FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', 'X', -1)",
    "INSERT INTO [1099PATR] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, DIVIDENDS, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099S] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, GROSS_PROC, TXTDATE, "
    "FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', -1)",
    "INSERT INTO [1098] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, INTEREST, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1099LTC] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, PO_SSN, PA_NAME, PO_LNAME, GROSS_LTC, TXTDATE, "
    "INS_SSN, INS_NAME, FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', '234-56-7891', 'Insured', -1)",
    "INSERT INTO [1099MSA] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, DISTRIBUTION, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1098E] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, INTEREST, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [1098T] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, TUITION, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [5498] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, IRA_CONTRI, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '100', -1)",
    "INSERT INTO [3921] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, R_SSN, P_NAME, R_LNAME, BOX1, BOX5, FINISHED) "
    "VALUES (?, ?, '1', ?, ?, ?, ?, '01/15/2014', '100', -1)",
    "INSERT INTO [W2G] (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, EE_SSN, E_NAME, EE_LNAME, Box1, Box4, VOID, "
    "FINISHED) VALUES (?, ?, '1', ?, ?, ?, ?, '100', '06/30/2015', '', -1)",
};

bool fill(DBObj& db)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kLargePayer; ++payer) {
        for (int recipient = 1; recipient <= returnsOf(payer); ++recipient) {
            const QVariantList values{payer, recipient, QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0')),
                                      tinOf(recipient), QStringLiteral("Payer %1").arg(payer),
                                      QStringLiteral("Recipient %1").arg(recipient)};
            for (const char* row : kReturnRows) {
                if (db.Execute(QString::fromLatin1(row), values, QStringLiteral("bench fill")) != 0)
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
    SqlStatement misc = SqlStatement::Prepare(db.GetDBHandle(), QString::fromLatin1(kReturnRows[0]));
    for (int recipient = 1; recipient <= kHugePayerReturns; ++recipient) {
        misc.Reset();
        misc.Bind({kHugePayer, recipient, QStringLiteral("12-34%1").arg(kHugePayer, 5, 10, QLatin1Char('0')), tinOf(recipient),
                   QStringLiteral("Payer %1").arg(kHugePayer), QStringLiteral("Recipient %1").arg(recipient)});
        misc.Run();
        if (recipient <= 10
            && db.Execute(QStringLiteral("INSERT INTO Person (COMPANYID, PersID, SSN, LName) VALUES (?, ?, ?, ?)"),
                          {kHugePayer, recipient, tinOf(recipient), QStringLiteral("Recipient")}, QStringLiteral("bench fill"))
                   != 0)
            return false;
    }
    misc.Finalize();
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

// Saves one 1099-MISC of a payer's recipient again and again.
void runUpdates(benchmark::State& state, int payerKey, int recipientKey)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    DBObj& db = *found;
    ReturnValues values;
    values.CompanyId = QString::number(payerKey);
    values.PersId = QString::number(recipientKey);
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = tinOf(recipientKey);
    values.TinIsSsn = true;
    values.setText(QStringLiteral("txtPayer"), QStringLiteral("Payer %1").arg(payerKey));
    values.setText(QStringLiteral("txtFedID"), QStringLiteral("12-34%1").arg(payerKey, 5, 10, QLatin1Char('0')));
    values.setText(QStringLiteral("txt_EE_SSN"), tinOf(recipientKey));
    values.setText(QStringLiteral("txt_EE_LName"), QStringLiteral("Recipient %1").arg(recipientKey));
    values.setText(QStringLiteral("txtAcct"), QStringLiteral("AC-1"));
    values.setText(QStringLiteral("txtState1"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateID1"), QStringLiteral("1"));
    values.setText(QStringLiteral("txtStateTx1"), QStringLiteral("5.00"));
    const UpdateContext context = Context1099MISC(payerKey, 1);

    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtRent"), QString::number(++amount));
        if (!Update1099MISC(db, values, context)) {
            state.SkipWithError("Update1099MISC failed");
            break;
        }
    }
}

void BM_Update1099MISC(benchmark::State& state)
{
    runUpdates(state, payer, recipient);
}

// The argument is the payer's number of returns: 10, 10,000 or 100,000.
void BM_Update1099MISCByPayerSize(benchmark::State& state)
{
    const int64_t returns = state.range(0);
    runUpdates(state, returns == 10 ? kSmallPayer : returns == 10000 ? kLargePayer : kHugePayer, 5);
    ReportTimePerItem(state, 1);
}

void BM_Update1099B(benchmark::State& state)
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
    values.setText(QStringLiteral("cbo8949"), QStringLiteral("A"));
    values.setText(QStringLiteral("txtBox1B"), QStringLiteral("01/05/2015"));
    values.setText(QStringLiteral("txtBox1C"), QStringLiteral("12/31/2015"));
    values.setText(QStringLiteral("txtBox14_1"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtBox15_1"), QStringLiteral("1"));
    values.setText(QStringLiteral("txtBox16_1"), QStringLiteral("5.00"));
    const UpdateContext context = Context1099B(payer, 1);

    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtBox1D"), QString::number(++amount));
        if (!Update1099B(db, values, context)) {
            state.SkipWithError("Update1099B failed");
            break;
        }
    }
}

void BM_Update1099R(benchmark::State& state)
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
    const QList<QPair<const char*, QString>> boxes{
        {"txtPayer", "Payer 50"},      {"txtFedID", "12-3400050"}, {"txt_EE_SSN", tinOf(recipient)},
        {"txt_EE_LName", "Recipient 500"}, {"txtAcct", "AC-1"},   {"txt7", "7"},
        {"txt10_1", "5.00"},           {"txtState_1", "CA"},       {"txtStateLn_1", "CA-1"},
        {"txt12_1", "100.00"},         {"txt10_2", "3.00"},        {"txtState_2", "OH"},
        {"txtStateLn_2", "OH-1"},      {"txt12_2", "60.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(QString::fromLatin1(box), text);
    const UpdateContext context = Context1099R(payer, 1);

    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtGrossDist"), QString::number(++amount));
        if (!Update1099R(db, values, context)) {
            state.SkipWithError("Update1099R failed");
            break;
        }
    }
}

// The screen's values of the benchmark's return on a form of the 1099 family.
ReturnValues familyReturn()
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
    return values;
}

void BM_Update1099OID(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = familyReturn();
    values.setText(QStringLiteral("txtState"), QStringLiteral("CA"));
    values.setText(QStringLiteral("txtStateID"), QStringLiteral("1"));
    values.setText(QStringLiteral("txtStateTax"), QStringLiteral("5.00"));
    const UpdateContext context = Context1099OID(payer, 1);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtDiscount2000"), QString::number(++amount));
        if (!Update1099OID(*found, values, context)) {
            state.SkipWithError("Update1099OID failed");
            break;
        }
    }
}

void BM_Update1099Q(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = familyReturn();
    values.setText(QStringLiteral("txtFMV"), QStringLiteral("10.00"));
    values.setText(QStringLiteral("cboCode"), QStringLiteral("1"));
    const UpdateContext context = Context1099Q(payer);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtGross"), QString::number(++amount));
        if (!Update1099Q(*found, values, context)) {
            state.SkipWithError("Update1099Q failed");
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

void BM_Update1099CAP(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = familyReturn();
    values.setText(QStringLiteral("txtDate"), QStringLiteral("06/30/2015"));
    values.setText(QStringLiteral("txtShares"), QStringLiteral("10"));
    const UpdateContext context = Context1099CAP(payer, 1);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtAggregate"), QString::number(++amount));
        if (!Update1099CAP(*found, values, context)) {
            state.SkipWithError("Update1099CAP failed");
            break;
        }
    }
}

// The 1099-G's save: its state line (CA) and box 1 changed on each save.
void BM_Update1099G(benchmark::State& state)
{
    benchUpdate(state, &Update1099G, Context1099G(payer, 1), QStringLiteral("txtUnemployment"));
}

// Saves of the return `values` shows, the amount box changed on each save.
void benchSaves(benchmark::State& state, Update update, const UpdateContext& context, const QString& amountBox,
                ReturnValues values)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(amountBox, QString::number(++amount));
        if (!update(*found, values, context, nullptr)) {
            state.SkipWithError("the update failed");
            break;
        }
    }
}

// The 1099-PATR, 1099-S and 1098 saves: each counts the recipient's listed returns inside
// the save; the 1099-S and 1098 renew the payer's e-file log row and the 1099-S writes
// its date of closing and the W-2's first street line.
void benchFamilyUpdate(benchmark::State& state, Update update, const UpdateContext& context, const QString& amountBox,
                       const QList<QPair<QString, QString>>& boxes)
{
    ReturnValues values = familyReturn();
    values.setText(QStringLiteral("txt_EE_Address"), QStringLiteral("9 Elm Rd"));
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    benchSaves(state, update, context, amountBox, values);
}

// The 3921's save: its copies reach the 3922 and the W-2's first street line; box 1 a
// valid date, the shares changed on each save.
void BM_Update3921(benchmark::State& state)
{
    benchFamilyUpdate(state, &Update3921, Context3921(payer), QStringLiteral("txtShares"),
                      {{QStringLiteral("txtDate"), QStringLiteral("01/15/2014")},
                       {QStringLiteral("txtSharePrice"), QStringLiteral("12.50")},
                       {QStringLiteral("txtFMV"), QStringLiteral("30.00")}});
}

// The W-2G's save: its own boxes, with the wager words, the emptied VOID column and the
// payer's TIN in its recipients' rows; gross winnings changed on each save.
void BM_UpdateW2G(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (found
        && found->Execute(QStringLiteral("INSERT OR IGNORE INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME) "
                                         "VALUES (?, ?, '111-22-3333', 'Payer 50')"),
                          {payer, QStringLiteral("12-3400050")}, QStringLiteral("bench fill"))
               != 0) {
        state.SkipWithError("the payer could not be added");
        return;
    }
    ReturnValues values;
    values.CompanyId = QString::number(payer);
    values.PersId = QString::number(recipient);
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = tinOf(recipient);
    values.TinIsSsn = true;
    const QList<std::pair<const char*, QString>> boxes = {
        {"txtFullName", QStringLiteral("Payer 50")},   {"txtFed_ID", QStringLiteral("12-3400050")},
        {"txtWinnerID", tinOf(recipient)},              {"txtWinnerLast", QStringLiteral("Recipient 500")},
        {"txtDate", QStringLiteral("06/30/2015")},       {"cboWagerCode", QStringLiteral("5 - Keno")},
        {"txtState", QStringLiteral("CA")},             {"txtStateID", QStringLiteral("1")},
    };
    for (const auto& [box, text] : boxes)
        values.setText(QString::fromLatin1(box), text);
    benchSaves(state, &UpdateW2G, ContextW2G(payer), QStringLiteral("txtAmt"), values);
}

void BM_Update1099PATR(benchmark::State& state)
{
    benchFamilyUpdate(state, &Update1099PATR, Context1099PATR(payer), QStringLiteral("txtPatDividends"), {});
}

void BM_Update1099S(benchmark::State& state)
{
    benchFamilyUpdate(state, &Update1099S, Context1099S(payer), QStringLiteral("txtProceeds"),
                      {{QStringLiteral("txtDate"), QStringLiteral("06/30/2015")}});
}

void BM_Update1098(benchmark::State& state)
{
    benchFamilyUpdate(state, &Update1098, Context1098(payer), QStringLiteral("txtInterest"),
                      {{QStringLiteral("txtInsurance"), QStringLiteral("1,000.00")}});
}

// The 1099-LTC's save: the insured, the date certified and box 1 changed on each save.
void BM_Update1099LTC(benchmark::State& state)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = benchedReturn();
    values.setText(QStringLiteral("txtDate"), QStringLiteral("06/30/2015"));
    values.setText(QStringLiteral("txtINS_SSN"), QStringLiteral("234-56-7891"));
    values.setText(QStringLiteral("txtINS_Name"), QStringLiteral("Insured"));
    const UpdateContext context = Context1099LTC(payer, 1);
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(QStringLiteral("txtLTCBenefit"), QString::number(++amount));
        if (!Update1099LTC(*found, values, context)) {
            state.SkipWithError("Update1099LTC failed");
            break;
        }
    }
}

void BM_Update1099MSA(benchmark::State& state)
{
    benchUpdate(state, &Update1099MSA, Context1099MSA(payer, 1), QStringLiteral("txtDistribution"));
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

// The one-return forms found by their stored TIN: box 1 changed on each save.
template <typename Update>
void benchOneReturn(benchmark::State& state, Update update, const UpdateContext& context, const QString& amountBox)
{
    DBObj* found = BenchFile::instance().db();
    if (!found) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    ReturnValues values = familyReturn();
    qint64 amount = 0;
    for (auto _ : state) {
        values.setText(amountBox, QString::number(++amount));
        if (!update(*found, values, context)) {
            state.SkipWithError("the update failed");
            break;
        }
    }
}

void BM_Update5498ESA(benchmark::State& state)
{
    benchOneReturn(state, &Update5498ESA, Context5498ESA(payer), QStringLiteral("txtESA"));
}

void BM_Update5498MSA(benchmark::State& state)
{
    benchOneReturn(state, &Update5498MSA, Context5498MSA(payer), QStringLiteral("txtMSA"));
}

// The 1098-E, 1098-T and 5498 saves: the open return found by its stored TIN, box 1
// changed on each save (the 1098-T renews its e-file log row too).
void BM_Update1098E(benchmark::State& state)
{
    benchOneReturn(state, &Update1098E, Context1098E(payer), QStringLiteral("txtInterest"));
}

void BM_Update1098T(benchmark::State& state)
{
    benchOneReturn(state, &Update1098T, Context1098T(payer), QStringLiteral("txtTuition"));
}

void BM_Update5498(benchmark::State& state)
{
    benchOneReturn(state, &Update5498, Context5498(payer), QStringLiteral("txtIRA"));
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

// Half of payer 50's W-2s e-filed and in New York, once.
void markHalfEfiled(DBObj& db)
{
    static const bool marked = db.Execute(QStringLiteral("UPDATE W2 SET EFILE = 'Y', STATE_LN1 = 'NY' "
                                                         "WHERE COMPFEDID = ? AND PERSID % 2 = 0"),
                                          {payer}, QStringLiteral("bench fill"))
                               == 0;
    (void)marked;
}

void BM_OpenW3(benchmark::State& state)
{
    DBObj* db = W2BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    markHalfEfiled(*db);
    QuietPrompter prompter;
    for (auto _ : state) {
        const bool opened = RebuildW3Efile(*db, payer) && CreateW3All(*db, prompter, payer);
        const W3StateBoxes boxes = StateTotalsW3(*db, payer, QStringLiteral("A"), QString());
        const std::vector<ListLine> lines = SearchEmployeeW3(*db, payer, QStringLiteral("A"));
        if (!opened || boxes.count.isEmpty() || lines.size() != std::size_t(kEmployeesPerPayer)) {
            state.SkipWithError("the W-3 did not open");
            break;
        }
    }
}

// The four steps of the W-3's opening one by one: 0 RebuildW3Efile, 1 CreateW3All,
// 2 the state boxes, 3 SearchEmployeeW3.
void BM_OpenW3Step(benchmark::State& state)
{
    DBObj* db = W2BenchFile::instance().db();
    if (!db) {
        state.SkipWithError("the data file could not be filled");
        return;
    }
    markHalfEfiled(*db);
    QuietPrompter prompter;
    for (auto _ : state) {
        bool done = false;
        switch (state.range(0)) {
        case 0: done = RebuildW3Efile(*db, payer); break;
        case 1: done = CreateW3All(*db, prompter, payer); break;
        case 2: done = !StateTotalsW3(*db, payer, QStringLiteral("A"), QString()).count.isEmpty(); break;
        default: done = SearchEmployeeW3(*db, payer, QStringLiteral("A")).size() == std::size_t(kEmployeesPerPayer); break;
        }
        if (!done) {
            state.SkipWithError("the step did not do its work");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_BareCommittedUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MISC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MISCByPayerSize)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(kHugePayerReturns)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099B)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099R)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099OID)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099Q)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099DIV)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099INT)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099C)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099CAP)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099G)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update5498ESA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update5498MSA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1098E)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1098T)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update5498)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099PATR)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099S)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1098)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099LTC)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update1099MSA)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Update3921)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2G)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateW2ThenW3Task)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenW3)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenW3Step)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
