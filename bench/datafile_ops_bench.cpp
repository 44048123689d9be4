// The whole-file work on data files of 100 payers with 100 and with 1,000 returns each
// (10,000 and 100,000 recipients and 1099-MISC returns), each against its yardstick in
// the same run and on the same file, each with its time per return:
//
// - a backup (the file opened through the key, its bytes copied under a read lock,
//   flushed and renamed into place: a backup is a byte-for-byte copy of the data file,
//   and is not opened again; what checks a file's pages is the restore, before the file
//   takes the data file's place) against its yardstick, a plain copy of the same file's
//   bytes plus one open of the file through its key (BM_KeyedOpen: the key's derivation,
//   some tens of milliseconds whatever the file's size, is the one cost the plain copy
//   does not have): the backup's median within 1.5 times the two medians' sum, and within
//   3 times the plain copy's alone at 100,000 returns;
// - a repair of the file with one damaged page among the returns' rows (every readable
//   row kept, the rebuilt file checked) against a plain sqlcipher_export of the sound
//   file: the median within 5 times.
//
// Each is run as repetitions of one iteration; compare the medians. The time per return
// at 100,000 should stay within 1.5 times that at 10,000.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sqlite3.h>

#include "BenchSupport.h"
#include "DataFileMaker.h"
#include "DataFileRepair.h"
#include "KeyedConnection.h"
#include "SchemaRegistry.h"

