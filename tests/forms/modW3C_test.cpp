/*
 * Runs the W-3C functions against real tables and compares the stored rows with expected values.
 * The path is the same in most tests: W-2C rows go in through a helper, a task sums them into one
 * W3C row per payer and corrected year, and a query reads that row back. Failures are provoked by
 * SQLite triggers that abort a chosen write, which shows how far the work got and what was
 * reported. State sums, the save of the form's boxes and the delete are called directly on the
 * same tables. Rows of payer 6 and of year 2013 act as controls: a missing filter in a statement
 * would change them or add them to a sum.
 */
#include <gtest/gtest.h>

#include "ReturnFixture.h"
#include "StoredAmountTexts.h"
#include "W3CStateTotals.h"
#include "modW3C.h"

namespace {

// Payers 5 and 6 with W-2Cs of two corrected years.
class W3CTotals : public ReturnDataFile {
protected:
    // Gives the two payers opposite types and kinds. Payer 5 should end with CHKSEC218 and
    // FederalGovt marked; payer 6's record would lead to other boxes, so marks written to the
    // wrong payer show up. The Null EMAIL is there for the task to replace.
    void SetUp() override
    {
        // The base class must run first: the updates below change COMPANY rows that nothing here
        // inserts, and an UPDATE that finds no row changes nothing.
        ReturnDataFile::SetUp();
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = '944 (Annual)', KIND = 'Federal govt.', EMAIL = NULL, "
                            "CONTACTNAME = 'Pat Doe' WHERE COMPANYID = 5"));
        exec(QStringLiteral("UPDATE COMPANY SET TYPE = 'Military', KIND = 'None Apply' WHERE COMPANYID = 6"));
    }

    // Stores a completed W-2C by default, since YEAR is X. The name and employer number follow the
    // payer, so rows of payer 5 match the number the state functions are called with.
    void addW2C(qint64 payer, qint64 persId, const QString& year, const QVariantMap& columns)
    {
        QVariantMap row{{"COMPFEDID", payer}, {"PERSID", persId}, {"ID_CLIENT", "1"}, {"YR_CORR", year},
                        {"E_NAME", payer == 5 ? "Acme Supply" : "Other Payer"},
                        {"E_FEDIDNO", payer == 5 ? "12-3456789" : "45-6789012"}, {"EE_SSN", "234-56-7891"},
                        {"YEAR", "X"}};
        // Inserting an existing key replaces its value, so the caller's columns win over the
        // defaults: passing YEAR as empty text turns the row into an uncompleted W-2C.
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            row.insert(it.key(), it.value());
        insertRow(QStringLiteral("W2C"), row);
    }

    // The column list is pasted into the statement, so it can hold several names, while payer and
    // year are bound. There is no ORDER BY, so comparisons rely on at most one row per payer and
    // year.
    QList<QVariantList> w3c(const QString& columns, qint64 payer = 5, const QString& year = QStringLiteral("2014"))
    {
        return rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM W3C WHERE COMPFEDID = ? AND YR_CORR = ?"),
                    {payer, year});
    }
};

