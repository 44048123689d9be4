// A single-row update by key on a 100,000-row form table: through Execute against a
// statement prepared once and stepped directly, inside a transaction and committed on
// its own.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <random>

#include "DBObj.h"
#include "Prompter.h"
#include "TableDef.h"
#include "Transaction.h"

namespace {

constexpr int kRows = 100000;
constexpr int kCommitEvery = 1000;
const QString kUpdate = QStringLiteral("UPDATE [1099MISC] SET AMT1 = ?, FINISHED = ? WHERE ID_CLIENT = ?");

TableDef formTable()
{
    TableDef def(QStringLiteral("1099MISC"));
    def.AppendLongField(QStringLiteral("ID_CLIENT"), true);
    def.AppendLongField(QStringLiteral("COMPFEDID"), true);
    def.AppendLongField(QStringLiteral("PERSID"), true);
    def.AppendTextField(QStringLiteral("P_NAME"), 40, false, true);
    def.AppendTextField(QStringLiteral("P_ADDRESS"), 40, false, true);
    def.AppendTextField(QStringLiteral("R_SSN"), 11, false, true);
    def.AppendTextField(QStringLiteral("R_NAME"), 40, false, true);
    def.AppendTextField(QStringLiteral("R_ADDRESS"), 40, false, true);
    def.AppendTextField(QStringLiteral("R_CITY"), 30, false, true);
    def.AppendText6Field(QStringLiteral("R_STATE"), false, true);
    def.AppendTextField(QStringLiteral("R_ZIP"), 10, false, true);
    def.AppendTextField(QStringLiteral("ACCOUNT"), 20, false, true);
    for (int box = 1; box <= 14; ++box)
        def.AppendTextField(QStringLiteral("AMT%1").arg(box), 15, false, true);
    def.AppendBooleanField(QStringLiteral("FINISHED"), false);
    def.AppendTextField(QStringLiteral("VOID"), 1, false, true);
    def.AppendDateField(QStringLiteral("Stamp"), false);
    def.AppendPrimaryKey({QStringLiteral("ID_CLIENT")});
    def.AppendIndex({QStringLiteral("Payer"), {QStringLiteral("COMPFEDID")}, false, false});
    return def;
}

// One encrypted data file holding the table, opened once for every benchmark.
struct Fixture {
    QTemporaryDir folder;
    QuietPrompter prompter;
    DBObj db{prompter};

    Fixture()
    {
        const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
        const QByteArray key = QByteArrayLiteral("benchmark key");
        sqlite3* raw = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_key(raw, key.constData(), int(key.size()));
        sqlite3_exec(raw, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
        sqlite3_close(raw);

        db.SetKey(key);
        db.DatabaseName(path);
        if (!db.OpenDB())
            qFatal("cannot open the benchmark data file");
        db.BuildTable(formTable());
        Transaction tx(db);
        const QString insert = QStringLiteral(
            "INSERT INTO [1099MISC] (ID_CLIENT, COMPFEDID, PERSID, P_NAME, P_ADDRESS, R_SSN, R_NAME, R_ADDRESS, "
            "R_CITY, R_STATE, R_ZIP, ACCOUNT, AMT1, AMT2, AMT3, FINISHED) "
            "VALUES (?, ?, ?, 'Payer Name', '1 Main St', ?, 'Recipient Name', '22 Elm Street', 'Springfield', "
            "'IL', '62701', ?, '1,000.00', '0.00', '25.50', -1)");
        for (int row = 1; row <= kRows; ++row) {
            db.Execute(insert,
                       {row, 1 + row % 50, row, QStringLiteral("%1").arg(100000000 + row), QStringLiteral("A%1").arg(row)},
                       QStringLiteral("bench fill"));
        }
        tx.commit();
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

qint64 randomKey(std::mt19937& random)
{
    return std::uniform_int_distribution<qint64>(1, kRows)(random);
}

void checkRc(benchmark::State& state, int rc)
{
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        state.SkipWithError("statement failed");
}

void BM_ExecuteInTransaction(benchmark::State& state)
{
    DBObj& db = fixture().db;
    std::mt19937 random(2015);
    std::optional<Transaction> tx(std::in_place, db);
    int pending = 0;
    for (auto _ : state) {
        if (db.Execute(kUpdate, {QStringLiteral("12.34"), true, randomKey(random)}, QStringLiteral("bench")) != 0)
            state.SkipWithError("Execute failed");
        if (++pending == kCommitEvery) {
            state.PauseTiming();
            tx->commit();
            tx.emplace(db);
            pending = 0;
            state.ResumeTiming();
        }
    }
    tx->commit();
}
BENCHMARK(BM_ExecuteInTransaction);

void BM_PreparedStepInTransaction(benchmark::State& state)
{
    sqlite3* raw = fixture().db.GetDBHandle();
    std::mt19937 random(2015);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = kUpdate.toUtf8();
    sqlite3_prepare_v2(raw, sql.constData(), int(sql.size()), &stmt, nullptr);
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int pending = 0;
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, "12.34", -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 2, -1);
        sqlite3_bind_int64(stmt, 3, randomKey(random));
        checkRc(state, sqlite3_step(stmt));
        sqlite3_reset(stmt);
        if (++pending == kCommitEvery) {
            state.PauseTiming();
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            pending = 0;
            state.ResumeTiming();
        }
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_PreparedStepInTransaction);

void BM_ExecuteCommittedAlone(benchmark::State& state)
{
    DBObj& db = fixture().db;
    std::mt19937 random(2015);
    for (auto _ : state) {
        if (db.Execute(kUpdate, {QStringLiteral("12.34"), true, randomKey(random)}, QStringLiteral("bench")) != 0)
            state.SkipWithError("Execute failed");
    }
}
BENCHMARK(BM_ExecuteCommittedAlone);

void BM_SqliteExecCommittedAlone(benchmark::State& state)
{
    sqlite3* raw = fixture().db.GetDBHandle();
    std::mt19937 random(2015);
    for (auto _ : state) {
        const QByteArray sql = "UPDATE [1099MISC] SET AMT1 = '12.34', FINISHED = -1 WHERE ID_CLIENT = "
            + QByteArray::number(randomKey(random));
        checkRc(state, sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr));
    }
}
BENCHMARK(BM_SqliteExecCommittedAlone);

}
