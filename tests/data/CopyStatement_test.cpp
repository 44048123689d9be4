#include "CopyStatement.h"
#include "DataFileFixture.h"

namespace {

class CopyStatementTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        exec(QStringLiteral("CREATE TABLE [1099X] (K LONG, P LONG, [NAME] TEXT COLLATE NOCASE, ACCT TEXT)"));
        exec(QStringLiteral("INSERT INTO [1099X] VALUES (1, 1, 'ann', ''), (1, 2, 'Ann', 'A1'), (2, 1, 'old', '')"));
    }
    QList<QVariantList> table() { return rows(QStringLiteral("SELECT K, P, NAME, ACCT FROM [1099X] ORDER BY K, P")); }
};

// The keys choose the rows; the empty-text condition spares rows that hold a value; a
// value that would change nothing but the case still reaches a row unless that row
// holds it exactly.
TEST_F(CopyStatementTest, CopiesIntoTheRowsItsConditionsChoose)
{
    CopyStatement statement(QStringLiteral("1099X"));
    statement.set(QStringLiteral("NAME"), QStringLiteral("Ann"));
    statement.set(QStringLiteral("ACCT"), QStringLiteral("B2"));
    statement.where(QStringLiteral("K"), 1);
    statement.whereEmpty(QStringLiteral("ACCT"));
    ASSERT_TRUE(statement.run(db, QStringLiteral("copy")));
    EXPECT_EQ(table(), (QList<QVariantList>{{1, 1, "Ann", "B2"}, {1, 2, "Ann", "A1"}, {2, 1, "old", ""}}));

    CopyStatement unchanged(QStringLiteral("1099X"));
    unchanged.set(QStringLiteral("NAME"), QStringLiteral("Ann"));
    unchanged.where(QStringLiteral("K"), 1);
    unchanged.skipUnchanged();
    ASSERT_TRUE(unchanged.run(db, QStringLiteral("copy")));
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 0);

    CopyStatement recased(QStringLiteral("1099X"));
    recased.set(QStringLiteral("NAME"), QStringLiteral("ANN"));
    recased.where(QStringLiteral("K"), 1);
    recased.where(QStringLiteral("P"), 2);
    recased.skipUnchanged();
    ASSERT_TRUE(recased.run(db, QStringLiteral("copy")));
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 1);
    EXPECT_EQ(table().at(1).at(2), QVariant(QStringLiteral("ANN")));
}

// Nothing to set runs nothing; a failed statement is false and logged under its caller.
TEST_F(CopyStatementTest, EmptyAndFailingStatements)
{
    CopyStatement nothing(QStringLiteral("1099X"));
    nothing.where(QStringLiteral("K"), 1);
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_TRUE(nothing.run(db, QStringLiteral("copy")));

    CopyStatement missing(QStringLiteral("1099X"));
    missing.set(QStringLiteral("NOSUCH"), QStringLiteral("x"));
    EXPECT_FALSE(missing.run(db, QStringLiteral("Update 1099X Info")));
    EXPECT_GT(scalar(QStringLiteral("SELECT count(*) FROM SQLErrors WHERE CalledFrom = 'Update 1099X Info'")).toInt(),
              0);
    EXPECT_EQ(table().at(0).at(2), QVariant(QStringLiteral("ann")));
}

} // namespace
