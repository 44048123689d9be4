/*
 * Checks how a payer's returns become the summary rows of [1096]. A rule found by form type names
 * the columns to add up; Total1096Returns reads and totals the returns per payer block,
 * Write1096Temp puts such totals into Temp1096, and BuildTemp1096 creates, updates or deletes the
 * kept paper row and reports which. The tests store returns through addMisc or addReturn, call
 * build(), and compare [1096] with totals worked out by hand. Temp1096 must be empty again after a
 * build, whether it succeeds or fails.
 */
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "NavigatorDataFile.h"
#include "SchemaRegistry.h"
#include "AmountMessages.h"
#include "Cents.h"
#include "DbError.h"
#include "StoredAmountTexts.h"
#include "mod1096.h"

TEST(Rule1096, EveryRuleNamesColumnsOfItsReturnTable)
{
    // Each key serves twice, as the name of a rule and as the name of the return table whose
    // columns that rule lists.
    const QStringList keys = {"W2G",     "1098",     "1098E",   "1098T", "1099A", "1099B",  "1099C",   "1099CAP",
                              "1099DIV", "1099G",    "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID",
                              "1099PATR", "1099Q",   "1099R",   "1099S", "3921",  "3922",   "5498",    "5498ESA",
                              "5498MSA"};
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const Rule1096* rule = Find1096Rule(key);
        ASSERT_NE(rule, nullptr);
        const SchemaTable* table = SchemaRegistry::instance().table(key);
        ASSERT_NE(table, nullptr);
        // Gathers the rule's own columns and the three that select returns, then looks each up in
        // the table definition. A misspelt column shows up here by name instead of as a failing
        // query for one form type.
        QStringList needed = rule->fedTaxColumns + rule->totalColumns;
        needed << rule->nameColumn << rule->cityColumn << QStringLiteral("FINISHED") << QStringLiteral("EFILE")
               << QStringLiteral("VOID");
        for (const QString& column : needed)
            EXPECT_NE(table->Def.Field(column), nullptr) << column.toStdString();
    }
    // Form types without a rule, and a null key, give a null pointer, so callers have to test the
    // result before using it.
    for (const QString& key : {QStringLiteral("1099H"), QStringLiteral("1096"), QStringLiteral("W2"), QString()})
        EXPECT_EQ(Find1096Rule(key), nullptr);
    // One more than the 24 keys listed above.
    EXPECT_EQ(Marks1096().size(), 25);
}

TEST(CentsText, WritesWholeCentsWithTwoDecimals)
{
    EXPECT_EQ(CentsText(0), QStringLiteral("0.00"));
    EXPECT_EQ(CentsText(5), QStringLiteral("0.05"));
    EXPECT_EQ(CentsText(-123456), QStringLiteral("-1234.56"));
    // This is 2^53 + 1, the first whole number a double cannot hold. Formatting by way of a double
    // would end in .92.
    EXPECT_EQ(CentsText(9007199254740993), QStringLiteral("90071992547409.93"));
}

class Build1096Test : public NavigatorDataFile {
protected:
    void SetUp() override
    {
        NavigatorDataFile::SetUp();
        addPayer(1, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
        addPayer(2, QStringLiteral("Other"), QStringLiteral("98-7654321"));
        // Starts every payer with a NULL e-mail, so that the tests can see a build replace it with
        // empty text.
        exec(QStringLiteral("UPDATE COMPANY SET EMAIL = NULL"));
    }

    // A 1099-MISC of payer 1 with rents and withholding.
    void addMisc(qint64 persId, const QString& rents, const QString& withheld, bool finished = true,
                 const QString& efile = QStringLiteral("N"), const QString& voidMark = QString(), qint64 payer = 1)
    {
        // The fixed royalty of 1.10 enters every total: rents of 1000.50 count as 1001.60. Tests
        // that want the rents alone clear ROYALTY afterwards. The number is padded to four digits,
        // so return 7 gets 111-11-0007.
        addReturn(QStringLiteral("1099MISC"), payer, persId, QStringLiteral("1"),
                  QStringLiteral("111-11-%1").arg(persId, 4, 10, QLatin1Char('0')), QStringLiteral("Doe"),
                  QStringLiteral("J"), {}, finished,
                  {{QStringLiteral("RENTS"), rents},
                   {QStringLiteral("ROYALTY"), QStringLiteral("1.10")},
                   {QStringLiteral("FEDTX_WH"), withheld},
                   {QStringLiteral("EFILE"), efile},
                   {QStringLiteral("VOID"), voidMark},
                   {QStringLiteral("P_NAME"), QStringLiteral("Acme on returns")},
                   {QStringLiteral("P_CSZ"), QStringLiteral("Springfield, IL 62701")}});
    }

    // The paper and e-file rows of [1096]: payer, filing, count, tax, total, final, own mark, name.
    QStringList kept(const QString& key = QStringLiteral("1099MISC"))
    {
        QStringList result;
        // The form type is also the name of its mark column, so it picks the rows as well as being
        // shown. Sorting by FILING puts the E row ahead of the P row.
        for (const QVariantList& row : rows(QStringLiteral("SELECT COMPFEDID, FILING, totCount, FEDTAX, TotalAmt, CHKFINAL, [")
                                            + key + QStringLiteral("], P_NAME, P_CSZ, P_EMAIL FROM [1096] WHERE [") + key
                                            + QStringLiteral("] = 'X' ORDER BY COMPFEDID, FILING"))) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            // NULL is spelled out so that a column never written can be told from one written as
            // empty text.
            result.append(cells.join(QLatin1Char('|')));
        }
        return result;
    }