TEST_F(W3CTotals, TheW3CTotalsThePayersCompletedW2CsOfTheYear)
{
    // Box 12 codes are sorted into separate sums. D 100 and AA 50 make CODE1 150.00, CC 30 goes to
    // CORR_HIRE_WAGE, and EE 70 enters none of the sums compared below.
    addW2C(5, 1, "2014", {{"WAGES", "50000"}, {"CORR_WAGE", "52000"}, {"SS_WAGES", "0"}, {"CORR_SSWG", "250.5"},
                          {"CODE12A", "D"}, {"AMT12A", "100"}, {"CODE12D", "AA"}, {"AMT12D", "50"},
                          {"CODE12B", "EE"}, {"AMT12B", "70"}, {"CORR_CODE12C", "CC"}, {"CORR_AMT12C", "30"}});
    // Adds half a dollar to check the cents: 50000 + 0.5 gives 50000.50, and 52000 + 1 gives
    // 52001.00.
    addW2C(5, 2, "2014", {{"WAGES", "0.5"}, {"CORR_WAGE", "1"}});
    // Not completed: its box 12 amounts count, nothing else does.
    addW2C(5, 3, "2014", {{"YEAR", ""}, {"WAGES", "999"}, {"CORR_CODE12A", "bb"}, {"CORR_AMT12A", "5"}});
    // Another year and another payer.
    addW2C(5, 1, "2013", {{"WAGES", "7"}});
    addW2C(6, 1, "2014", {{"WAGES", "8"}});
    // These marks contradict payer 6's COMPANY record, Military and None Apply. If the marking
    // step ran over every W3C row, CHKMILITARY would turn to X here.
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 6}, {"YR_CORR", "2014"}, {"WAGES", "8.00"}, {"CHKMILITARY", ""},
                                      {"CHK941", "X"}, {"NONEAPPLY", ""}});

    QStringList status;
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply"),
                      [&status](const QString& text) { status << text; }),
              W3CRowStep::Created);
    EXPECT_EQ(status, (QStringList{"Create W3C info", ""}));
    // FORMCOUNT is 2 because the third W-2C is not completed, yet its lowercase bb code still
    // yields CORR_CODE1 5.00. A stored zero is totalled as 0.00, whereas a box for which no W-2C
    // holds an amount stays empty.
    EXPECT_EQ(w3c("FORMCOUNT, E_NAME, E_FEDIDNO, CONTACT, EMAIL, WAGES, CORR_WAGE, SS_WAGES, CORR_SSWG, "
                  "FEDTX_WH, CORR_FDTX, ADV_EIC, CORR_EIC, CODE1, CORR_CODE1, HIRE_WAGE, CORR_HIRE_WAGE"),
              (QList<QVariantList>{{2, "Acme Supply", "12-3456789", "Pat Doe", "", "50000.50", "52001.00", "0.00",
                                    "250.50", "", "", "", "", "150.00", "5.00", "0.00", "30.00"}}));
    EXPECT_EQ(w3c("CHKSEC218, CHK941, CHKMILITARY, FederalGovt, NONEAPPLY"),
              (QList<QVariantList>{{"X", "", "", "X", ""}}));
    // The work table has to be empty after the run, or its rows could mix with those of the next
    // one.
    EXPECT_EQ(count(QStringLiteral("TempW3C")), 0);
    EXPECT_EQ(count(QStringLiteral("W2C"), QStringLiteral("VOID IS NULL")), 0);
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 0);

    // The other payer's W-3C, its kind marks included, and the other year stay.
    EXPECT_EQ(w3c("WAGES, CHKMILITARY, CHK941, NONEAPPLY", 6), (QList<QVariantList>{{"8.00", "", "X", ""}}));
    // Payer 5 does have a completed W-2C for 2013, but the task writes only the year it was asked
    // for.
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("YR_CORR = '2013'")), 0);

    // A later run replaces the totals and keeps what the W-3C screen added.
    exec(QStringLiteral("UPDATE W3C SET DESC1 = 'kept' WHERE COMPFEDID = 5"));
    // Takes the second W-2C out of the totals: the count falls from 2 to 1 and WAGES from 50000.50
    // to 50000.00.
    exec(QStringLiteral("UPDATE W2C SET YEAR = '' WHERE COMPFEDID = 5 AND PERSID = 2"));
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply")), W3CRowStep::Updated);
    EXPECT_EQ(w3c("FORMCOUNT, WAGES, CORR_WAGE, DESC1"), (QList<QVariantList>{{1, "50000.00", "52000.00", "kept"}}));

    // With no completed W-2C left the row goes; without an employer nothing changes and
    // the status is left alone. Every run with an employer empties the status at its
    // end, one that deletes the row or finds nothing to do as well.
    exec(QStringLiteral("UPDATE W2C SET YEAR = '' WHERE COMPFEDID = 5"));
    status.clear();
    // One recorder serves the next three runs, so the texts add up: none after the run without an
    // employer, one empty text after the delete, two after the last run.
    const auto record = [&status](const QString& text) { status << text; };
    // This run must come before the deleting one, because only a row that is still there can show
    // that a missing employer leaves it alone.
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QString(), record), W3CRowStep::Unchanged);
    EXPECT_EQ(w3c("FORMCOUNT").size(), 1);
    EXPECT_TRUE(status.isEmpty());
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply"), record), W3CRowStep::Deleted);
    EXPECT_TRUE(w3c("FORMCOUNT").isEmpty());
    EXPECT_EQ(w3c("WAGES", 6).size(), 1);
    EXPECT_EQ(status, QStringList{QString()});
    // Unchanged has two causes, no employer name and nothing to write or delete. Only the status
    // tells them apart: here a second empty text arrives.
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply"), record), W3CRowStep::Unchanged);
    EXPECT_EQ(status, (QStringList{QString(), QString()}));
}

