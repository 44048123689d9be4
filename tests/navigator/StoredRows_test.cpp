#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "StoredRows.h"
#include "Transaction.h"

namespace {

class StoredRowsTest : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        exec(QStringLiteral("CREATE TABLE Kept (Owner INTEGER, Name TEXT, Amount)"));
    }
    std::optional<StoredRows> owner(qint64 key)
    {
        return ReadRows(db, {QStringLiteral("Kept"), QStringLiteral("Owner = ?"), {key}});
    }
    QList<QVariantList> everyRow() { return rows(QStringLiteral("SELECT rowid, * FROM Kept ORDER BY rowid")); }
};

// A value counts as the same only with its kind: Null, the empty text, 0 and the text
// "0" are four different values.
TEST_F(StoredRowsTest, RowsAreTheSameOnlyWithEveryValueOfTheSameKind)
{
    exec(QStringLiteral("INSERT INTO Kept VALUES (1, 'a', NULL)"));
    const std::optional<StoredRows> stored = owner(1);
    ASSERT_TRUE(stored);
    for (const char* amount : {"''", "0", "'0'"}) {
        SCOPED_TRACE(amount);
        exec(QStringLiteral("UPDATE Kept SET Amount = %1").arg(QLatin1String(amount)));
        const std::optional<StoredRows> now = owner(1);
        ASSERT_TRUE(now);
        EXPECT_FALSE(SameRows(*stored, *now));
    }
    exec(QStringLiteral("UPDATE Kept SET Amount = NULL"));
    EXPECT_TRUE(SameRows(*stored, *owner(1)));
}

// The scope's rows come back as they were, each under its own rowid: a deleted one is
// inserted again, a changed one written again, a new one removed; rows outside the scope
// are left alone.
TEST_F(StoredRowsTest, WritingBackTurnsTheScopesRowsBackAndLeavesTheOthers)
{
    exec(QStringLiteral("INSERT INTO Kept VALUES (1, 'gone', 10)"));
    exec(QStringLiteral("INSERT INTO Kept VALUES (1, 'changed', NULL)"));
    exec(QStringLiteral("INSERT INTO Kept VALUES (2, 'other owner', 5)"));
    exec(QStringLiteral("INSERT INTO Kept VALUES (1, 'kept', 'x')"));
    const QList<QVariantList> original = everyRow();
    const std::optional<StoredRows> before = owner(1);
    ASSERT_TRUE(before);

    exec(QStringLiteral("DELETE FROM Kept WHERE Name = 'gone'"));
    exec(QStringLiteral("UPDATE Kept SET Amount = '' WHERE Name = 'changed'"));
    exec(QStringLiteral("INSERT INTO Kept VALUES (1, 'added', 1)"));
    const std::optional<StoredRows> now = owner(1);
    ASSERT_TRUE(now);
    {
        Transaction tx(db);
        ASSERT_TRUE(WriteRowsBack(db, *now, *before));
        tx.commit();
    }
    EXPECT_EQ(everyRow(), original);
}

// A row of another scope that took a kept row's rowid meanwhile makes the write-back
// fail, and the transaction around it leaves everything as it was.
TEST_F(StoredRowsTest, ARowidTakenMeanwhileFailsTheWriteBack)
{
    exec(QStringLiteral("INSERT INTO Kept (rowid, Owner, Name, Amount) VALUES (7, 1, 'voided', 1)"));
    const std::optional<StoredRows> before = owner(1);
    ASSERT_TRUE(before);
    exec(QStringLiteral("DELETE FROM Kept"));
    exec(QStringLiteral("INSERT INTO Kept (rowid, Owner, Name, Amount) VALUES (7, 2, 'newcomer', 2)"));
    const QList<QVariantList> meanwhile = everyRow();
    const std::optional<StoredRows> now = owner(1);
    ASSERT_TRUE(now);
    {
        Transaction tx(db);
        EXPECT_FALSE(WriteRowsBack(db, *now, *before));
    }
    EXPECT_EQ(everyRow(), meanwhile);
}

} // namespace