    Build1096Result build(const QString& key = QStringLiteral("1099MISC"), std::optional<qint64> payer = 1)
    {
        // Cleared on each call, so the list holds the texts of the latest build alone.
        statusTexts.clear();
        return BuildTemp1096(db, payer, key, [this](const QString& text) { statusTexts.append(text); });
    }

    QStringList statusTexts;
};

TEST_F(Build1096Test, PaperRowCountsOnlyFinishedPaperReturnsThatAreNotVoid)
{
    addMisc(1, QStringLiteral("1000.50"), QStringLiteral("100"));
    addMisc(2, QStringLiteral("2,000"), QStringLiteral(""));          // its thousands comma skipped: 2000
    addMisc(3, QStringLiteral("5000"), QStringLiteral("500"), false);  // unfinished
    addMisc(4, QStringLiteral("5000"), QStringLiteral("500"), true, QStringLiteral("N"), QStringLiteral("X"));  // void
    addMisc(5, QStringLiteral("5000"), QStringLiteral("500"), true, QStringLiteral("Y"));  // e-filed
    // Left out twice over, being void and of payer 2.
    addMisc(6, QStringLiteral("5000"), QStringLiteral("500"), true, QStringLiteral("N"), QStringLiteral("X"), 2);
    addMisc(7, QStringLiteral("5000"), QStringLiteral("500"));
    // With EFILE NULL the return is neither paper nor e-file.
    exec(QStringLiteral("UPDATE [1099MISC] SET EFILE = NULL WHERE PERSID = 7"));   // counts nowhere
    addMisc(8, QStringLiteral("5000"), QStringLiteral("500"));
    // A NULL void mark keeps the return out just as an X does: the count expected below is 2, from
    // returns 1 and 2.
    exec(QStringLiteral("UPDATE [1099MISC] SET VOID = NULL WHERE PERSID = 8"));
    // An e-file row of the same payer and form type is never touched.
    insertRow(QStringLiteral("1096"), {{QStringLiteral("COMPFEDID"), 1}, {QStringLiteral("FILING"), QStringLiteral("E")},
                                       {QStringLiteral("1099MISC"), QStringLiteral("X")},
                                       {QStringLiteral("totCount"), 9}, {QStringLiteral("FEDTAX"), QStringLiteral("9.00")},
                                       {QStringLiteral("TotalAmt"), QStringLiteral("9.00")}});
    // The columns the insert did not name stay NULL, and must still be NULL after each build.
    const QString eRow = QStringLiteral("1|E|9|9.00|9.00|<null>|X|<null>|<null>|<null>");

    EXPECT_EQ(build(), Build1096Result::Created);
    // A build reports its text first and then an empty one, which clears the status again.
    EXPECT_EQ(statusTexts, (QStringList{QStringLiteral("Create 1096 info"), QString()}));
    // Returns 1 and 2 give 1000.50 + 1.10 + 2000 + 1.10 = 3002.70, and tax of 100 plus an empty
    // text gives 100.00. The e-mail is empty here, no longer NULL.
    EXPECT_EQ(kept(), (QStringList{eRow, QStringLiteral("1|P|2|100.00|3002.70||X|Acme on returns|Springfield, IL 62701|")}));
    // Marks of the other form types are written as empty text rather than left NULL.
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("FILING = 'P' AND [1099INT] = ''")), 1);
    EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);

    // The final mark survives a rebuild; totals and payer block follow the returns.
    exec(QStringLiteral("UPDATE [1096] SET CHKFINAL = 'X' WHERE FILING = 'P'"));
    exec(QStringLiteral("UPDATE COMPANY SET EMAIL = 'pay@acme.test' WHERE COMPANYID = 1"));
    addMisc(9, QStringLiteral("0.01"), QStringLiteral("0.02"));
    EXPECT_EQ(build(), Build1096Result::Updated);
    EXPECT_EQ(statusTexts, (QStringList{QStringLiteral("Update 1096 info"), QString()}));
    // Return 9 adds 0.01 + 1.10 to the total, 3002.70 to 3003.81, and 0.02 to the tax. CHKFINAL
    // keeps the X set by hand, while the e-mail now comes from COMPANY.
    EXPECT_EQ(kept(), (QStringList{eRow, QStringLiteral("1|P|3|100.02|3003.81|X|X|Acme on returns|Springfield, IL 62701|pay@acme.test")}));

    // Void every paper return: the paper row goes, without a status text.
    exec(QStringLiteral("UPDATE [1099MISC] SET VOID = 'X'"));
    EXPECT_EQ(build(), Build1096Result::Deleted);
    EXPECT_EQ(statusTexts, QStringList{QString()});
    EXPECT_EQ(kept(), QStringList{eRow});
    // With the paper row gone and still nothing to count, a second run finds nothing to delete.
    EXPECT_EQ(build(), Build1096Result::Unchanged);
}

