/*
 * Checks which rows of a return table MarkChosenPrinted and UnmarkChosenPrinted change, and which
 * they leave alone. A test fills tables with addReturn, describes the print job with job, and
 * passes that context with the fixture's db to the functions. It then mostly compares the whole
 * table, as marks spells it out, so a row touched by mistake shows up as well as one that was
 * missed.
 */
#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "PrintedMarks.h"

namespace {

class PrintedMarksTest : public OpenDataFile {
protected:
    // The defaults give an unprinted return with no transmittal mark, so a test names Printed and
    // YEAR only when it starts from a marked one.
    void addReturn(const QString& table, qint64 payer, qint64 persId, const QString& idClient, int printed = 0,
                   const QString& year = {})
    {
        insertRow(table, {{QStringLiteral("COMPFEDID"), payer},
                          {QStringLiteral("PERSID"), persId},
                          {QStringLiteral("ID_CLIENT"), idClient},
                          {QStringLiteral("FINISHED"), -1},
                          {QStringLiteral("Printed"), printed},
                          {QStringLiteral("YEAR"), year}});
    }

    static PrintContext job(const QString& form, qint64 payer, const QList<PrintReturnKey>& keys)
    {
        PrintContext context;
        context.formKey = form;
        context.payerKey = payer;
        context.returns = keys;
        return context;
    }

    // "PERSID,ID_CLIENT:Printed:YEAR" of every row of the table, in key order.
    QStringList marks(const QString& table)
    {
        // The payer's key stands first, before the slash: "7/2,1:-1:94" is payer 7, PERSID 2,
        // ID_CLIENT 1, Printed -1, YEAR 94. A null YEAR leaves nothing after the last colon.
        QStringList found;
        for (const QVariantList& row : rows(QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT, Printed, YEAR FROM \"")
                                            + table + QStringLiteral("\" ORDER BY COMPFEDID, PERSID, ID_CLIENT")))
            found.append(QStringLiteral("%1/%2,%3:%4:%5")
                             .arg(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(),
                                  row[4].toString()));
        return found;
    }
};

TEST_F(PrintedMarksTest, DownMarksExactlyTheChosenReturnsAndUpTakesThemBack)
{
    for (qint64 persId = 1; persId <= 5; ++persId)
        addReturn(QStringLiteral("1099MISC"), 7, persId, QStringLiteral("1"));
    // This row and the next share part of a chosen key: PERSID 2 under another payer, and payer 7
    // with PERSID 2 in another table. A match on less than the whole key would mark them too.
    addReturn(QStringLiteral("1099MISC"), 8, 2, QStringLiteral("1"));
    addReturn(QStringLiteral("1099INT"), 7, 2, QStringLiteral("1"));
    addReturn(QStringLiteral("1099MISC"), 7, 1234567, QStringLiteral("12"));

    PrintContext down = job(QStringLiteral("1099MISC"), 7, {{2, "1"}, {4, "1"}, {1234567, "12"}});
    ASSERT_EQ(MarkChosenPrinted(db, down), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1099MISC")),
              QStringList({"7/1,1:0:", "7/2,1:-1:", "7/3,1:0:", "7/4,1:-1:", "7/5,1:0:", "7/1234567,12:-1:",
                           "8/2,1:0:"}));
    EXPECT_EQ(marks(QStringLiteral("1099INT")), QStringList({"7/2,1:0:"}));

    // Three returns were marked above; taking back PERSID 4 alone must leave two, 2 and 1234567.
    ASSERT_EQ(UnmarkChosenPrinted(db, job(QStringLiteral("1099MISC"), 7, {{4, "1"}})), MarkResult::Marked);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 2);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PERSID = 4 AND Printed <> 0")), 0);
}