// A write of the totals that fails ends the task as a failure, its status text emptied
// as after a write that succeeds, and nothing of it stays.
TEST_F(W3CTotals, AFailedWriteEmptiesItsStatusText)
{
    addW2C(5, 1, "2014", {{"WAGES", "50000"}, {"CORR_WAGE", "52000"}});
    const struct {
        const char* stored;    // a W-3C row of the year beforehand: the task updates it
        const char* trigger;   // the write refused
        const char* status;
    } cases[] = {
        {"", "INSERT", "Create W3C info"},
        {"1.00", "UPDATE", "Update W3C info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Whether the year already has a row decides between INSERT and UPDATE, so the table is
        // emptied before the case stores its own row or none.
        exec(QStringLiteral("DELETE FROM W3C"));
        if (*c.stored)
            insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"WAGES", c.stored}});
        // RAISE(ABORT) makes the refused statement fail and undoes its changes, so the task meets
        // a real database error at exactly this write.
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE ") + QLatin1String(c.trigger)
             + QStringLiteral(" ON W3C BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        QStringList status;
        // A failure is nullopt, which keeps it distinct from Unchanged, a run that succeeded with
        // nothing to do.
        EXPECT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply"),
                          [&status](const QString& text) { status << text; }),
                  std::nullopt);
        EXPECT_EQ(status, (QStringList{QString::fromLatin1(c.status), QString()}));
        // In the update case the old 1.00 must survive instead of 50000.00; in the insert case
        // there must be no row.
        EXPECT_EQ(w3c("WAGES"), *c.stored ? QList<QVariantList>{{c.stored}} : QList<QVariantList>{});
        EXPECT_EQ(count(QStringLiteral("TempW3C")), 0);
        // The next case creates a trigger of the same name, which would fail while this one
        // exists.
        exec(QStringLiteral("DROP TRIGGER locked"));
    }
}

