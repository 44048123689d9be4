// A commit the data file refuses, because another program holds a read or a write of it,
// leaves the connection as it was before the work began: the work is undone, the failure
// is reported to its caller, and no lock is left behind. Once the other program lets go,
// the next single statement and the next unit of work reach the file, as another
// program reading it sees.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <functional>
#include <optional>
#include <string>

#include "DataFileFixture.h"
#include "DbError.h"
#include "KeyedConnection.h"
#include "OtherConnection.h"
#include "TableDef.h"
#include "Transaction.h"
#include "WaitMs.h"

namespace {

// Rows another program sees in the file.
std::optional<qint64> countSeenByAnother(const QString& path, const QByteArray& key, const char* sql)
{
    sqlite3* other = nullptr;
    std::optional<qint64> seen;
    if (sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_key(other, key.constData(), int(key.size())) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(other, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            seen = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(other);
    return seen;
}

class RefusedCommit : public OpenDataFile {
protected:
    RefusedCommit() : OpenDataFile(Start::EveryTable) {}

    void SetUp() override
    {
        OpenDataFile::SetUp();
        exec(QStringLiteral("CREATE TABLE T (a LONG)"));
        exec(QStringLiteral("INSERT INTO TempInfo (Name) VALUES ('ON FILE')"));
        // The engine gives up at once instead of waiting for the other program.
        sqlite3_busy_timeout(db.GetDBHandle(), 0);
    }
    void TearDown() override
    {
        sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
        OpenDataFile::TearDown();
    }

    std::optional<qint64> seen(const char* sql) const { return countSeenByAnother(path, key(), sql); }
};

int insertInto(DBObj& db, int value)
{
    return db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {value}, QStringLiteral("test"));
}

// One kind of write of the data layer: it reports whether it was done.
struct Write {
    const char* name;
    std::function<bool(DBObj&)> run;
    // Why it fails, where that is not the other program's lock.
    const char* ownReason = nullptr;
};

// Each write of the table, once refused: whatever it did is undone.
const Write kWrites[] = {
    {"a single statement outside a unit of work", [](DBObj& db) { return insertInto(db, 1) == 0; }},
    {"the hand-over table emptied outside a unit of work",
     [](DBObj& db) {
         return db.Execute(QStringLiteral("DELETE FROM TempInfo"), QStringLiteral("ClearTempInfo")) == 0;
     }},
    {"the outermost unit of work",
     [](DBObj& db) {
         try {
             Transaction tx(db);
             if (insertInto(db, 1) != 0 || insertInto(db, 2) != 0)
                 return false;
             tx.commit();
             return true;
         } catch (const DbError&) {
             return false;
         }
     }},
    {"a unit inside another",
     [](DBObj& db) {
         try {
             Transaction outer(db);
             if (insertInto(db, 1) != 0)
                 return false;
             {
                 Transaction inner(db);
                 if (insertInto(db, 2) != 0)
                     return false;
                 inner.commit();
             }
             outer.commit();
             return true;
         } catch (const DbError&) {
             return false;
         }
     }},
    {"a table built outside a unit of work",
     [](DBObj& db) {
         try {
             TableDef def(QStringLiteral("Built"));
             def.AppendLongField(QStringLiteral("a"), false);
             return db.BuildTable(def);
         } catch (const DbError&) {
             return false;
         }
     }},
    // A failing statement's row of the SQL error log is written at once outside a unit,
    // and once the unit has ended inside one (the pending log).
    {"the error log of a statement that fails outside a unit",
     [](DBObj& db) {
         return db.Execute(QStringLiteral("INSERT INTO Missing VALUES (?)"), {1}, QStringLiteral("logged")) == 0;
     },
     "no such table: Missing (error 1)"},
    {"the error log of a statement that fails inside a unit",
     [](DBObj& db) {
         try {
             Transaction tx(db);
             if (insertInto(db, 1) != 0)
                 return false;
             db.Execute(QStringLiteral("INSERT INTO Missing VALUES (?)"), {1}, QStringLiteral("pending"));
             tx.commit();
             return true;
         } catch (const DbError&) {
             return false;
         }
     }},
};

TEST_F(RefusedCommit, EveryWriteTheOtherProgramsLockRefusesLeavesTheConnectionAsItWas)
{
    for (const OtherConnection::Holding holding : {OtherConnection::Holding::Read, OtherConnection::Holding::Write}) {
        for (const Write& write : kWrites) {
            SCOPED_TRACE(std::string(write.name)
                         + (holding == OtherConnection::Holding::Read ? " under a read" : " under a write"));
            const std::optional<qint64> rowsBefore = seen("SELECT count(*) FROM T");
            const std::optional<qint64> errorsBefore = seen("SELECT count(*) FROM SQLErrors");
            {
                OtherConnection other(path, key(), holding);
                ASSERT_TRUE(other.holding());
                EXPECT_FALSE(write.run(db));
                EXPECT_FALSE(db.InTransaction());
                EXPECT_NE(sqlite3_get_autocommit(db.GetDBHandle()), 0) << "the connection is left inside a transaction";
                EXPECT_TRUE(EventProcessingAllowed());
                if (holding == OtherConnection::Holding::Read) {
                    // Beside a reader a writer may begin: unless this program kept a lock.
                    EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
                }
            }
            // Why it was refused is kept for the message that tells it, whatever refused it.
            EXPECT_EQ(db.TakeFailureReason(),
                      QStringLiteral("The database engine reports: ")
                          + QString::fromLatin1(write.ownReason ? write.ownReason : "database is locked (error 5)")
                          + QLatin1Char('.'));
            EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
            EXPECT_EQ(seen("SELECT count(*) FROM T"), rowsBefore);
            EXPECT_EQ(seen("SELECT count(*) FROM TempInfo"), 1);
            EXPECT_EQ(seen("SELECT count(*) FROM sqlite_master WHERE name = 'Built'"), 0);
            // A log row that could not be written went to error.log instead.
            EXPECT_EQ(seen("SELECT count(*) FROM SQLErrors"), errorsBefore);

            // The next single statement and the next unit of work reach the file.
            ASSERT_EQ(insertInto(db, 10), 0);
            {
                Transaction tx(db);
                ASSERT_EQ(insertInto(db, 20), 0);
                tx.commit();
            }
            EXPECT_EQ(seen("SELECT count(*) FROM T"), *rowsBefore + 2);
            EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
        }
    }
}

// The probe of a connection once wedged: one refused statement, the reader lets go, then a
// statement and a committed unit of work. Both are in the file, and nobody is kept out.
TEST_F(RefusedCommit, WorkAfterARefusedStatementIsInTheFileForEveryoneToRead)
{
    {
        OtherConnection reader(path, key());
        ASSERT_TRUE(reader.holding());
        EXPECT_EQ(db.Execute(QStringLiteral("DELETE FROM TempInfo"), QStringLiteral("ClearTempInfo")), -1);
        EXPECT_EQ(db.TakeFailureReason(), QStringLiteral("The database engine reports: database is locked (error 5)."));
    }
    ASSERT_EQ(insertInto(db, 1), 0);
    {
        Transaction tx(db);
        ASSERT_EQ(insertInto(db, 2), 0);
        tx.commit();
    }
    EXPECT_EQ(seen("SELECT count(*) FROM T"), 2);
    EXPECT_EQ(seen("SELECT count(*) FROM TempInfo"), 1);
}

// A refused commit of a unit of work is told by its caller while nothing is held: the
// unit is undone before the failure reaches it, so another program can begin a write even
// while the caller shows its message, and what the unit would have told is never told.
TEST_F(RefusedCommit, ARefusedCommitIsUndoneBeforeItsFailureReachesTheCaller)
{
    bool told = false;
    OtherConnection reader(path, key());
    ASSERT_TRUE(reader.holding());
    {
        Transaction tx(db);
        ASSERT_EQ(insertInto(db, 1), 0);
        db.WhenCommitted([&] { told = true; });
        try {
            tx.commit();
            ADD_FAILURE() << "the commit went through beside a reader";
        } catch (const DbError& error) {
            // Where the caller tells the failure, the unit is still in scope.
            EXPECT_EQ(error.engineCode() & 0xff, SQLITE_BUSY);
            EXPECT_FALSE(db.InTransaction());
            EXPECT_NE(sqlite3_get_autocommit(db.GetDBHandle()), 0);
            EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
            EXPECT_TRUE(EventProcessingAllowed());
        }
    }
    EXPECT_FALSE(told);
    reader.release();
    EXPECT_EQ(seen("SELECT count(*) FROM T"), 0);
    // The log row of the refused commit could not be written beside the reader either: it
    // went to error.log.
    QFile log(inProgramFolder(QStringLiteral("error.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("DBObj.Commit Transaction: error"));
}

// A connection found inside a transaction that no unit of work opened (a statement run on
// the handle itself) is never built upon: the transaction is rolled back, and the work that
// found it fails with the reason, so nothing is told as saved on top of it.
TEST_F(RefusedCommit, AUnitNeverBuildsOnATransactionItDidNotOpen)
{
    for (const char* first : {"a statement", "a unit of work"}) {
        SCOPED_TRACE(first);
        ASSERT_EQ(sqlite3_exec(db.GetDBHandle(), "BEGIN; INSERT INTO T VALUES (99);", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        if (QString::fromLatin1(first) == u"a statement") {
            EXPECT_EQ(insertInto(db, 1), -1);
        } else {
            EXPECT_THROW(Transaction tx(db), DbError);
        }
        EXPECT_NE(sqlite3_get_autocommit(db.GetDBHandle()), 0);
        EXPECT_EQ(db.TakeFailureReason(),
                  QStringLiteral("The database engine reports: The data file was left inside a transaction, which was "
                                 "rolled back."));
        // The caller tells it; the data layer shows no message of its own.
        EXPECT_TRUE(prompter.shown.isEmpty());
        EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
        {
            Transaction tx(db);
            ASSERT_EQ(insertInto(db, 2), 0);
            tx.commit();
        }
    }
    EXPECT_EQ(seen("SELECT count(*) FROM T WHERE a = 99"), 0);
    EXPECT_EQ(seen("SELECT count(*) FROM T WHERE a = 2"), 2);
    // A fault of the program's own, kept where its faults are kept.
    QFile log(inProgramFolder(QStringLiteral("error.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("The data file was left inside a transaction"), 2);
}

// A unit whose transaction the engine ended (a failure it answers by rolling back the whole
// transaction, as it may on a full disk; or a statement run on the handle itself) writes
// nothing more: each later statement of the unit fails with what ended it, instead of
// being committed on its own, and so does its commit. The next unit works.
TEST_F(RefusedCommit, NothingMoreOfAUnitIsWrittenOnceItsTransactionIsGone)
{
    exec(QStringLiteral("CREATE TABLE U (a LONG UNIQUE)"));
    const struct {
        const char* way;
        std::function<void()> end;
        const char* reason;
    } ways[] = {
        {"a failure that rolls the whole transaction back",
         [this] {
             ASSERT_EQ(db.Execute(QStringLiteral("INSERT INTO U VALUES (?)"), {1}, QStringLiteral("test")), 0);
             EXPECT_EQ(db.Execute(QStringLiteral("INSERT OR ROLLBACK INTO U VALUES (?)"), {1}, QStringLiteral("test")),
                       -1);
         },
         "UNIQUE constraint failed: U.a"},
        {"a statement run on the handle itself",
         [this] { ASSERT_EQ(sqlite3_exec(db.GetDBHandle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); },
         "The unit of work's transaction was ended outside it"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        {
            Transaction tx(db);
            ASSERT_EQ(insertInto(db, 1), 0);
            way.end();
            EXPECT_EQ(insertInto(db, 2), -1);
            EXPECT_TRUE(db.LastErrorDescription().startsWith(QString::fromLatin1(way.reason)))
                << db.LastErrorDescription().toStdString();
            EXPECT_THROW(tx.commit(), DbError);
        }
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(seen("SELECT count(*) FROM T"), 0);
        EXPECT_EQ(seen("SELECT count(*) FROM U"), 0);
        EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key()));
        {
            Transaction tx(db);
            ASSERT_EQ(insertInto(db, 3), 0);
            tx.commit();
        }
        EXPECT_EQ(seen("SELECT count(*) FROM T WHERE a = 3"), 1);
        exec(QStringLiteral("DELETE FROM T"));
    }
}

} // namespace
