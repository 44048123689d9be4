/*
 * Holds the database object's record sets to their rules on one three-row table: what a snapshot,
 * a dynaset and a table set see, how they move, and which writes they refuse. The tests open sets
 * through db and change the table beside them with exec, then check what the sets read. Failures
 * come in two forms: calls on a set throw a DbError, whose number thrown() returns, while the
 * openers return false and leave the number in LastErrorNumber and any message in the prompter. A
 * set works only while its database is open, which the last test shows.
 */
#include <functional>
#include <string>
#include <utility>

#include "DataFileFixture.h"
#include "DbError.h"

namespace {

class RecordSetTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        // The name starts with a digit, so SQL needs the brackets. The row counts and names
        // expected in the tests go back to these three rows, with PERSID 1 to 3.
        exec(QStringLiteral("CREATE TABLE [1099MISC] (PERSID LONG, R_NAME TEXT(40), AMT TEXT(15))"));
        exec(QStringLiteral("INSERT INTO [1099MISC] VALUES (1, 'Ann', '10.00'), (2, 'Bo', '20.00'), (3, 'Cy', '30.00')"));
    }

    // The error number a call throws; 0 when it throws nothing.
    template <typename F>
    static int thrown(F&& call)
    {
        // Only DbError is caught; another exception type passes through and fails the test, so 0
        // means that the call returned normally.
        try {
            call();
        } catch (const DbError& error) {
            return error.number();
        }
        return 0;
    }
};

TEST_F(RecordSetTest, SnapshotKeepsItsCopyWhileDynasetSeesCurrentValues)
{
    RecordSet snap;
    RecordSet dyn;
    ASSERT_TRUE(db.OpenSnap(snap, QStringLiteral("SELECT * FROM [1099MISC] WHERE PERSID >= ? ORDER BY PERSID"), {2}));
    ASSERT_TRUE(db.OpenDyn(dyn, QStringLiteral("SELECT PERSID, r_name FROM [1099MISC] ORDER BY PERSID")));
    EXPECT_EQ(snap.RecordCount(), 2);
    EXPECT_EQ(dyn.RecordCount(), 3);
    EXPECT_TRUE(dyn.Updatable());
    EXPECT_FALSE(snap.Updatable());

    exec(QStringLiteral("UPDATE [1099MISC] SET R_NAME = 'Bob' WHERE PERSID = 2"));
    EXPECT_EQ(snap.Value(QStringLiteral("r_name")).toString(), QStringLiteral("Bo"));
    dyn.MoveNext();
    EXPECT_EQ(dyn.Value(QStringLiteral("R_NAME")).toString(), QStringLiteral("Bob"));

    dyn.Edit();
    dyn.SetValue(QStringLiteral("R_Name"), QStringLiteral("Robert"));
    // Reads back the pending value before Update stores it.
    EXPECT_EQ(dyn.Value(1).toString(), QStringLiteral("Robert"));
    dyn.Update();
    db.CloseDyn(dyn);
    db.CloseSnap(snap);
    EXPECT_FALSE(dyn.IsSet());
    EXPECT_FALSE(snap.IsSet());

    // The edit is in the file, not only in the set.
    db.CloseDB();
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME FROM [1099MISC] WHERE PERSID = 2")).toString(),
              QStringLiteral("Robert"));
}