// The kind boxes are cleared and marked group by group: a failed step is logged under
// its own label, and the steps before it have done their work.
TEST_F(W3CTotals, AFailedKindMarkIsLoggedUnderItsStep)
{
    // The marks follow the four steps from the starting row X||X|. Clearing the type gives ||X|,
    // marking it |X|X|, clearing the kind |X||, and marking that |X||X. A case expects the state
    // reached just before its failing step.
    const struct {
        const char* column;   // the update of this box fails
        const char* label;
        const char* marks;    // CHK941, CHKSEC218, NONEAPPLY, FederalGovt afterwards
    } cases[] = {
        {"CHK941", "Reset Payer Type", "X||X|"},
        {"CHKSEC218", "TYPE", "||X|"},
        {"NONEAPPLY", "Reset Payer Kind", "|X|X|"},
        {"FederalGovt", "KIND", "|X||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        exec(QStringLiteral("DELETE FROM W3C"));
        insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"CHK941", "X"}, {"CHKSEC218", ""},
                                          {"NONEAPPLY", "X"}, {"FederalGovt", ""}});
        // An UPDATE OF trigger fires when a statement sets the named column in a row. The
        // CHKSEC218 case therefore reaches the label TYPE only if the reset before it does not
        // write that column in this row.
        exec(QStringLiteral("CREATE TRIGGER locked BEFORE UPDATE OF [") + QLatin1String(c.column)
             + QStringLiteral("] ON W3C BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        EXPECT_FALSE(SetW3CPayerKind(db, 5));
        // Entry in descending order puts the newest log row first, so entries left by earlier
        // cases do not matter.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CalledFrom FROM SQLErrors ORDER BY Entry DESC LIMIT 1")).toString(),
                  QLatin1String(c.label));
        // If the row were missing, value(0) would give an empty list and the comparison below
        // would fail without an index out of range.
        const QVariantList marks = w3c("CHK941, CHKSEC218, NONEAPPLY, FederalGovt").value(0);
        QStringList texts;
        for (const QVariant& each : marks)
            texts << each.toString();
        EXPECT_EQ(texts.join(u'|'), QLatin1String(c.marks));
        exec(QStringLiteral("DROP TRIGGER locked"));
    }
    // Starts from |X||, which the last case left behind, so a repeated run also completes a row
    // that was marked only in part.
    EXPECT_TRUE(SetW3CPayerKind(db, 5));
    EXPECT_EQ(w3c("CHK941, CHKSEC218, NONEAPPLY, FederalGovt"), (QList<QVariantList>{{"", "X", "", "X"}}));
}

TEST_F(W3CTotals, StateSumsForOneStateOrForAll)
{
    insertRow(QStringLiteral("StateID"), {{"Comp_ID", "12-3456789"}, {"State", "CA"}, {"StateID", "CA-123"}});
    addW2C(5, 1, "2014", {{"STATE1", "CA"}, {"STATE_LN1", "OLD-1"}, {"STWG1", "100"}, {"CORR_STWG1", "120.5"},
                          {"STATE2", "OH"}, {"STWG2", "10"}, {"LCTX2", "3"}});
    addW2C(5, 2, "2014", {{"STATE1", "OH"}, {"STATE2", "CA"}, {"STWG2", "200"}, {"CORR_STTX2", "-4"}});
    // Not completed: it offers its state and nothing else.
    addW2C(5, 3, "2014", {{"YEAR", ""}, {"STATE1", "NY"}, {"STWG1", "999"}});
    addW2C(5, 4, "2013", {{"STATE1", "TX"}});

    // The list opens with an empty entry, then gives the states sorted and without repeats. NY
    // comes from the uncompleted W-2C; TX belongs to 2013 and is left out. Without an employer
    // name even the empty entry is missing.
    EXPECT_EQ(StateListW3C(db, QStringLiteral("Acme Supply"), QStringLiteral("12-3456789"), QStringLiteral("2014")),
              (QStringList{"", "CA", "NY", "OH"}));
    EXPECT_EQ(StateListW3C(db, QString(), QStringLiteral("12-3456789"), QStringLiteral("2014")), QStringList());

    const std::optional<W3CStateFigures> ca =
        StateTotalsW3C(db, QStringLiteral("12-3456789"), QStringLiteral("2014"), QStringLiteral("CA"));
    ASSERT_TRUE(ca);
    EXPECT_EQ(ca->StateName, QStringLiteral("CA"));
    // The two numbers have different sources: the current one is from the StateID table, the
    // incorrect one from STATE_LN1 of a W-2C.
    EXPECT_EQ(ca->StateId, QStringLiteral("CA-123"));
    EXPECT_EQ(ca->IncorrectStateId, QStringLiteral("OLD-1"));
    EXPECT_EQ(ca->FormCount, 2);
    // Sums are whole cents: 100 + 200 is 30000, 120.5 is 12050 and -4 is -400. The 999 of the
    // uncompleted W-2C is not in them.
    EXPECT_EQ(ca->Cents[StateWages], 30000);
    EXPECT_EQ(ca->Cents[CorrStateWages], 12050);
    EXPECT_EQ(ca->Cents[CorrStateTax], -400);
    EXPECT_EQ(W3CStateAmountText(ca->Cents[CorrStateWages]), QStringLiteral("120.50"));
    EXPECT_EQ(W3CStateAmountText(ca->Cents[CorrStateTax]), QStringLiteral("-4.00"));
    EXPECT_EQ(W3CStateAmountText(ca->Cents[LocalWages]), QString());

    // An empty state name sums both lines of each completed W-2C: 100 + 10 + 200 gives 31000. The
    // count remains 2, since it counts W-2Cs and not state lines, and no single state number
    // applies.
    const std::optional<W3CStateFigures> all =
        StateTotalsW3C(db, QStringLiteral("12-3456789"), QStringLiteral("2014"), QString());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->FormCount, 2);
    EXPECT_EQ(all->Cents[StateWages], 31000);
    EXPECT_EQ(all->Cents[LocalTax], 300);
    EXPECT_EQ(all->StateId, QString());
}

