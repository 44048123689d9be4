// From the program's start until the main window's first activation has finished and
// no event is pending, on the offscreen platform, over a data file of 50 payers and
// 50,000 returns spread over [1099MISC], [W2] and [1099INT], with the show-once
// notices answered and the address rebuild done, so nothing modal opens: at most 1.5 s.
// Each iteration runs the real program with --quit-after-start.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#include "DBObj.h"
#include "DataFileMaker.h"
#include "FakePrompter.h"
#include "IniSettings.h"
#include "SchemaRegistry.h"
#include "Transaction.h"

namespace {

// With 50,000 returns each payer gets 1,000 recipients, and each recipient has exactly one return.
constexpr int kPayers = 50;
constexpr int kReturns = 50000;

struct ProgramFolder {
    QTemporaryDir home;
    QTemporaryDir config;
    // Empty means the folder is ready to use; otherwise it holds the reason, which the benchmark
    // passes on as its skip message.
    QString error;
};

// Returns an empty string on success and the database's description of the first failure
// otherwise. The commit stands after the last statement, so no failing path reaches it.
QString fill(DBObj& db)
{
    Transaction tx(db);
    for (int payer = 1; payer <= kPayers; ++payer) {
        if (db.Exec(QStringLiteral("INSERT INTO COMPANY (COMPANYID, NAME, COMP_ID, COUNTRYCODE, COUNTRYNAME) "
                                   "VALUES (?, ?, ?, 'US', 'UNITED STATES')"),
                    {payer, QStringLiteral("PAYER %1").arg(payer), QStringLiteral("12-34%1").arg(payer, 5, 10, QLatin1Char('0'))})
            != 0)
            return db.LastErrorDescription();
    }
    // The two arrays are read with the same index and must stay in step, since [W2] names its
    // number column differently from the other two.
    const QString tables[] = {QStringLiteral("[1099MISC]"), QStringLiteral("[W2]"), QStringLiteral("[1099INT]")};
    const QString tins[] = {QStringLiteral("R_SSN"), QStringLiteral("EE_SSN"), QStringLiteral("R_SSN")};
    for (int n = 0; n < kReturns; ++n) {
        // The payer changes fastest: n = 0 is payer 1, recipient 1; n = 49 is payer 50, recipient
        // 1; n = 50 is payer 1, recipient 2. No pair of payer and recipient comes twice.
        const int payer = n % kPayers + 1;
        const int recipient = n / kPayers + 1;
        const QString ssn = QStringLiteral("%1").arg(100000000 + n, 9, 10, QLatin1Char('0'));
        if (db.Exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName, CountryCode, CountryName) "
                                   "VALUES (?, ?, ?, ?, 'PAT', 'US', 'UNITED STATES')"),
                    {recipient, payer, ssn, QStringLiteral("RECIPIENT %1").arg(n)})
            != 0)
            return db.LastErrorDescription();
        // As 50 is not a multiple of 3, each payer gets all three forms: payer 1 has n = 0, 50 and
        // 100, which give the forms 0, 2 and 1.
        const int form = n % 3;
        // A placeholder can stand for a value but not for a table or column name, so these two are
        // joined into the text from the fixed arrays above.
        if (db.Exec(QStringLiteral("INSERT INTO ") + tables[form] + QStringLiteral(" (COMPFEDID, PERSID, ID_CLIENT, ")
                        + tins[form] + QStringLiteral(") VALUES (?, ?, '1', ?)"),
                    {payer, recipient, ssn})
            != 0)
            return db.LastErrorDescription();
    }
    // Every show-once notice answered, the address lines rebuilt.
    if (db.Exec(QStringLiteral("UPDATE LogFile SET Tutorials = '0', EfileGuide = '0', TestPrint = '0', "
                               "EfileMsg = '0', EfilePromote = '0', CorrectionMsg = '0', CheckAddress = '-1'"))
        != 0)
        return db.LastErrorDescription();
    tx.commit();
    return QString();
}

// Never returns null: a failure comes back in the folder's error, so the caller has one thing to
// test.
std::unique_ptr<ProgramFolder> makeProgramFolder()
{
    auto folder = std::make_unique<ProgramFolder>();
    // Set before IniSettings is constructed, so that settings found through this variable land in
    // the temporary folder. The started program is given the same folder, and so works with the
    // settings from which the file's key was taken.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->config.path()));
    IniSettings settings;
    const QByteArray key = DataFile::EnsureKey(settings);
    const QString path = folder->home.filePath(DataFile::FileName());
    if (!DataFile::Create(path, key, SchemaRegistry::instance(), &folder->error))
        return folder;
    FakePrompter prompter;
    DBObj db(prompter);
    db.SetKey(key);
    db.DatabaseName(path);
    if (!db.OpenDB()) {
        folder->error = QStringLiteral("the data file does not open");
        return folder;
    }
    folder->error = fill(db);
    // Closed whether or not the fill succeeded, and before the program is started on the same
    // file.
    db.CloseDB();
    return folder;
}

void BM_StartUntilFirstActivation(benchmark::State& state)
{
    // Being static, the folder is filled on the first call only, outside the measured time, and
    // stays on disk for every later iteration and call.
    static const std::unique_ptr<ProgramFolder> folder = makeProgramFolder();
    if (!folder->error.isEmpty()) {
        state.SkipWithError(folder->error.toUtf8().constData());
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLYFORM_HOME"), folder->home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder->config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
        program.start(QStringLiteral(TALLYFORM_PROGRAM), {QStringLiteral("--quit-after-start")});
        // The wait gives up after 30 seconds, and also returns false when the program could not be
        // started at all.
        const bool ended = program.waitForFinished(30000);
        // The time is handed over in seconds and covers the whole life of the process, its
        // shutdown included.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // A crash and a non-zero exit code count as failures too, so a program that dies early is
        // not taken for a quick start. The kill is for one still running when the wait gave up.
        if (!ended || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
            program.kill();
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
    }
}

} // namespace

// UseManualTime makes the library report what SetIterationTime was given. The result is the mean
// of five launches.
BENCHMARK(BM_StartUntilFirstActivation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
