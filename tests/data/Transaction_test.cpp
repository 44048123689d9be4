#include <QFile>
#include <QFileInfo>

#include <functional>

#include "DataFileFixture.h"
#include "DbError.h"
#include "Transaction.h"
#include "WaitMs.h"

namespace {

class TransactionTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        exec(QStringLiteral("CREATE TABLE T (a LONG)"));
    }
    int count() { return scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(); }
};

TEST_F(TransactionTest, LeavesNothingUnlessCommitted)
{
    {
        Transaction tx(db);
        EXPECT_TRUE(db.InTransaction());
        EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1}, QStringLiteral("t")), 0);
        EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {2}, QStringLiteral("t")), 0);
        EXPECT_EQ(count(), 2);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(count(), 0);

    {
        Transaction tx(db);
        exec(QStringLiteral("INSERT INTO T VALUES (3)"));
        tx.commit();
    }
    EXPECT_EQ(count(), 1);
    // Committed work survives closing the file.
    db.CloseDB();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(count(), 1);
}

// What a unit of work hands to WhenCommitted runs after the outermost commit, once events
// may run again, and in the order it was handed; never for a unit rolled back, its own or
// an enclosing one; at once outside any unit.
TEST_F(TransactionTest, WhatIsToldOfTheWorkFollowsTheOutermostCommit)
{
    QStringList told;
    const auto tell = [&](const char* what) {
        return [this, &told, what] {
            EXPECT_TRUE(EventProcessingAllowed()) << what;
            EXPECT_FALSE(db.InTransaction()) << what;
            told << QString::fromLatin1(what);
        };
    };
    {
        Transaction outer(db);
        db.WhenCommitted(tell("outer"));
        {
            Transaction kept(db);
            db.WhenCommitted(tell("kept inner"));
            kept.commit();
        }
        {
            Transaction dropped(db);
            db.WhenCommitted(tell("dropped inner"));
        }
        EXPECT_TRUE(told.isEmpty());
        outer.commit();
        EXPECT_EQ(told, (QStringList{"outer", "kept inner"}));
    }
    told.clear();
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            db.WhenCommitted(tell("inside a unit rolled back"));
            inner.commit();
        }
    }
    EXPECT_TRUE(told.isEmpty());
    db.WhenCommitted(tell("outside"));
    EXPECT_EQ(told, QStringList{"outside"});
}

TEST_F(TransactionTest, NestedOneRollsBackAlone)
{
    {
        Transaction outer(db);
        exec(QStringLiteral("INSERT INTO T VALUES (1)"));
        {
            Transaction inner(db);
            exec(QStringLiteral("INSERT INTO T VALUES (2)"));
        }
        {
            Transaction inner(db);
            exec(QStringLiteral("INSERT INTO T VALUES (3)"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT a FROM T ORDER BY a")), (QList<QVariantList>{{qlonglong(1)}, {qlonglong(3)}}));

    // An inner one committed inside an outer one that is not goes with the outer.
    {
        Transaction outer(db);
        Transaction inner(db);
        exec(QStringLiteral("INSERT INTO T VALUES (4)"));
        inner.commit();
    }
    EXPECT_EQ(count(), 2);
}

TEST_F(TransactionTest, BlocksEventProcessingWhileOpen)
{
    EXPECT_TRUE(EventProcessingAllowed());
    {
        Transaction outer(db);
        EXPECT_FALSE(EventProcessingAllowed());
        {
            Transaction inner(db);
            inner.commit();
        }
        EXPECT_FALSE(EventProcessingAllowed());
    }
    EXPECT_TRUE(EventProcessingAllowed());
}

TEST_F(TransactionTest, FailuresInsideAreStillLoggedAfterRollback)
{
    {
        Transaction tx(db);
        exec(QStringLiteral("INSERT INTO T VALUES (1)"));
        EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO Missing VALUES (?)"), {7}, QStringLiteral("inside")), -1);
    }
    // Writing the log row after the rollback leaves the failure the caller asks about.
    EXPECT_EQ(db.LastErrorNumber(), 3265);
    EXPECT_FALSE(db.LastErrorDescription().isEmpty());
    EXPECT_EQ(count(), 0);
    const QList<QVariantList> log = rows(QStringLiteral("SELECT CalledFrom, strSQL, Err FROM SQLErrors"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().at(0).toString(), QStringLiteral("inside"));
    EXPECT_EQ(log.first().at(1).toString(), QStringLiteral("INSERT INTO Missing VALUES (?)"));
    EXPECT_EQ(log.first().at(2).toInt(), 3265);
}

// A unit of work in a folder that takes no journal (the save of a return in a read-only
// program folder) fails, and its caller learns the engine's number and text: the
// rollback's attempt to log the failure, which cannot be written either, keeps them.
TEST_F(TransactionTest, AUnitTheFolderTakesNoJournalForReportsTheEnginesFailure)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString journal = path + QStringLiteral("-journal");
    const struct {
        const char* way;
        std::function<bool()> block;
        std::function<void()> unblock;
    } ways[] = {
        // Permissions do not bind root: this way is left out when the folder still takes files.
        {"read-only folder",
         [&] {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             return !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
         },
         [&] {
             QFile::remove(folder + QStringLiteral("/probe"));
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        // Binds every user: the journal's name leads into a folder that is not there.
        {"journal name leading nowhere",
         [&] { return QFile::link(folder + QStringLiteral("/no such folder/journal"), journal); },
         [&] { QFile::remove(journal); }},
    };
    int ran = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const bool blocked = way.block();
        if (blocked) {
            ++ran;
            prompter.shown.clear();
            {
                Transaction tx(db);
                EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO T VALUES (?)"), {1}, QStringLiteral("SaveNewEmp")), -1);
            }
            EXPECT_EQ(db.LastErrorNumber(), 3024);
            EXPECT_EQ(db.LastErrorDescription(), QStringLiteral("unable to open database file"));
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_TRUE(prompter.shown.first().text.startsWith(
                QStringLiteral("The change could not be written to the Tallyform database:")));
        }
        way.unblock();
        // The reason is told once while the file is open: open it afresh for the next way.
        db.CloseDB();
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
    }
    EXPECT_GE(ran, 1);
    EXPECT_EQ(count(), 0);
}

TEST_F(TransactionTest, CannotStartWithoutADatabase)
{
    db.CloseDB();
    EXPECT_THROW(Transaction tx(db), DbError);
    EXPECT_TRUE(EventProcessingAllowed());

    // Closing the file while one is open takes the transaction with it.
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    {
        Transaction tx(db);
        exec(QStringLiteral("INSERT INTO T VALUES (1)"));
        db.CloseDB();
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
        EXPECT_THROW(tx.commit(), DbError);
    }
    EXPECT_TRUE(EventProcessingAllowed());
    EXPECT_EQ(count(), 0);
}

}