namespace {

constexpr int kPayers = 100;
constexpr int kPageSize = 1024;
const QByteArray kKey = QByteArrayLiteral("datafile ops bench key");

struct BenchFile {
    QTemporaryDir folder;
    QString sound;
    QString damaged;
    QString error;
};

// Whether two files hold the same bytes.
bool sameBytes(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    while (!a.atEnd()) {
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    }
    return b.atEnd();
}

bool exec(sqlite3* db, const QByteArray& sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 pageCount(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    qint64 pages = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        pages = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return pages;
}

// Fills the data file; the returns' rows are written while their table has no index,
// so that its pages follow each other: the middle one of them is damaged in the copy.
QString fill(const QString& path, int returnsPerPayer, qint64& returnsFirstPage, qint64& returnsLastPage)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK
        || sqlite3_key(db, kKey.constData(), int(kKey.size())) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("the data file does not open");
    }
    QList<QByteArray> indexes;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                           "AND tbl_name = '1099MISC'", -1, &stmt, nullptr);
    QList<QByteArray> names;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        names.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        indexes.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    bool ok = exec(db, "PRAGMA cache_size = -65536") && exec(db, "BEGIN");
    for (const QByteArray& name : names)
        ok = ok && exec(db, "DROP INDEX \"" + name + "\"");
    sqlite3_stmt* payer = nullptr;
    sqlite3_stmt* person = nullptr;
    sqlite3_stmt* misc = nullptr;
    ok = ok
        && sqlite3_prepare_v2(db, "INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, COUNTRYCODE, COUNTRYNAME) "
                                  "VALUES (?, 'PAYER', ?, 'US', 'UNITED STATES')", -1, &payer, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName, Address1, City, State, Zip) "
                                  "VALUES (?, ?, ?, 'RECIPIENT', 'PAT', '9 ELM RD', 'PEORIA', 'IL', '61602')", -1, &person,
                              nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_LNAME, R_FNAME, RENTS, "
                                  "FEDTX_WH, FINISHED) VALUES (?, ?, '1', ?, 'RECIPIENT', 'PAT', '1234.50', '100.00', -1)",
                              -1, &misc, nullptr) == SQLITE_OK;
    for (int p = 1; ok && p <= kPayers; ++p) {
        const QByteArray ein = "36-" + QByteArray::number(1000000 + p);
        sqlite3_reset(payer);
        sqlite3_bind_int(payer, 1, p);
        sqlite3_bind_text(payer, 2, ein.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(payer) == SQLITE_DONE;
        for (int r = 1; ok && r <= returnsPerPayer; ++r) {
            const QByteArray ssn = QByteArray::number(100000000 + p * returnsPerPayer + r);
            sqlite3_reset(person);
            sqlite3_bind_int(person, 1, r);
            sqlite3_bind_int(person, 2, p);
            sqlite3_bind_text(person, 3, ssn.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(person) == SQLITE_DONE;
        }
    }
    returnsFirstPage = pageCount(db) + 1;
    for (int p = 1; ok && p <= kPayers; ++p) {
        for (int r = 1; ok && r <= returnsPerPayer; ++r) {
            const QByteArray ssn = QByteArray::number(100000000 + p * returnsPerPayer + r);
            sqlite3_reset(misc);
            sqlite3_bind_int(misc, 1, p);
            sqlite3_bind_int(misc, 2, r);
            sqlite3_bind_text(misc, 3, ssn.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(misc) == SQLITE_DONE;
        }
    }
    returnsLastPage = pageCount(db);
    sqlite3_finalize(payer);
    sqlite3_finalize(person);
    sqlite3_finalize(misc);
    for (const QByteArray& index : indexes)
        ok = ok && exec(db, index);
    ok = ok && exec(db, "COMMIT");
    const QString error = ok ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return error;
}

// The sound and the damaged file of `returns` returns (100 payers with returns / 100
// each); `error` says what could not be made.
BenchFile* makeBenchFile(int returns)
{
    auto* made = new BenchFile;
    made->sound = made->folder.filePath(QStringLiteral("sound.mdb"));
    made->damaged = made->folder.filePath(QStringLiteral("damaged.mdb"));
    if (!DataFile::Create(made->sound, kKey, SchemaRegistry::instance(), &made->error))
        return made;
    qint64 first = 0;
    qint64 last = 0;
    made->error = fill(made->sound, returns / kPayers, first, last);
    if (!made->error.isEmpty())
        return made;
    QFile sound(made->sound);
    if (!sound.open(QIODevice::ReadOnly)) {
        made->error = QStringLiteral("the data file cannot be read");
        return made;
    }
    QByteArray bytes = sound.readAll();
    bytes.replace(((first + last) / 2 - 1) * kPageSize + 500, 32, QByteArray(32, '\0'));
    QFile damaged(made->damaged);
    if (!damaged.open(QIODevice::WriteOnly) || damaged.write(bytes) != bytes.size())
        made->error = QStringLiteral("the damaged copy cannot be written");
    return made;
}

// The files of each size, made once.
const BenchFile& benchFile(int returns)
{
    return BenchMadeOnce<BenchFile>(returns, [returns] { return makeBenchFile(returns); });
}

// The file of the benchmark's size; null, with the benchmark skipped, when it could not
// be made.
const BenchFile* ready(benchmark::State& state)
{
    const BenchFile& file = benchFile(int(state.range(0)));
    if (file.error.isEmpty())
        return &file;
    state.SkipWithError(file.error.toUtf8().constData());
    return nullptr;
}

void BM_PlainFileCopy(benchmark::State& state)
{
    const BenchFile* file = ready(state);
    if (!file)
        return;
    const QString target = file->folder.filePath(QStringLiteral("plain.copy"));
    for (auto _ : state) {
        QFile::remove(target);
        if (!QFile::copy(file->sound, target))
            state.SkipWithError("the copy failed");
    }
    QFile::remove(target);
    ReportTimePerItem(state, double(state.range(0)));
}

// The open through the key the backup starts with: the key derived, the schema read and
// the program's tables found.
void BM_KeyedOpen(benchmark::State& state)
{
    const BenchFile* file = ready(state);
    if (!file)
        return;
    for (auto _ : state) {
        KeyedConnection connection;
        if (connection.openDataFile(file->sound, kKey, SQLITE_OPEN_READWRITE, DataFileCheck::Tables) != DataFileState::Usable) {
            state.SkipWithError("the data file did not open");
            return;
        }
    }
    ReportTimePerItem(state, double(state.range(0)));
}

// The copy the backup writes, as BackupDatabase writes it once the file is closed; the
// run checks that it holds the file's bytes.
void BM_Backup(benchmark::State& state)
{
    const BenchFile* file = ready(state);
    if (!file)
        return;
    const QString target = file->folder.filePath(QStringLiteral("backup.bkp"));
    for (auto _ : state) {
        if (!CopyDataFile(file->sound, target, kKey)) {
            state.SkipWithError("the backup failed");
            return;
        }
    }
    if (QFileInfo(target).size() != QFileInfo(file->sound).size() || !sameBytes(target, file->sound))
        state.SkipWithError("the backup does not hold the data file's bytes");
    QFile::remove(target);
    ReportTimePerItem(state, double(state.range(0)));
}

void BM_PlainExport(benchmark::State& state)
{
    const BenchFile* file = ready(state);
    if (!file)
        return;
    const QString target = file->folder.filePath(QStringLiteral("exported.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        KeyedConnection source;
        if (!source.open(file->sound, kKey, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
            || !source.exec("ATTACH DATABASE ? AS exported KEY ?", {QFile::encodeName(target), kKey})
            || !source.exec("SELECT sqlcipher_export('exported')") || !source.exec("DETACH DATABASE exported")) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    QFile::remove(target);
    ReportTimePerItem(state, double(state.range(0)));
}

void BM_RepairOfOneDamagedPage(benchmark::State& state)
{
    const BenchFile* file = ready(state);
    if (!file)
        return;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("w2015.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& name : QStringList{path, path + QStringLiteral(".damaged")})
            QFile::remove(name);
        QFile::copy(file->damaged, path);
        state.ResumeTiming();
        const RepairResult result = RepairDataFile(path, kKey);
        if (result.outcome != RepairOutcome::Rebuilt || result.lost.isEmpty()) {
            state.SkipWithError("the repair did not rebuild the file");
            return;
        }
    }
    ReportTimePerItem(state, double(state.range(0)));
}

} // namespace

BENCHMARK(BM_PlainFileCopy)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyedOpen)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Backup)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainExport)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepairOfOneDamagedPage)->Apply(BenchAtTwoSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