TEST_F(RecordSetTest, DynasetAddsAndDeletesRows)
{
    RecordSet dyn;
    ASSERT_TRUE(db.OpenDyn(dyn, QStringLiteral("[1099MISC]")));
    // Standing on row 3 and not on the first row tells a set that stays put after Update from one
    // that jumps to the start or to the new row.
    dyn.MoveLast();
    dyn.AddNew();
    dyn.SetValue(QStringLiteral("PERSID"), 4);
    dyn.SetValue(QStringLiteral("R_NAME"), QStringLiteral("Di"));
    dyn.Update();
    // The current row stays; the new one joins the end.
    EXPECT_EQ(dyn.Value(QStringLiteral("PERSID")).toLongLong(), 3);
    EXPECT_EQ(dyn.RecordCount(), 4);
    dyn.MoveNext();
    EXPECT_EQ(dyn.Value(QStringLiteral("R_NAME")).toString(), QStringLiteral("Di"));
    EXPECT_TRUE(dyn.Value(QStringLiteral("AMT")).isNull());

    dyn.MoveFirst();
    dyn.Delete();
    // Delete does not move: the set stays on the row that is gone, and reading it throws until a
    // move leaves it.
    EXPECT_EQ(thrown([&] { dyn.Value(0); }), 3167);
    dyn.MoveNext();
    EXPECT_EQ(dyn.Value(QStringLiteral("PERSID")).toLongLong(), 2);
    EXPECT_EQ(dyn.RecordCount(), 3);
    // A row deleted by another statement reads as deleted too.
    exec(QStringLiteral("DELETE FROM [1099MISC] WHERE PERSID = 3"));
    dyn.MoveNext();
    EXPECT_EQ(thrown([&] { dyn.Value(0); }), 3167);
    db.CloseDyn(dyn);
    EXPECT_EQ(rows(QStringLiteral("SELECT PERSID FROM [1099MISC] ORDER BY PERSID")),
              (QList<QVariantList>{{qlonglong(2)}, {qlonglong(4)}}));
}

TEST_F(RecordSetTest, MovesAndFieldsFollowTheRecordSetRules)
{
    RecordSet empty;
    ASSERT_TRUE(db.OpenSnap(empty, QStringLiteral("SELECT * FROM [1099MISC] WHERE PERSID > 99")));
    // With no rows both ends are true at once, so a loop that tests IsEOF first never touches a
    // field.
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_EQ(thrown([&] { empty.MoveFirst(); }), 3021);
    EXPECT_EQ(thrown([&] { empty.Value(0); }), 3021);

    RecordSet snap;
    ASSERT_TRUE(db.OpenSnap(snap, QStringLiteral("SELECT PERSID, R_NAME AS Name FROM [1099MISC] ORDER BY PERSID")));
    EXPECT_EQ(snap.FieldNames(), (QStringList{QStringLiteral("PERSID"), QStringLiteral("Name")}));
    EXPECT_EQ(snap.FieldIndex(QStringLiteral("NAME")), 1);
    // The type is the declared text of the column, length included, and it is found through the
    // alias Name as well.
    EXPECT_EQ(snap.FieldType(0), QStringLiteral("LONG"));
    EXPECT_EQ(snap.FieldType(1), QStringLiteral("TEXT(40)"));
    EXPECT_EQ(thrown([&] { snap.Value(QStringLiteral("Missing")); }), 3265);
    snap.MoveLast();
    EXPECT_EQ(snap.Value(0).toLongLong(), 3);
    // One step past the last row is allowed and sets IsEOF; a second one throws. From there
    // MoveFirst returns to row 1, and MovePrevious behaves the same at the other end.
    snap.MoveNext();
    EXPECT_TRUE(snap.IsEOF());
    EXPECT_EQ(thrown([&] { snap.MoveNext(); }), 3021);
    snap.MoveFirst();
    snap.MovePrevious();
    EXPECT_TRUE(snap.IsBOF());
    EXPECT_EQ(thrown([&] { snap.MovePrevious(); }), 3021);
}

