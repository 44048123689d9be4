/*
 * Builds the e-file work tables through their creators and checks column order, widths, defaults,
 * required keys and what a second call does. kCases drives the tests: each entry pairs a creator
 * with its table, its form type and the facts to compare. Every test starts from an open file
 * without these tables, because a creator answers false when its table is already there.
 */
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include "UpgradeFixture.h"

namespace {

using Creator = bool (*)(DBObj&, const SchemaRegistry&);

// A change to a table in the registry has to be matched here: columnCount covers all columns, and
// ownRun must name neighbours without a gap.
struct WorkTableCase {
    const char* table;
    Creator create;
    const char* formType;
    // The 23 shared columns, the table's own, and the two keys at the end. For IRS_1098 that is 23
    // + 4 + 2 = 29, the four being f1 to f4.
    int columnCount;
    // A few of the table's own columns, in table order: the places where the order or
    // the spelling does not follow the box numbers.
    QStringList ownRun;
};

const WorkTableCase kCases[] = {
    {"IRS_1098", CreateIRS1098, "F1098", 29, {"raccountno", "f1", "f2", "f3", "f4", "PersID"}},
    {"IRS_1098T", CreateIRS1098T, "F1098-T", 35, {"f9_bit", "f10", "PersID"}},
    {"IRS_1099B", CreateIRS1099B, "F1099-B", 51, {"f11", "F13", "f14a", "f15a", "f16a", "PersID"}},
    {"IRS_1099C", CreateIRS1099C, "F1099-C", 32, {"raccountno", "f1_date", "f2"}},
    {"IRS_1099DIV", CreateIRS1099DIV, "F1099-DIV", 45, {"f11", "f12a", "f13a", "f14a", "PersID"}},
    {"IRS_1099INT", CreateIRS1099INT, "F1099-INT", 44, {"f10", "f11", "f13", "f14", "f15a"}},
    {"IRS_1099MISC", CreateIRS1099MISC, "F1099-MISC", 49, {"f9_bit", "f10", "f13", "f14", "f15a"}},
    {"IRS_1099R", CreateIRS1099R, "F1099-R", 55,
     {"f11", "f12a", "f13a", "f13aNum", "f12b", "f13b", "f13bNum", "f14a", "f15a", "f16a", "f17a", "f14b"}},
    {"IRS_1099S", CreateIRS1099S, "F1099-S", 30, {"f3", "f4_bit", "f5", "PersID", "COMPFEDID"}},
    {"SSA_W2", CreateSSAW2, "W-2", 82, {"f20d", "payerkind", "employerkind", "plan457", "IsTerminated", "PersID"}},
};

// Each work table starts with these columns in this order; its own boxes follow behind raccountno.
const QStringList kShared = {"FormType", "pfin",      "pname",     "paddress1", "paddress2", "pcity",
                             "pstate",   "pzip",      "pphone",    "pphoneext", "rfin",      "rname1",
                             "rname2",   "remail",    "raddress1", "raddress2", "rcity",     "rstate",
                             "rcountry", "rzip",      "rphone",    "rphoneext", "raccountno"};

class EfileWorkTablesTest : public UpgradeTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since makeFile relies on it.
        UpgradeTest::SetUp();
        makeFile({});
    }
};

} // namespace

