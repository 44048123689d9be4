/*
 * Runs the state ID rules against a real data file, where a number lives both in the StateID table
 * and in the tax returns of the same TIN and state. The tests save, look up, list and delete
 * numbers, then read the tables back with plain SQL, so that a write to the wrong return or a
 * half-kept save shows. StateIdReturnColumns() drives the wider checks: it pairs each number
 * column of a return table with the state column that decides whether it is written.
 */
#include "StateIdRules.h"

#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "SchemaRegistry.h"

using StateIdRules = PayerDataFile;

namespace {

// The save stores this name with a double quote in place of the apostrophe, as Acme"s Shop, so a
// lookup given the name as it stands here has to match that stored form.
const StateIdOwner kAcme{"12-3456789", "Acme's Shop"};

}

TEST(StateIdColumns, EveryColumnTheSaveWritesIsInTheRegistry)
{
    // The loops over this list cannot notice a pair that has dropped out of it; the fixed count
    // does.
    ASSERT_EQ(StateIdReturnColumns().size(), 15);
    for (const StateIdReturnColumn& column : StateIdReturnColumns()) {
        const SchemaTable* table = SchemaRegistry::instance().table(column.table);
        ASSERT_NE(table, nullptr) << column.table.toStdString();
        const QStringList names = table->Def.FieldNames();
        // FEDERALID is checked in each table as well, because the save picks the returns by TIN.
        // SQLite ignores case in column names, and so does the comparison.
        for (const QString& name : {column.idColumn, column.stateColumn, QStringLiteral("FEDERALID")})
            EXPECT_TRUE(names.contains(name, Qt::CaseInsensitive)) << column.table.toStdString() << "." << name.toStdString();
    }
}

TEST_F(StateIdRules, SavingANumberWritesItIntoTheTinsReturnsOfThatState)
{
    // Returns of the TIN in Illinois, in another state, and of another TIN.
    for (const StateIdReturnColumn& column : StateIdReturnColumns()) {
        // PERSID and ID_CLIENT both take this number, which keeps the three returns of one column
        // pair apart.
        qint64 row = 0;
        for (const auto& [tin, state] : {std::pair{kAcme.tin, "IL"}, {kAcme.tin, "WI"}, {"98-7654321", "IL"}}) {
            ++row;
            QVariantMap values{{"FEDERALID", tin}, {"COMPFEDID", 1}, {"PERSID", row}, {"ID_CLIENT", QString::number(row)}};
            values.insert(column.stateColumn, state);
            values.insert(column.idColumn, "old");
            insertRow(column.table, values);
        }
    }
    // The last argument chooses the kind of save: false adds a row to StateID, true changes the
    // one already there.
    ASSERT_TRUE(SaveStateId(db, kAcme, "IL", "IL-777", false));
    EXPECT_EQ(rows("SELECT Comp_ID, CompName, State, StateID FROM StateID"),
              (QList<QVariantList>{{"12-3456789", "Acme\"s Shop", "IL", "IL-777"}}));
    for (const StateIdReturnColumn& column : StateIdReturnColumns()) {
        const QString sql = QStringLiteral("SELECT FEDERALID, ") + column.stateColumn + QStringLiteral(", ")
            + column.idColumn + QStringLiteral(" FROM [") + column.table + QStringLiteral("] WHERE ")
            + column.idColumn + QStringLiteral(" <> 'old'");
        // Of the three returns only the first has both the TIN and the state, so exactly one may
        // have lost "old". A return whose number column is null is not listed either, since null
        // <> 'old' is not true in SQL.
        EXPECT_EQ(rows(sql), (QList<QVariantList>{{"12-3456789", "IL", "IL-777"}}))
            << column.table.toStdString() << "." << column.idColumn.toStdString();
    }

    // The state has a row now: an update changes it and writes the new number.
    EXPECT_TRUE(LookUpStateId(db, kAcme, "IL").found);
    ASSERT_TRUE(SaveStateId(db, kAcme, "IL", "IL-888", true));
    EXPECT_EQ(count("StateID"), 1);
    EXPECT_EQ(LookUpStateId(db, kAcme, "IL").stateId, "IL-888");
    // This return held IL-777 from the first save, so an update also replaces a number that was
    // written before.
    EXPECT_EQ(count("W2", "E_ID_LN1 = 'IL-888'"), 1);
    EXPECT_EQ(count("1099MISC", "P_STATEID2 = 'IL-888'"), 1);
}

TEST_F(StateIdRules, TheNameWithAnApostropheFindsItsRows)
{
    ASSERT_TRUE(SaveStateId(db, kAcme, "WI", "W1", false));
    const StateIdLookup found = LookUpStateId(db, kAcme, "WI");
    EXPECT_TRUE(found.readable);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.stateId, "W1");
    EXPECT_FALSE(LookUpStateId(db, kAcme, "IL").found);
    // The TIN alone is not enough: the same TIN under another name finds no row.
    EXPECT_FALSE(LookUpStateId(db, {kAcme.tin, "Someone else"}, "WI").found);
    ASSERT_EQ(ListStateIds(db, kAcme).size(), 1);
    EXPECT_EQ(ListStateIds(db, kAcme).first().state, "WI");
}