// One read of a payer's returns totals the paper and the e-file returns at once, each
// exactly as the read of that filing method alone totals it, and all of them together as
// the 1096 screen's "All" read does: the same rows of payer blocks (their letter case
// folded, the first spelling kept), counts and sums, amounts read as a sheet shows them.
TEST_F(Build1096Test, OneReadOfBothFilingMethodsTotalsEachAsItsOwnReadDoes)
{
    // Each return differs from its neighbours in one or two respects: filing method, spelling of
    // the payer name, void or unfinished state, payer, or the way its amount is written.
    const struct {
        qint64 persId;
        const char* rents;
        const char* withheld;
        bool finished;
        const char* efile;   // null: Null
        const char* voidMark;
        const char* payerName;
        qint64 payer;
    } returns[] = {
        {1, "1000.50", "100", true, "N", "", "Acme on returns", 1},
        {2, " 2,000", "", true, "N", "", "ACME ON RETURNS", 1},      // the same block in capitals
        {3, "5000", "500", false, "N", "", "Acme on returns", 1},    // unfinished
        {4, "5000", "500", true, "N", "X", "Acme on returns", 1},    // void
        {5, "$1,000", "10", true, "Y", "", "acme on RETURNS", 1},
        {6, "16", "", true, "Y", "", "Acme on returns", 1},
        {7, "12", "0.005", true, nullptr, "", "Acme on returns", 1},   // neither filing method
        {8, "7", "0.5", true, "N", "", "Other name", 1},             // a second block
        {9, "9", "9", true, "Y", "", "Other name", 1},
        {10, "5000", "500", true, "N", "", "Acme on returns", 2},    // another payer
        {11, "$ -", "", true, "N", "", "Other name", 1},    // a zero as an Accounting format shows it
    };
    for (const auto& r : returns) {
        addMisc(r.persId, QString::fromUtf8(r.rents), QString::fromLatin1(r.withheld), r.finished,
                QString::fromLatin1(r.efile ? r.efile : "N"), QString::fromLatin1(r.voidMark), r.payer);
        // Set afterwards because addMisc writes a fixed payer name and takes no NULL for EFILE; an
        // empty QVariant is bound as NULL.
        exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME = ?, EFILE = ? WHERE PERSID = ?"),
             {QString::fromLatin1(r.payerName), r.efile ? QVariant(QString::fromLatin1(r.efile)) : QVariant(), r.persId});
    }
    // Puts totals into comparable text. Use it only where the sums fit, since the optional cents
    // are dereferenced directly.
    auto shown = [](const Totals1096& totals) {
        QStringList result;
        for (const Total1096Row& row : totals.rows)
            result.append(row.block.value(2).toString() + QLatin1Char('|') + QString::number(row.count) + QLatin1Char('|')
                          + CentsText(*row.fedTax.cents()) + QLatin1Char('|') + CentsText(*row.total.cents()));
        if (totals.tooLarge)
            result.append(QStringLiteral("too large"));
        return result;
    };
    const Rule1096& rule = *Find1096Rule(QStringLiteral("1099MISC"));
    const std::optional<Totals1096ByFiling> both = Total1096Returns(db, 1, rule, Returns1096::PaperAndEfile);
    ASSERT_TRUE(both);
    // Paper takes returns 1 and 2 for the first block and 8 and 11 for the second: 7 + 1.10 + 0 +
    // 1.10 = 9.20. E-file takes 5 and 6, then 9, and shows the spelling of return 5 because it
    // comes first there. The read of all returns adds number 7, which has no filing method:
    // 3002.70 + 1018.20 + 13.10 = 4034.00, and its tax of 110.005 rounds to 110.01.
    const struct {
        const char* filing;
        Returns1096 alone;
        QStringList rows;
    } cases[] = {
        {"P", Returns1096::Paper,
         {"Acme on returns|2|100.00|3002.70", "Other name|2|0.50|9.20"}},
        {"E", Returns1096::Efile, {"acme on RETURNS|2|10.00|1018.20", "Other name|1|9.00|10.10"}},
        {"", Returns1096::Every,
         {"Acme on returns|5|110.01|4034.00", "Other name|3|9.50|19.30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filing);
        const std::optional<Totals1096ByFiling> alone = Total1096Returns(db, 1, rule, c.alone);
        ASSERT_TRUE(alone);
        EXPECT_EQ(shown(alone->of(QString::fromLatin1(c.filing))), c.rows);
        // The combined read is compared for P and E only, as the totals over all returns come from
        // a read of their own.
        if (c.alone != Returns1096::Every) {
            EXPECT_EQ(shown(both->of(QString::fromLatin1(c.filing))), c.rows);
        }
    }

    // Each filing method's sums are held apart: one too large to hold fails that filing
    // method's row alone.
    exec(QStringLiteral("UPDATE [1099MISC] SET RENTS = '90000000000000000' WHERE PERSID IN (5, 6, 9)"));
    const std::optional<Totals1096ByFiling> large = Total1096Returns(db, 1, rule, Returns1096::PaperAndEfile);
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->efile.tooLarge);
    EXPECT_EQ(shown(large->paper), cases[0].rows);
    // Totals marked too large are refused before anything reaches Temp1096, as the empty table
    // after it shows.
    EXPECT_THROW(Write1096Temp(db, rule, large->efile, QStringLiteral("E")), DbError);
    EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    ASSERT_TRUE(Write1096Temp(db, rule, large->paper, QStringLiteral("P")));
    // Sorting by rowid gives the order of insertion, so this also checks that the blocks are
    // written in the order they were totalled.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, totCount, FEDTAX, TotalAmt, FILING, [1099MISC], [1099INT] FROM Temp1096 "
                                  "ORDER BY rowid")),
              (QList<QVariantList>{{"Acme on returns", 2, "100.00", "3002.70", "P", "X", ""},
                                   {"Other name", 2, "0.50", "9.20", "P", "X", ""}}));
}