// The W-3C totals the table of stored texts, one W-2C each, as every other total does:
// exactly, rounded once to the cent; its box 12 sums, which add four lines, and its
// state sums, which add two, alike.
TEST_F(W3CTotals, TotalsTheStoredTextsExactlyAndRoundsOnce)
{
    qint64 persId = 0;
    for (const QString& text : StoredAmountTextList()) {
        ++persId;
        const bool first = persId % 2 == 1;
        addW2C(5, persId, "2014",
               {{"WAGES", text}, {"CORR_WAGE", text}, {first ? "CODE12A" : "CODE12D", "D"}, {first ? "AMT12A" : "AMT12D", text},
                {"STATE1", "CA"}, {"STATE2", "CA"}, {first ? "STWG1" : "STWG2", text}});
    }
    ASSERT_EQ(W3CTask(db, 5, QStringLiteral("2014"), QStringLiteral("Acme Supply")), W3CRowStep::Created);
    const QString sum = QString::fromLatin1(kStoredAmountSum);
    EXPECT_EQ(w3c("WAGES, CORR_WAGE, CODE1"), (QList<QVariantList>{{sum, sum, sum}}));
    // Both state lines are CA in every row, so asking for all states and asking for CA must give
    // the same sum.
    for (const char* state : {"", "CA"}) {
        SCOPED_TRACE(state);
        const std::optional<W3CStateFigures> figures =
            StateTotalsW3C(db, QStringLiteral("12-3456789"), QStringLiteral("2014"), QLatin1String(state));
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->Cents[StateWages], kStoredAmountSumCents);
    }
}

// An amount is stored as it reads, without the blanks or tab around it; "-0-" is the
// W-3C's own and stays.
TEST_F(W3CTotals, AnAmountIsStoredWithoutItsBlanks)
{
    const std::pair<const char*, const char*> cases[] = {
        {" 12", "12"}, {"12 ", "12"}, {"\t1,234.50 ", "1234.50"}, {" -0- ", "-0-"}, {"", ""}};
    // The save updates a row and does not create one, so the row for the year has to exist first.
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"FORMCOUNT", 1}});
    for (const auto& [typed, stored] : cases) {
        // The brackets make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE(std::string("[") + typed + "]");
        const W3CBoxes boxes{{"txtYear", "2014"}, {"txtTotal", "1"}, {"txt1a", QString::fromLatin1(typed)},
                             {"txtPayer", "Acme"}, {"txtDate", "01/31/2016"}};
        ASSERT_EQ(UpdateW3C(db, 5, QStringLiteral("2014"), boxes), W3CSave::Saved);
        EXPECT_EQ(w3c("WAGES"), (QList<QVariantList>{{QString::fromLatin1(stored)}}));
    }
}