TEST_F(StateIdRules, AnSsnOrAppliedForTinFitsTheTable)
{
    // Both of these TINs are 11 characters long, one more than an EIN such as 12-3456789.
    ASSERT_TRUE(SaveStateId(db, {"123-45-6788", "Pat"}, "IL", "1", false));
    ASSERT_TRUE(SaveStateId(db, {"APPLIED FOR", "New Co"}, "IL", "2", false));
    EXPECT_EQ(rows("SELECT Comp_ID FROM StateID ORDER BY StateID"),
              (QList<QVariantList>{{"123-45-6788"}, {"APPLIED FOR"}}));
}

TEST_F(StateIdRules, DeletingClearsTheW2sFirstStateLineOnlyWhileAnotherRowRemains)
{
    auto w2 = [&](qint64 persId, const QString& state) {
        // The second state line gets a number too, to show that a delete leaves that line alone.
        insertRow("W2", {{"FEDERALID", kAcme.tin}, {"STATE_LN1", state}, {"E_ID_LN1", "kept"}, {"E_ID_LN2", "kept"},
                         {"COMPFEDID", 1}, {"PERSID", persId}, {"ID_CLIENT", "1"}});
    };
    w2(1, "IL");
    w2(2, "WI");
    // The row is inserted by hand because SaveStateId would also write IL-1 over the "kept" in the
    // W-2.
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, 'Acme\"s Shop', 'IL', 'IL-1')", {kAcme.tin});

    // The only row of the TIN: the W-2 keeps its number.
    ASSERT_TRUE(DeleteStateId(db, kAcme.tin, "IL", "IL-1"));
    EXPECT_EQ(count("StateID"), 0);
    EXPECT_EQ(count("W2", "E_ID_LN1 = 'kept'"), 2);

    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, 'Acme\"s Shop', 'IL', 'IL-1')", {kAcme.tin});
    exec("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, 'Acme\"s Shop', 'WI', 'WI-1')", {kAcme.tin});
    // A number that does not match deletes nothing.
    ASSERT_TRUE(DeleteStateId(db, kAcme.tin, "IL", "IL-2"));
    // A delete that matches no row still reports success, so callers cannot tell from the result
    // that a row went.
    EXPECT_EQ(count("StateID"), 2);
    ASSERT_TRUE(DeleteStateId(db, kAcme.tin, "IL", "IL-1"));
    EXPECT_EQ(rows("SELECT State FROM StateID"), (QList<QVariantList>{{"WI"}}));
    // The WI row still stands for this TIN, so this time the IL W-2 loses its first number. Its
    // state, its second number and the WI W-2 stay.
    EXPECT_EQ(rows("SELECT STATE_LN1, E_ID_LN1, E_ID_LN2 FROM W2 ORDER BY PERSID"),
              (QList<QVariantList>{{"IL", "", "kept"}, {"WI", "kept", "kept"}}));
}

TEST_F(StateIdRules, AFailedWriteLeavesEverythingAsItWas)
{
    insertRow("1099DIV", {{"FEDERALID", kAcme.tin}, {"STATE", "IL"}, {"STATEID", "old"}, {"COMPFEDID", 1},
                          {"PERSID", 1}, {"ID_CLIENT", "1"}});
    // The last table of the writes is missing: the insert and the earlier writes go too.
    exec("DROP TABLE W2G");
    EXPECT_FALSE(SaveStateId(db, kAcme, "IL", "IL-9", false));
    EXPECT_EQ(count("StateID"), 0);
    EXPECT_EQ(count("1099DIV", "STATEID = 'old'"), 1);
    // The log entry outlasts the writes that were undone, so it must not be made part of them.
    EXPECT_GE(count("SQLErrors", "CalledFrom = 'Update State ID'"), 1);
}

// The number's row removed since the state was chosen (by another window or program):
// the update changes nothing, in the returns either, and says why.
TEST_F(StateIdRules, AnUpdateOfARowNoLongerThereIsNotKept)
{
    insertRow("1099DIV", {{"FEDERALID", kAcme.tin}, {"STATE", "IL"}, {"STATEID", "old"}, {"COMPFEDID", 1},
                          {"PERSID", 1}, {"ID_CLIENT", "1"}});
    // An update is asked for while StateID is empty. The 1099DIV return matches the TIN and state,
    // so it would take IL-9 if the returns were written regardless of the missing row.
    const WorkOutcome saved = SaveStateId(db, kAcme, "IL", "IL-9", true);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "The data file holds no state ID number of this payer for that state to update.");
    EXPECT_EQ(count("StateID"), 0);
    EXPECT_EQ(count("1099DIV", "STATEID = 'old'"), 1);
}

TEST_F(StateIdRules, TheGridsDeleteRemovesOneRowAndLeavesTheReturns)
{
    ASSERT_TRUE(SaveStateId(db, kAcme, "IL", "IL-1", false));
    ASSERT_TRUE(SaveStateId(db, kAcme, "WI", "", false));
    ASSERT_TRUE(DeleteStateIdRow(db, kAcme, "WI", ""));
    // Both rows have the same TIN and name, so it is the state and number that pick the one to go.
    ASSERT_EQ(ListStateIds(db, kAcme).size(), 1);
    ASSERT_TRUE(DeleteStateIdRow(db, kAcme, "IL", "IL-1"));
    EXPECT_TRUE(ListStateIds(db, kAcme).isEmpty());
}