// The 1096 totals the table of stored texts, one return each, as every other total
// does: exactly, rounded once to the cent.
TEST_F(Build1096Test, TotalsTheStoredTextsExactlyAndRoundsOnce)
{
    qint64 persId = 0;
    for (const QString& text : StoredAmountTextList()) {
        ++persId;
        // Goes past addMisc because its royalty would be added to each total. With the same text
        // in RENTS and FEDTX_WH, both sums must equal the one stored sum.
        addReturn(QStringLiteral("1099MISC"), 1, persId, QStringLiteral("1"),
                  QStringLiteral("111-11-%1").arg(persId, 4, 10, QLatin1Char('0')), QStringLiteral("Doe"),
                  QStringLiteral("J"), {}, true,
                  {{QStringLiteral("RENTS"), text}, {QStringLiteral("FEDTX_WH"), text},
                   {QStringLiteral("EFILE"), QStringLiteral("N")}, {QStringLiteral("VOID"), QString()},
                   {QStringLiteral("P_NAME"), QStringLiteral("Acme")}});
    }
    const std::optional<Totals1096ByFiling> totals =
        Total1096Returns(db, 1, *Find1096Rule(QStringLiteral("1099MISC")), Returns1096::Every);
    ASSERT_TRUE(totals);
    ASSERT_EQ(totals->every.rows.size(), 1);
    // Compared as text before any rounding to cents, so a sum that rounds its parts on the way
    // would show here.
    EXPECT_EQ(totals->every.rows.first().total.text(), QString::fromLatin1(kStoredAmountSum));
    EXPECT_EQ(totals->every.rows.first().fedTax.cents(), kStoredAmountSumCents);
    EXPECT_EQ(build(), Build1096Result::Created);
    // The count must equal the length of the list: each stored text belongs to one counted return,
    // whatever its amount.
    EXPECT_EQ(rows(QStringLiteral("SELECT totCount, FEDTAX, TotalAmt FROM [1096] WHERE [1099MISC] = 'X'")),
              (QList<QVariantList>{{qint64(StoredAmountTextList().size()), QString::fromLatin1(kStoredAmountSum),
                                    QString::fromLatin1(kStoredAmountSum)}}));
}