TEST_F(RecordSetTest, ReadOnlySetsRefuseWrites)
{
    exec(QStringLiteral("CREATE TABLE COMPANY (COMPANYID LONG, Name TEXT(40))"));
    exec(QStringLiteral("INSERT INTO COMPANY VALUES (1, 'Payer')"));
    RecordSet snap;
    RecordSet joined;
    RecordSet grouped;
    RecordSet mixed;
    ASSERT_TRUE(db.OpenSnap(snap, QStringLiteral("SELECT * FROM [1099MISC]")));
    // Three rows joined with the single company give 3 x 1 = 3 rows. Each of them belongs to two
    // tables, and the set opens but refuses edits.
    ASSERT_TRUE(db.OpenDyn(joined, QStringLiteral("SELECT * FROM [1099MISC], COMPANY")));
    ASSERT_TRUE(db.OpenDyn(grouped, QStringLiteral("SELECT R_NAME, count(*) AS n FROM [1099MISC] GROUP BY R_NAME")));
    ASSERT_TRUE(db.OpenDyn(mixed, QStringLiteral("SELECT PERSID, CAST(AMT AS REAL) * 2 AS Twice FROM [1099MISC] ORDER BY PERSID")));
    EXPECT_EQ(thrown([&] { snap.Edit(); }), 3027);
    EXPECT_EQ(thrown([&] { snap.AddNew(); }), 3027);
    EXPECT_EQ(thrown([&] { joined.Edit(); }), 3027);
    EXPECT_EQ(thrown([&] { grouped.Delete(); }), 3027);
    EXPECT_EQ(joined.RecordCount(), 3);

    // A computed column keeps its value from the open; the table's columns stay writable.
    EXPECT_TRUE(mixed.Updatable());
    // The first row's AMT is the text '10.00', cast to 10 and doubled to 20.
    EXPECT_DOUBLE_EQ(mixed.Value(QStringLiteral("Twice")).toDouble(), 20.0);
    // SetValue needs an edit begun before it; without one it throws, even for a writable column.
    EXPECT_EQ(thrown([&] { mixed.SetValue(0, 9); }), 3020);
    mixed.Edit();
    EXPECT_EQ(thrown([&] { mixed.SetValue(QStringLiteral("Twice"), 1); }), 3164);
    mixed.SetValue(QStringLiteral("PERSID"), 11);
    mixed.Update();
    // The set stays on the row although the update changed the column it was ordered by.
    EXPECT_EQ(mixed.Value(0).toLongLong(), 11);
    EXPECT_EQ(thrown([&] { mixed.CancelUpdate(); }), 3020);
}

