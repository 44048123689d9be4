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
    EXPECT_EQ(count(), 0);
    const QList<QVariantList> log = rows(QStringLiteral("SELECT CalledFrom, strSQL, Err FROM SQLErrors"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().at(0).toString(), QStringLiteral("inside"));
    EXPECT_EQ(log.first().at(1).toString(), QStringLiteral("INSERT INTO Missing VALUES (?)"));
    EXPECT_EQ(log.first().at(2).toInt(), 3265);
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