TEST_F(Build1096Test, EachFormTypeTakesItsOwnColumns)
{
    // For W2G the total comes from Box1, the tax from Box2 and the payer block from the E_
    // columns.
    addReturn(QStringLiteral("W2G"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("Win"),
              QStringLiteral("W"), {}, true,
              {{QStringLiteral("Box1"), QStringLiteral("1200")}, {QStringLiteral("Box2"), QStringLiteral("300.5")},
               {QStringLiteral("E_NAME"), QStringLiteral("Casino")}, {QStringLiteral("E_CSZ"), QStringLiteral("Reno")},
               {QStringLiteral("VOID"), QString()}, {QStringLiteral("EFILE"), QStringLiteral("N")}});
    // A 1099C takes its total from DEBTAMT and its payer block from the C_ columns. No tax is
    // stored, and the row expected below shows 0.00.
    addReturn(QStringLiteral("1099C"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("Debt"),
              QStringLiteral("D"), {}, true,
              {{QStringLiteral("DEBTAMT"), QStringLiteral("75")}, {QStringLiteral("C_NAME"), QStringLiteral("Lender")},
               {QStringLiteral("C_CSZ"), QStringLiteral("Austin")}, {QStringLiteral("VOID"), QString()},
               {QStringLiteral("EFILE"), QStringLiteral("N")}});
    // Stored without any amount; the summary must still be created, with one return and 0.00 in
    // both sums.
    addReturn(QStringLiteral("1098T"), 1, 1, QStringLiteral("1"), QStringLiteral("111-11-1111"), QStringLiteral("Stu"),
              QStringLiteral("S"), {}, true, {{QStringLiteral("P_NAME"), QStringLiteral("College")}, {QStringLiteral("P_CSZ"), QStringLiteral("Town")},
               {QStringLiteral("VOID"), QString()}, {QStringLiteral("EFILE"), QStringLiteral("N")}});

    EXPECT_EQ(build(QStringLiteral("W2G")), Build1096Result::Created);
    EXPECT_EQ(kept(QStringLiteral("W2G")), QStringList{QStringLiteral("1|P|1|300.50|1200.00||X|Casino|Reno|")});
    EXPECT_EQ(build(QStringLiteral("1099C")), Build1096Result::Created);
    EXPECT_EQ(kept(QStringLiteral("1099C")), QStringList{QStringLiteral("1|P|1|0.00|75.00||X|Lender|Austin|")});
    EXPECT_EQ(build(QStringLiteral("1098T")), Build1096Result::Created);
    EXPECT_EQ(kept(QStringLiteral("1098T")), QStringList{QStringLiteral("1|P|1|0.00|0.00||X|College|Town|")});
    // Three rows, one per form type, each with only its own mark.
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("FILING = 'P'")), 3);
    // The three builds share payer and filing method, so only the form mark keeps their rows
    // apart. A row with two marks would mean that one build had reused the row of another.
    EXPECT_EQ(count(QStringLiteral("1096"), QStringLiteral("[W2G] = 'X' AND [1099C] = 'X'")), 0);
}