TEST_F(EfileWorkTablesTest, EachCreatorBuildsItsTableInTheUploadersColumnOrder)
{
    for (const WorkTableCase& c : kCases) {
        const QString name = QString::fromLatin1(c.table);
        ASSERT_TRUE(c.create(db, SchemaRegistry::instance())) << c.table;
        // Names come back in table order, which the position checks below depend on.
        const QStringList cols = columns(name);
        EXPECT_EQ(cols.size(), c.columnCount) << c.table;
        EXPECT_EQ(cols.mid(0, kShared.size()), kShared) << c.table;
        EXPECT_EQ(cols.mid(cols.size() - 2), (QStringList{"PersID", "COMPFEDID"})) << c.table;
        // Finds where the run starts, then compares as many columns as it names. For IRS_1098 it
        // starts at raccountno, position 22, and goes on to PersID.
        const qsizetype at = cols.indexOf(c.ownRun.first());
        // A missing first column gives -1, and the comparison below would then fail without
        // showing the cause.
        ASSERT_GE(at, 0) << c.table;
        EXPECT_EQ(cols.mid(at, c.ownRun.size()), c.ownRun) << c.table;
        // FormType is exactly as wide as its default.
        EXPECT_EQ(declaredType(name, "FormType"), QStringLiteral("TEXT(%1)").arg(qstrlen(c.formType))) << c.table;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM \"" + name + "\"").toInt(), 0) << c.table;
    }
    // A few single widths are checked by name, because the counts and the order above would not
    // notice a changed size.
    EXPECT_EQ(declaredType("IRS_1099B", "f8949"), "TEXT(1)");
    EXPECT_EQ(declaredType("IRS_1099R", "F8b"), "TEXT(2)");
    EXPECT_EQ(declaredType("IRS_1099R", "f9a"), "TEXT(2)");
    EXPECT_EQ(declaredType("SSA_W2", "f9"), "TEXT(1)");
    EXPECT_EQ(declaredType("SSA_W2", "f20a"), "TEXT(7)");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(EfileWorkTablesTest, ANewRowTakesTheDefaultsAndNeedsBothKeys)
{
    for (const WorkTableCase& c : kCases)
        ASSERT_TRUE(c.create(db, SchemaRegistry::instance())) << c.table;
    exec("INSERT INTO IRS_1099C (pname, PersID, COMPFEDID) VALUES ('', 1, 2)");
    // pname was given as empty text and is stored as such, while f2 was not mentioned and reads
    // NULL. The _bit column defaults to the word FALSE, as text and not as a number.
    EXPECT_EQ(rows("SELECT FormType, f5_bit, pname, f2 FROM IRS_1099C"),
              (QList<QVariantList>{{QStringLiteral("F1099-C"), QStringLiteral("FALSE"), QString(), QVariant()}}));
    exec("INSERT INTO IRS_1099MISC (PersID, COMPFEDID) VALUES (1, 2)");
    EXPECT_EQ(rows("SELECT r2notice, rfatca, f9_bit, f1 FROM IRS_1099MISC"),
              (QList<QVariantList>{{QStringLiteral("FALSE"), QStringLiteral("FALSE"), QStringLiteral("FALSE"), QVariant()}}));
    exec("INSERT INTO SSA_W2 (PersID, COMPFEDID) VALUES (1, 2)");
    EXPECT_EQ(rows("SELECT FormType, f13c_bit, IsTerminated, payerkind FROM SSA_W2"),
              (QList<QVariantList>{{QStringLiteral("W-2"), QStringLiteral("FALSE"), QStringLiteral("FALSE"), QVariant()}}));
    for (const WorkTableCase& c : kCases) {
        const QString name = QString::fromLatin1(c.table);
        // Each insert leaves out one of the two keys. Both are refused, so neither key can be
        // empty or has a default to fall back on.
        EXPECT_NE(db.Exec("INSERT INTO \"" + name + "\" (COMPFEDID) VALUES (1)"), 0) << c.table;
        EXPECT_NE(db.Exec("INSERT INTO \"" + name + "\" (PersID) VALUES (1)"), 0) << c.table;
    }
}

TEST_F(EfileWorkTablesTest, ASecondCallAnswersFalseAndKeepsTheRows)
{
    for (const WorkTableCase& c : kCases) {
        const QString name = QString::fromLatin1(c.table);
        ASSERT_TRUE(c.create(db, SchemaRegistry::instance())) << c.table;
        // The row is there to show that the second call does not drop the table and build it anew.
        exec("INSERT INTO \"" + name + "\" (pname, PersID, COMPFEDID) VALUES ('kept', 1, 2)");
        EXPECT_FALSE(c.create(db, SchemaRegistry::instance())) << c.table;
        EXPECT_EQ(scalar("SELECT pname FROM \"" + name + "\"").toString(), "kept") << c.table;
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    // A table that already exists is an ordinary answer, not an error: nothing is logged and
    // nobody is asked.
    EXPECT_TRUE(loggedFailures().isEmpty());
}