TEST_F(W3CTotals, TheSaveKeepsOtherPayersRowsAndReportsAFailure)
{
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"FORMCOUNT", 1}});
    // Rows with an empty year are what a successful save cleans up, but only for its own payer: of
    // this row and the next, payer 6's is the one left.
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", ""}});
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 6}, {"YR_CORR", ""}});
    W3CBoxes boxes{{"txtYear", "2014"}, {"txtTotal", "3"}, {"txt1a", "1,000.00"}, {"txtPayer", "Acme's"},
                   {"chk941", "X"}, {"txtDate", "01/31/2016"}};

    EXPECT_EQ(UpdateW3C(db, 5, QStringLiteral("2014"), boxes), W3CSave::Saved);
    // The apostrophe in the payer's name is stored as a double quote, and the amount loses its
    // thousands comma.
    EXPECT_EQ(w3c("FORMCOUNT, WAGES, E_NAME, CHK941"), (QList<QVariantList>{{3, "1000.00", "Acme\"s", "X"}}));
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("YR_CORR = ''")), 1);
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("COMPFEDID = 6")), 1);

    // The year argument decides here: the txtYear box still holds 2014, yet the result is NoYear.
    EXPECT_EQ(UpdateW3C(db, 5, QString(), boxes), W3CSave::NoYear);
    boxes.insert(QStringLiteral("txtDate"), QStringLiteral("13/45/2016"));
    EXPECT_EQ(UpdateW3C(db, 5, QStringLiteral("2014"), boxes), W3CSave::BadDate);
    // Clears the bad date so that the unreadable total is what fails. An empty date does not count
    // as BadDate.
    boxes.insert(QStringLiteral("txtDate"), QString());
    boxes.insert(QStringLiteral("txtTotal"), QStringLiteral("many"));
    EXPECT_EQ(UpdateW3C(db, 5, QStringLiteral("2014"), boxes), W3CSave::Failed);
    // No row of that year: a failed save, and the clean-up does not run.
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", ""}});
    boxes.insert(QStringLiteral("txtTotal"), QStringLiteral("3"));
    // Box and argument change together, so the only thing wrong is that payer 5 has no row for
    // 2012.
    boxes.insert(QStringLiteral("txtYear"), QStringLiteral("2012"));
    EXPECT_EQ(UpdateW3C(db, 5, QStringLiteral("2012"), boxes), W3CSave::Failed);
    EXPECT_EQ(count(QStringLiteral("W3C"), QStringLiteral("COMPFEDID = 5 AND YR_CORR = ''")), 1);
}

TEST_F(W3CTotals, DeleteRemovesTheYearsW2CsAndTheRowWhateverCountIsShown)
{
    addW2C(5, 1, "2014", {{"STATE1", "CA"}});
    addW2C(5, 2, "2014", {{"STATE1", "OH"}});
    addW2C(5, 3, "2013", {});
    addW2C(6, 1, "2014", {});
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 5}, {"YR_CORR", "2014"}, {"E_FEDIDNO", "12-3456789"},
                                      {"FORMCOUNT", 2}});
    // The state CA is chosen: the screen shows its count, 1.
    ASSERT_TRUE(DeleteW3C(db, 5, QStringLiteral("2014"), QStringLiteral("12-3456789"), QStringLiteral("1")));
    EXPECT_EQ(count(QStringLiteral("W2C"), QStringLiteral("COMPFEDID = 5 AND YR_CORR = '2014'")), 0);
    EXPECT_EQ(count(QStringLiteral("W3C")), 0);
    // The two that remain are payer 5's W-2C of 2013 and payer 6's of 2014, so the delete is bound
    // by both payer and year.
    EXPECT_EQ(count(QStringLiteral("W2C")), 2);
}

} // namespace