TEST_F(Build1096Test, LargeTotalsStayExact)
{
    // Twice this amount is 90071992547409.94, more than 2^53 cents, a size at which a double can
    // no longer tell every cent from the next.
    addMisc(1, QStringLiteral("45035996273704.97"), QStringLiteral("0"));
    addMisc(2, QStringLiteral("45035996273704.97"), QStringLiteral("0"));
    // Without this, the royalties would add 2.20 to the total.
    exec(QStringLiteral("UPDATE [1099MISC] SET ROYALTY = ''"));
    EXPECT_EQ(build(), Build1096Result::Created);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalAmt FROM [1096]")).toString(), QStringLiteral("90071992547409.94"));
}

// The 1096 totals of amounts at a return's maximum, just above it and far above it (as
// an older file or an import may hold them), and of a text that is no amount (as a file
// written elsewhere may hold one): the right total, or Failed with its message and the
// kept row as it was; never a total wrapped round, nor one that counts the text as the
// number it begins with.
TEST_F(Build1096Test, TotalsTooLargeToHoldFailWithAMessage)
{
    // Three maximum amounts give 3 x 9999999999.99 = 29999999999.97. Eleven amounts of
    // 9000000000000000 make 9.9 x 10^18 cents, above the 64-bit limit of about 9.22 x 10^18,
    // though one alone fits. Counting "12abc" by its leading digits would give 1 + 12 = 13, and
    // "1e3" would give 1; both must fail instead.
    const struct {
        const char* what;
        QStringList rents;
        const char* total;   // null: the build fails
    } cases[] = {
        {"at the maximum", {"9999999999.99", "9999999999.99", "9999999999.99"}, "29999999999.97"},
        {"just above it", {"10000000000.00", "10000000000.00", "10000000000.00"}, "30000000000.00"},
        {"far above it, held", {"9000000000000000"}, "9000000000000000.00"},
        {"far above it, summed past 64 bits", QStringList(11, QStringLiteral("9000000000000000")), nullptr},
        {"too large to read", {"90000000000000000"}, nullptr},
        {"too large to read", {"10000000000000000000", "1"}, nullptr},
        {"no amount", {"1", "12abc"}, nullptr},
        {"no amount", {"1e3"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the returns are cleared between cases. The summary row stays, so the first case
        // creates it, later ones update it, and a failing case has an earlier row that it must
        // leave alone.
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        for (qsizetype i = 0; i < c.rents.size(); ++i)
            addMisc(i + 1, c.rents.at(i), QString());
        exec(QStringLiteral("UPDATE [1099MISC] SET ROYALTY = ''"));
        const QStringList before = kept();
        prompter.shown.clear();
        if (c.total) {
            // Either Created or Updated will do, depending on whether an earlier case has left a
            // row.
            EXPECT_NE(build(), Build1096Result::Failed);
            EXPECT_EQ(scalar(QStringLiteral("SELECT TotalAmt FROM [1096]")).toString(), QString::fromLatin1(c.total));
            EXPECT_TRUE(prompter.shown.isEmpty());
        } else {
            // A total that cannot be held is reported through the return value and one message. It
            // does not reach the caller as an exception, unlike the direct Write1096Temp call
            // tested above.
            EXPECT_EQ(build(), Build1096Result::Failed);
            EXPECT_EQ(kept(), before);
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.first().text, TotalTooLargeMessage().text);
        }
        // Holds after success and failure alike, so a failed build leaves no rows behind for the
        // next one.
        EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    }
}

TEST_F(Build1096Test, NoPayerOrNoRuleChangesNoSummary)
{
    addMisc(1, QStringLiteral("10"), QStringLiteral("1"));
    EXPECT_EQ(build(QStringLiteral("1099MISC"), std::nullopt), Build1096Result::NoPayer);
    // The set-up made both e-mails NULL, yet none is NULL now: that step covers all payers and
    // runs even when no payer is given.
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("EMAIL IS NULL")), 0);
    for (const QString& key : {QStringLiteral("1099H"), QStringLiteral("1096"), QStringLiteral("W2")})
        EXPECT_EQ(build(key), Build1096Result::NoRule);
    EXPECT_EQ(count(QStringLiteral("1096")), 0);
    EXPECT_EQ(count(QStringLiteral("Temp1096")), 0);
    // build() starts a fresh list per call, so this says that the last call, the one for W2, sent
    // no text, not even the empty one that a deletion sends.
    EXPECT_TRUE(statusTexts.isEmpty());
}
