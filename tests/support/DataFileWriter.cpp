// The second process of the tests that need one on the same data file. It prints one
// line when it is where the test wants it, then does its part:
//
//   hold-write <data file> <key> <ms>   takes the write lock ("locked"), keeps it <ms>
//                                       milliseconds, commits and ends
//   save-loop <data file> <key>         holds the data file's lock as the program does
//                                       ("saving"), saves a recipient and a 1099-MISC
//                                       return per transaction until its input closes,
//                                       then prints the number of saves committed
//   hot-journal <data file> <key>       changes many pages in a transaction it never
//                                       ends ("ready"); the test kills it, leaving the
//                                       journal hot beside the file
//   hold-open <program folder> <key>    starts as the program does: the folder's and the
//                                       data file's locks, then the data file of the year
//                                       ("open", "second copy" or "not opened"); keeps
//                                       it open until its input closes
//   hold-read <data file> <key>         reads the file in a transaction it keeps open
//                                       ("reading") until its input closes: no other
//                                       connection can commit a write meanwhile

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include <poll.h>
#include <unistd.h>

#include <sqlite3.h>

#include "DBObj.h"
#include "DataFileLock.h"
#include "DbError.h"
#include "Prompter.h"
#include "SingleInstanceLock.h"
#include "StartupSequence.h"
#include "Transaction.h"

namespace {

class QuietPrompter : public Prompter {
public:
    MsgResult show(const Message&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
};

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// True once the test has closed this process's input.
bool inputClosed(int waitMs)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, waitMs) <= 0)
        return false;
    char byte = 0;
    return ::read(STDIN_FILENO, &byte, 1) <= 0;
}

void waitForInputToClose()
{
    while (!inputClosed(1000)) {
    }
}

sqlite3* openKeyed(const QString& path, const QByteArray& key)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

int holdWrite(const QString& path, const QByteArray& key, int ms)
{
    sqlite3* db = openKeyed(path, key);
    if (!db || sqlite3_exec(db, "BEGIN EXCLUSIVE; INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (77, 'held')",
                            nullptr, nullptr, nullptr)
            != SQLITE_OK)
        return 2;
    say("locked");
    ::usleep(useconds_t(ms) * 1000);
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 3;
}

int saveLoop(const QString& path, const QByteArray& key)
{
    DataFileLock lock;
    if (!lock.tryLock(path))
        return 2;
    QuietPrompter prompter;
    DBObj db(prompter);
    db.SetKey(key);
    db.DatabaseName(path);
    if (!db.OpenDB())
        return 3;
    say("saving");
    qint64 saved = 0;
    // A short pause between saves, as between a user's, lets readers in.
    for (qint64 n = 1; !inputClosed(2); ++n) {
        try {
            Transaction tx(db);
            const QString tin = QStringLiteral("%1").arg(500000000 + n, 9, 10, QLatin1Char('0'));
            if (db.Exec(QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName) VALUES (?, 1, ?, ?, 'PAT')"),
                        {n, tin, QStringLiteral("WRITER %1").arg(n)})
                    != 0
                || db.Exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, RENTS) "
                                          "VALUES (1, ?, '1', ?, '100.00')"),
                           {n, tin})
                    != 0)
                continue;
            tx.commit();
            ++saved;
        } catch (const DbError&) {
            // A save that met a lock too long is a failed save; the next one goes on.
        }
    }
    db.CloseDB();
    std::printf("%lld\n", static_cast<long long>(saved));
    std::fflush(stdout);
    return 0;
}

int hotJournal(const QString& path, const QByteArray& key)
{
    sqlite3* db = openKeyed(path, key);
    // A small page cache spills the changed pages into the file before the commit.
    if (!db || sqlite3_exec(db, "PRAGMA cache_size = 10; BEGIN; UPDATE PERSON SET LName = LName || ' CHANGED'; "
                                "UPDATE [1099MISC] SET RENTS = '999.99'",
                            nullptr, nullptr, nullptr)
            != SQLITE_OK)
        return 2;
    say("ready");
    for (;;)
        ::pause();
}

int holdOpen(const QString& programFolder, const QByteArray& key)
{
    QuietPrompter prompter;
    DBObj db(prompter);
    db.SetKey(key);
    SingleInstanceLock locks(programFolder);
    const QString path = Startup::DataFilePath(programFolder);
    if (!locks.tryAcquire() || !locks.dataFile().tryLock(path)) {
        say("second copy");
        return 0;
    }
    if (!Startup::OpenYearDataFile(db, prompter, programFolder, locks.dataFile())) {
        say("not opened");
        return 0;
    }
    say("open");
    waitForInputToClose();
    db.CloseDB();
    return 0;
}

int holdRead(const QString& path, const QByteArray& key)
{
    sqlite3* db = openKeyed(path, key);
    if (!db)
        return 2;
    if (sqlite3_exec(db, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 3;
    }
    say("reading");
    waitForInputToClose();
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 1;
    const QString& mode = arguments.at(1);
    const QString& path = arguments.at(2);
    const QByteArray key = arguments.at(3).toUtf8();
    if (mode == QLatin1String("hold-write") && arguments.size() == 5)
        return holdWrite(path, key, arguments.at(4).toInt());
    if (mode == QLatin1String("save-loop"))
        return saveLoop(path, key);
    if (mode == QLatin1String("hot-journal"))
        return hotJournal(path, key);
    if (mode == QLatin1String("hold-open"))
        return holdOpen(path, key);
    if (mode == QLatin1String("hold-read"))
        return holdRead(path, key);
    return 1;
}