TEST_F(RecordSetTest, OpenersAndClosersKeepTheirVariableRules)
{
    RecordSet set;
    ASSERT_TRUE(db.OpenSnap(set, QStringLiteral("SELECT * FROM [1099MISC]")));
    // An empty statement or a missing table fails quietly and leaves the variable alone.
    EXPECT_FALSE(db.OpenSnap(set, QString()));
    EXPECT_FALSE(db.OpenSnap(set, QStringLiteral("SELECT * FROM Missing")));
    EXPECT_EQ(db.LastErrorNumber(), 3265);
    EXPECT_TRUE(set.IsOpen());
    EXPECT_EQ(set.RecordCount(), 3);
    EXPECT_TRUE(db.CloseSnap(set));
    // Closing a snapshot twice is allowed; CloseDyn below throws on a set already closed.
    EXPECT_TRUE(db.CloseSnap(set));

    RecordSet recs;
    // Without a type argument the opener gives a dynaset; 4 asks for a snapshot and 1 for a table.
    // The variable is used again without a close in between.
    ASSERT_TRUE(db.OpenRecordSet(recs, QStringLiteral("SELECT * FROM [1099MISC]")));
    EXPECT_EQ(recs.Type(), RecordSetType::Dynaset);
    ASSERT_TRUE(db.OpenRecordSet(recs, QStringLiteral("SELECT * FROM [1099MISC]"), 4));
    EXPECT_EQ(recs.Type(), RecordSetType::Snapshot);
    ASSERT_TRUE(db.OpenRecordSet(recs, QStringLiteral("1099MISC"), 1));
    EXPECT_EQ(recs.Type(), RecordSetType::Table);
    EXPECT_TRUE(recs.Updatable());
    EXPECT_EQ(db.RecCount(), 3);
    EXPECT_TRUE(db.CloseRecordSet(recs));
    EXPECT_FALSE(recs.IsSet());

    RecordSet dyn;
    ASSERT_TRUE(db.OpenDyn(dyn, QStringLiteral("SELECT * FROM [1099MISC] WHERE PERSID = ?"), {2}));
    EXPECT_EQ(dyn.RecordCount(), 1);
    EXPECT_TRUE(db.CloseDyn(dyn));
    EXPECT_EQ(thrown([&] { db.CloseDyn(dyn); }), 91);
    // One open and two closes: the second CloseDyn lowers the count from 0 to -1 although it
    // throws.
    EXPECT_EQ(db.DynCount(), -1);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// Only a statement that returns rows opens a record set. Every opener refuses one that
// changes the file before it runs: nothing changes, the variable keeps its set, and
// error 3219 is reported with its message.
TEST_F(RecordSetTest, OpenersRefuseStatementsThatReturnNoRows)
{
    using Opener = std::function<bool(RecordSet&, const QString&)>;
    // The lambdas bring the openers to one signature, so the loop can call them alike; the last
    // one fixes the type at 4.
    const std::pair<const char*, Opener> openers[] = {
        {"OpenSnap", [&](RecordSet& set, const QString& sql) { return db.OpenSnap(set, sql); }},
        {"OpenDyn", [&](RecordSet& set, const QString& sql) { return db.OpenDyn(set, sql); }},
        {"OpenRecordSet", [&](RecordSet& set, const QString& sql) { return db.OpenRecordSet(set, sql); }},
        {"OpenRecordSet, snapshot", [&](RecordSet& set, const QString& sql) { return db.OpenRecordSet(set, sql, 4); }},
    };
    const struct {
        const char* sql;
        bool opens;
    } statements[] = {
        {"SELECT R_NAME FROM [1099MISC] ORDER BY PERSID", true},
        {"DELETE FROM [1099MISC]", false},
        {"INSERT INTO [1099MISC] (PERSID, R_NAME) VALUES (4, 'Di')", false},
        {"UPDATE [1099MISC] SET R_NAME = 'x'", false},
        {"CREATE TABLE Other (A LONG)", false},
    };
    const QList<QVariantList> before = rows(QStringLiteral("SELECT * FROM [1099MISC] ORDER BY PERSID"));
    const QString refusal =
        QStringLiteral("The Database ") + path + QStringLiteral(" reports an invalid operation.  Please investigate");
    for (const auto& [name, open] : openers) {
        for (const auto& statement : statements) {
            SCOPED_TRACE(std::string(name) + ": " + statement.sql);
            prompter.shown.clear();
            RecordSet set;
            // The set held beforehand has one row and the SELECT gives three, so the count
            // afterwards tells which of the two the variable holds.
            ASSERT_TRUE(db.OpenSnap(set, QStringLiteral("SELECT PERSID FROM [1099MISC] WHERE PERSID = 1")));
            EXPECT_EQ(open(set, QString::fromLatin1(statement.sql)), statement.opens);
            if (statement.opens) {
                EXPECT_EQ(db.LastErrorNumber(), 0);
                EXPECT_EQ(set.RecordCount(), 3);
                EXPECT_TRUE(prompter.shown.isEmpty());
            } else {
                EXPECT_EQ(db.LastErrorNumber(), 3219);
                EXPECT_EQ(set.RecordCount(), 1);   // the set it held before
                ASSERT_EQ(prompter.shown.size(), 1);
                EXPECT_EQ(prompter.shown.first().text, refusal);
            }
            EXPECT_EQ(rows(QStringLiteral("SELECT * FROM [1099MISC] ORDER BY PERSID")), before);
            EXPECT_FALSE(db.TableExists(QStringLiteral("Other")));
        }
    }
    // A read of a missing table's columns is no action: it opens, empty.
    RecordSet info;
    ASSERT_TRUE(db.OpenSnap(info, QStringLiteral("PRAGMA table_info(Missing)")));
    EXPECT_TRUE(info.IsEOF());
}

// A snapshot of the same text is read again through one kept statement: each read sees
// its own values, the table as it is now, and nothing of a read that failed.
TEST_F(RecordSetTest, SnapshotsOfOneTextReadTheFileAsItIsNow)
{
    const QString byKey = QStringLiteral("SELECT * FROM [1099MISC] WHERE PERSID >= ? ORDER BY PERSID");
    // Gives one text per row, the name and the number of columns, such as 'Bo/3'. The column count
    // shows whether the read used the table's present columns. An open that fails gives the marker
    // text, which can't be mistaken for an empty result.
    const auto names = [&](const QVariantList& params) {
        RecordSet snap;
        QStringList found;
        if (!db.OpenSnap(snap, byKey, params))
            return QStringList{QStringLiteral("not opened")};
        for (; !snap.IsEOF(); snap.MoveNext())
            found.append(snap.Value(QStringLiteral("R_NAME")).toString() + u'/'
                         + QString::number(snap.FieldCount()));
        db.CloseSnap(snap);
        return found;
    };
    EXPECT_EQ(names({2}), (QStringList{QStringLiteral("Bo/3"), QStringLiteral("Cy/3")}));
    EXPECT_EQ(names({3}), QStringList{QStringLiteral("Cy/3")});

    // Rows and columns changed since the last read.
    exec(QStringLiteral("ALTER TABLE [1099MISC] ADD COLUMN VOID TEXT(1)"));
    exec(QStringLiteral("INSERT INTO [1099MISC] (PERSID, R_NAME) VALUES (4, 'Di')"));
    // Cy was there before; Di and the fourth column are new, so a statement still tied to the old
    // columns would give 'Cy/3'.
    EXPECT_EQ(names({3}), (QStringList{QStringLiteral("Cy/4"), QStringLiteral("Di/4")}));

    // A read with too few values fails and leaves nothing behind for the next one.
    RecordSet failed;
    EXPECT_FALSE(db.OpenSnap(failed, byKey, {}));
    EXPECT_EQ(names({4}), QStringList{QStringLiteral("Di/4")});

    // The table gone, the same text fails; made again, it reads the new table.
    exec(QStringLiteral("DROP TABLE [1099MISC]"));
    EXPECT_FALSE(db.OpenSnap(failed, byKey, {1}));
    // Two columns this time, so the expected 'Ed/2' can only come from the new table.
    exec(QStringLiteral("CREATE TABLE [1099MISC] (PERSID LONG, R_NAME TEXT(40))"));
    exec(QStringLiteral("INSERT INTO [1099MISC] VALUES (7, 'Ed')"));
    EXPECT_EQ(names({1}), QStringList{QStringLiteral("Ed/2")});
}

TEST_F(RecordSetTest, ClosingTheDatabaseClosesItsSets)
{
    RecordSet dyn;
    ASSERT_TRUE(db.OpenDyn(dyn, QStringLiteral("SELECT * FROM [1099MISC]")));
    // The copy is never passed to the database, yet CloseDB closes it too: both variables stand
    // for one open set.
    RecordSet copy = dyn;
    db.CloseDB();
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_EQ(thrown([&] { dyn.Value(0); }), 3420);

    const QStringList messages = {QStringLiteral("Trying to open a dynaset when the database is not open!"),
                                  QStringLiteral("Trying to open a snapshot when the database is not open!"),
                                  QStringLiteral("Trying to open a record set when the database is not open!")};
    RecordSet set;
    // SELECT 1 is valid and needs no table, so the closed database is the only cause of failure.
    // The three calls follow the order of the messages.
    EXPECT_FALSE(db.OpenDyn(set, QStringLiteral("SELECT 1")));
    EXPECT_FALSE(db.OpenSnap(set, QStringLiteral("SELECT 1")));
    EXPECT_FALSE(db.OpenRecordSet(set, QStringLiteral("SELECT 1")));
    ASSERT_EQ(prompter.shown.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(prompter.shown.at(i).text, messages.at(i));
    EXPECT_FALSE(set.IsSet());
}

}
