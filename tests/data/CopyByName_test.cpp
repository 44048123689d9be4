/*
 * Checks copying rows between two tables whose columns are paired by name, whatever their case and
 * order. SetUp builds a source and a target that share three columns and each have one of their
 * own. SharedColumnNames yields the pairs, and CopyRowsByName returns 0 or -1 and leaves its row
 * count in the database object.
 */
#include "CopyByName.h"
#include "DataFileFixture.h"

namespace {

class CopyByNameTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        // Extra has no partner in the target, and Printed has none in the source. Printed is NOT
        // NULL, so a copy that leaves it out depends on its default of 0.
        exec(QStringLiteral("CREATE TABLE [1095C2] (COMPFEDID LONG, PersID LONG, Line23 TEXT(20), Extra TEXT(5))"));
        // Same columns in another order and spelling, one missing, one of its own.
        exec(QStringLiteral("CREATE TABLE Print1095C2 (line23 TEXT(20), Printed YESNO NOT NULL DEFAULT 0, "
                            "PERSID LONG, CompFedID LONG)"));
        exec(QStringLiteral("INSERT INTO [1095C2] VALUES (1, 10, 'first', 'x'), (1, 11, 'second', 'y'), "
                            "(2, 20, 'other payer', 'z')"));
    }
};

TEST_F(CopyByNameTest, PairsColumnsByName)
{
    // The names come back in the target's order and spelling, not the source's.
    EXPECT_EQ(SharedColumnNames(db, QStringLiteral("1095C2"), QStringLiteral("Print1095C2")),
              (QStringList{QStringLiteral("line23"), QStringLiteral("PERSID"), QStringLiteral("CompFedID")}));
    ASSERT_EQ(CopyRowsByName(db, QStringLiteral("1095C2"), QStringLiteral("Print1095C2"), QStringLiteral("COMPFEDID = ?"),
                             {1}, QStringLiteral("Print1095C2.Copy")),
              0);
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT CompFedID, PERSID, line23, Printed FROM Print1095C2 ORDER BY PERSID")),
              (QList<QVariantList>{{qlonglong(1), qlonglong(10), QStringLiteral("first"), qlonglong(0)},
                                   {qlonglong(1), qlonglong(11), QStringLiteral("second"), qlonglong(0)}}));
    // An empty condition copies all three source rows. The target has no key, so the two rows
    // copied before do not clash with them.
    ASSERT_EQ(CopyRowsByName(db, QStringLiteral("1095C2"), QStringLiteral("Print1095C2"), QString(), {},
                             QStringLiteral("all")),
              0);
    EXPECT_EQ(db.GetNumberOfRowsAffected(), 3);
}

TEST_F(CopyByNameTest, AMissingTableIsALoggedFailure)
{
    EXPECT_EQ(CopyRowsByName(db, QStringLiteral("NoSuchTable"), QStringLiteral("Print1095C2"), QString(), {},
                             QStringLiteral("missing")),
              -1);
    EXPECT_EQ(db.LastErrorNumber(), 3265);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors")).toString(), QStringLiteral("missing"));
    // Two tables without a common column name fail as well, instead of adding rows made of
    // defaults.
    exec(QStringLiteral("CREATE TABLE Unrelated (Nothing LONG)"));
    EXPECT_EQ(CopyRowsByName(db, QStringLiteral("Unrelated"), QStringLiteral("Print1095C2"), QString(), {},
                             QStringLiteral("unrelated")),
              -1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Print1095C2")).toInt(), 0);
}

}