TEST_F(PrintedMarksTest, NoChosenReturnRunsNothing)
{
    addReturn(QStringLiteral("1099MISC"), 7, 1, QStringLiteral("1"));
    EXPECT_EQ(MarkChosenPrinted(db, job(QStringLiteral("1099MISC"), 7, {})), MarkResult::NoneChosen);
    EXPECT_EQ(UnmarkChosenPrinted(db, job(QStringLiteral("1099MISC"), 7, {})), MarkResult::NoneChosen);
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("Printed <> 0")), 0);
    EXPECT_EQ(NoneChosenForDownText(), QStringLiteral("Please select recipient(s) from the top window first."));
}

TEST_F(PrintedMarksTest, The1095CWaitsForItsTransmittalOnlyWithCopyA)
{
    addReturn(QStringLiteral("1095C"), 7, 1, QStringLiteral("1"));
    addReturn(QStringLiteral("1095C"), 7, 2, QStringLiteral("1"));
    PrintContext withoutA = job(QStringLiteral("1095C"), 7, {{1, "1"}});
    PrintContext withA = job(QStringLiteral("1095C"), 7, {{2, "1"}});
    // Copy A is what makes marking also write 94 into YEAR; the return marked without it keeps
    // YEAR empty.
    withA.copyA = true;
    ASSERT_EQ(MarkChosenPrinted(db, withoutA), MarkResult::Marked);
    ASSERT_EQ(MarkChosenPrinted(db, withA), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1095C")), QStringList({"7/1,1:-1:", "7/2,1:-1:94"}));

    // The same context takes back both values, Printed to 0 and YEAR to empty. PERSID 1 is not in
    // its list and stays marked.
    ASSERT_EQ(UnmarkChosenPrinted(db, withA), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1095C")), QStringList({"7/1,1:-1:", "7/2,1:0:"}));
}

// The job's form is 1094B but the rows live in 1095B. Marking answers Marked and changes nothing;
// un-marking turns B94 into 94 for the chosen return and leaves its Printed at -1.
TEST_F(PrintedMarksTest, TheTransmittalModesOnlyTakeReturnsOffTheirTransmittal)
{
    addReturn(QStringLiteral("1095B"), 7, 1, QStringLiteral("1"), -1, QStringLiteral("B94"));
    addReturn(QStringLiteral("1095B"), 7, 2, QStringLiteral("1"), -1, QStringLiteral("B94"));
    ASSERT_EQ(MarkChosenPrinted(db, job(QStringLiteral("1094B"), 7, {{1, "1"}})), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1095B")), QStringList({"7/1,1:-1:B94", "7/2,1:-1:B94"}));
    ASSERT_EQ(UnmarkChosenPrinted(db, job(QStringLiteral("1094B"), 7, {{1, "1"}})), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1095B")), QStringList({"7/1,1:-1:94", "7/2,1:-1:B94"}));
    // A 1095-B un-marked keeps its transmittal mark.
    ASSERT_EQ(UnmarkChosenPrinted(db, job(QStringLiteral("1095B"), 7, {{2, "1"}})), MarkResult::Marked);
    EXPECT_EQ(marks(QStringLiteral("1095B")), QStringList({"7/1,1:-1:94", "7/2,1:0:B94"}));
}

TEST_F(PrintedMarksTest, AFailingStatementMarksNothing)
{
    for (qint64 persId = 1; persId <= 3; ++persId)
        addReturn(QStringLiteral("1095C"), 7, persId, QStringLiteral("1"));
    // In SQLite, RAISE(ABORT) undoes only the failing statement. Whatever statements ran before it
    // must be rolled back as well for returns 1 and 2 to read 0 below.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"1095C\" WHEN NEW.PERSID = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    PrintContext context = job(QStringLiteral("1095C"), 7, {{1, "1"}, {2, "1"}, {3, "1"}});
    context.copyA = true;
    EXPECT_EQ(MarkChosenPrinted(db, context), MarkResult::Failed);
    EXPECT_EQ(marks(QStringLiteral("1095C")), QStringList({"7/1,1:0:", "7/2,1:0:", "7/3,1:0:"}));
}

} // namespace
