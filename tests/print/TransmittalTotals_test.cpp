/*
 * These tests check the figures shown beside a 1096 or W-3 before printing: form count, amount,
 * federal tax and the number of returns already printed. Stored rows are inserted, Show1096Totals
 * or ShowW3Totals is called for a payer and a filing method, and the returned texts are compared.
 * The outcome has several levels: no result at all, a result without a matching row, and a result
 * whose totals were read but whose printed count was not. For the W-3 the counts also decide
 * whether printing is allowed.
 */
#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "TransmittalTotals.h"
#include "modW3.h"

namespace {

// The helpers fill the columns the totals read and leave the payer's own record to the W-3 tests,
// which add it themselves.
class TransmittalTotalsTest : public PayerDataFile {
protected:
    void add1096(qint64 payer, const QString& form, const QString& filing, int count, const QString& amount,
                 const QString& tax)
    {
        insertRow(QStringLiteral("1096"), {{"COMPFEDID", payer}, {form, "X"}, {"FILING", filing}, {"TOTCOUNT", count},
                                           {"TOTALAMT", amount}, {"FEDTAX", tax}});
    }
    // Printed is stored as -1 for yes and 0 for no. The extra values are written last, so they
    // override a default of the same name.
    void addReturn(const QString& table, qint64 payer, int printed, const QString& efile, const QString& voidMark = {},
                   const QVariantMap& more = {})
    {
        QVariantMap values{{"COMPFEDID", payer}, {"PERSID", ++m_persId}, {"ID_CLIENT", "1"}, {"PRINTED", printed},
                           {"EFILE", efile},     {"VOID", voidMark}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        insertRow(table, values);
    }
    // It is raised before each use, so every return gets its own person number, starting at 1 in
    // each test because the framework builds a new fixture object.
    qint64 m_persId = 0;
};

TEST(CurrencyTextTest, AmountsShowAsUsCurrency)
{
    // A number gets two decimals, thousands separators and, if negative, parentheses in place of
    // the sign. Empty text stays empty and does not become $0.00, and text that is not a number
    // passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.5", "$1,234.50"}, {"0", "$0.00"}, {"", ""}, {"-12", "($12.00)"}, {"1234567.891", "$1,234,567.89"},
        {"n/a", "n/a"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CurrencyText(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST_F(TransmittalTotalsTest, The1096ShowsTheRowOfTheFilingMethodAndItsPrintedReturns)
{
    add1096(7, "1099MISC", "P", 3, "1500.5", "10");
    add1096(7, "1099MISC", "E", 2, "200", "");
    add1096(7, "1099INT", "P", 9, "999", "9");
    add1096(8, "1099MISC", "P", 5, "5", "5");
    // Of these five returns one counts as printed on paper: the others are void, not yet printed,
    // filed electronically or another payer's.
    addReturn("1099MISC", 7, -1, "N");
    addReturn("1099MISC", 7, -1, "N", "X");   // void
    addReturn("1099MISC", 7, 0, "N");
    addReturn("1099MISC", 7, -1, "Y");
    addReturn("1099MISC", 8, -1, "N");

    const auto paper = Show1096Totals(db, "1099MISC", 7, "P", true);
    ASSERT_TRUE(paper);
    EXPECT_TRUE(paper->found);
    EXPECT_EQ(paper->caption, QStringLiteral("1096 Information"));
    EXPECT_EQ(paper->count, QStringLiteral("3"));
    EXPECT_EQ(paper->amount, QStringLiteral("$1,500.50"));
    EXPECT_EQ(paper->fedTax, QStringLiteral("$10.00"));
    EXPECT_EQ(paper->printed, QStringLiteral("1"));
    EXPECT_TRUE(paper->methodFirst);

    // An empty stored tax stays an empty box. The last argument comes back unchanged as
    // methodFirst.
    const auto efile = Show1096Totals(db, "1099MISC", 7, "E", false);
    ASSERT_TRUE(efile);
    EXPECT_EQ(efile->count, QStringLiteral("2"));
    EXPECT_EQ(efile->fedTax, QString());
    EXPECT_EQ(efile->printed, QStringLiteral("1"));
    EXPECT_FALSE(efile->methodFirst);

    // The method "A" adds up both rows, 1500.5 + 200 = $1,700.50, and counts the printed returns
    // of both methods, 1 + 1 = 2. The void one is still left out.
    const auto all = Show1096Totals(db, "1099MISC", 7, "A", true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->count, QStringLiteral("5"));
    EXPECT_EQ(all->amount, QStringLiteral("$1,700.50"));
    EXPECT_EQ(all->printed, QStringLiteral("2"));
    // A second payer's sums replace the first's.
    EXPECT_EQ(Show1096Totals(db, "1099MISC", 8, "A", true)->count, QStringLiteral("5"));
    // Without a form type there is no result at all, which differs from a result whose found flag
    // is false.
    EXPECT_EQ(Show1096Totals(db, QString(), 7, "P", true), std::nullopt);
}

// The 1096 of all filing methods adds its rows' totals exactly and rounds the sum once,
// as every other total does.
TEST_F(TransmittalTotalsTest, The1096OfAllMethodsAddsItsRowsExactly)
{
    // The third decimals tell the two ways of rounding apart. Added exactly, 1.005 + 0.125 is
    // 1.13; rounded half up first, 1.01 + 0.13 would give 1.14. The tax works the same way, 10.25
    // against 10.26.
    add1096(7, "1099MISC", "P", 1, "1.005", "0.125");
    add1096(7, "1099MISC", "E", 1, "0.125", "10.125");
    const auto all = Show1096Totals(db, "1099MISC", 7, "A", true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->amount, QStringLiteral("$1.13"));
    EXPECT_EQ(all->fedTax, QStringLiteral("$10.25"));
}

TEST_F(TransmittalTotalsTest, A1096WithoutARowSaysSoAndAllMethodsShowEmptySums)
{
    // There is a printed return but no stored 1096. The single method reports a missing row with a
    // message and still gives the printed count, whereas "A" counts as found and shows empty sums.
    addReturn("1099R", 7, -1, "N");
    const auto paper = Show1096Totals(db, "1099R", 7, "P", true);
    ASSERT_TRUE(paper);
    EXPECT_FALSE(paper->found);
    EXPECT_EQ(paper->message, QStringLiteral("No tax information for this payer!\r\n"
                                             "Please select a proper tax form in order to display 1096 tax."));
    EXPECT_EQ(paper->count, QString());
    EXPECT_EQ(paper->printed, QStringLiteral("1"));

    const auto all = Show1096Totals(db, "1099R", 7, "A", true);
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->found);
    EXPECT_EQ(all->count, QString());
    EXPECT_EQ(all->amount, QString());
}

TEST_F(TransmittalTotalsTest, TheW3PrintsOnlyWhenEveryCountedW2IsPrinted)
{
    addPayer(7, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"TOT_FORMS", 2}, {"WAGES", "5000"},
                                     {"FEDTX_WH", "500"}});
    const QVariantMap finished{{"YEAR", "X"}, {"WAGES", "2500"}, {"FEDTX_WH", "250"}, {"E_NAME", "Acme"}};
    // Two paper returns, one of them printed, against a stored form count of 2: the W-3 has to
    // wait. The third return is an e-file one and does not enter the paper count.
    addReturn("W2", 7, -1, "N", {}, finished);
    addReturn("W2", 7, 0, "N", {}, finished);
    addReturn("W2", 7, -1, "Y", {}, finished);

    auto paper = ShowW3Totals(db, 7, "P");
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->caption, QStringLiteral("W3 Information"));
    EXPECT_EQ(paper->count, QStringLiteral("2"));
    EXPECT_EQ(paper->amount, QStringLiteral("$5,000.00"));
    EXPECT_EQ(paper->printed, QStringLiteral("1"));
    EXPECT_FALSE(paper->w3PrintAllowed());
    exec(QStringLiteral("UPDATE W2 SET PRINTED = -1"));
    paper = ShowW3Totals(db, 7, "P");
    EXPECT_TRUE(paper->w3PrintAllowed());

    // No e-file W-3 is stored, so printing is refused even though the e-file W-2 is printed.
    const auto efile = ShowW3Totals(db, 7, "E");
    ASSERT_TRUE(efile);
    EXPECT_FALSE(efile->found);
    EXPECT_EQ(efile->message, QStringLiteral("No tax information for this payer!"));
    EXPECT_FALSE(efile->w3PrintAllowed());

    // Here the W-2s themselves are added up, 3 x 2500 = $7,500.00, so the result does not depend
    // on the missing e-file row.
    const auto all = ShowW3Totals(db, 7, "A");
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->found);
    EXPECT_EQ(all->count, QStringLiteral("3"));
    EXPECT_EQ(all->amount, QStringLiteral("$7,500.00"));
    EXPECT_EQ(all->printed, QStringLiteral("3"));
    EXPECT_TRUE(all->w3PrintAllowed());
}

// Over all filing methods the W-3 totals are the sums of the W-2s: no tax withheld is a
// total of $0.00, not an empty box, and the progress display is emptied once they are
// rebuilt. The payer's stored W-3 rows keep a zero total as the empty text.
TEST_F(TransmittalTotalsTest, TheW3OfAllMethodsShowsAZeroSumAsNoughtDollars)
{
    addPayer(7, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    const QVariantMap finished{{"YEAR", "X"}, {"WAGES", "2500"}, {"FEDTX_WH", ""}, {"E_NAME", "Acme"}};
    // One tax is empty and the other "0", so the zero sum covers both ways of storing nothing
    // withheld. The second return is unprinted and still counts in the totals.
    addReturn("W2", 7, -1, "N", {}, finished);
    addReturn("W2", 7, 0, "Y", {}, {{"YEAR", "X"}, {"WAGES", "500"}, {"FEDTX_WH", "0"}, {"E_NAME", "Acme"}});

    // The list starts with a progress text, so the single empty entry expected after it proves
    // that the display was cleared once.
    QStringList status{QStringLiteral("Create W3 info")};
    const auto all = ShowW3Totals(db, 7, "A", [&status](const QString& text) { status.append(text); });
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->found);
    EXPECT_EQ(all->count, QStringLiteral("2"));
    EXPECT_EQ(all->amount, QStringLiteral("$3,000.00"));
    EXPECT_EQ(all->fedTax, QStringLiteral("$0.00"));
    EXPECT_EQ(status, (QStringList{QStringLiteral("Create W3 info"), QString()}));

    // The paper and e-file totals are the stored W-3's as they stand, and their rebuild
    // leaves a zero total empty.
    ASSERT_TRUE(BuildTempW3(db, 7, W3Filing::All));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FEDTX_WH FROM TempW3")).toString(), QString());
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"TOT_FORMS", 1}, {"WAGES", "2500.00"},
                                     {"FEDTX_WH", ""}});
    // The list is emptied so that it shows whether the paper totals, which rebuild nothing, send
    // any status text.
    status.clear();
    const auto paper = ShowW3Totals(db, 7, "P", [&status](const QString& text) { status.append(text); });
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->fedTax, QString());
    EXPECT_TRUE(status.isEmpty());
}

// A printed count that cannot be read takes nothing from the totals that were read: they
// are shown, and the count box keeps what it showed. A W-3 whose count is unknown does not
// print.
TEST_F(TransmittalTotalsTest, ACountThatCannotBeReadLeavesTheTotalsThatWereRead)
{
    add1096(7, "1099MISC", "P", 3, "1500.5", "10");
    insertRow(QStringLiteral("W3"), {{"COMPFEDID", 7}, {"FILING", "P"}, {"WAGES", "5000"},
                                     {"FEDTX_WH", "500"}});
    // Renaming the tables makes the queries for the printed counts fail, while the 1096 and W-3
    // tables stay readable.
    exec(QStringLiteral("ALTER TABLE [1099MISC] RENAME TO Stored1099MISC"));
    exec(QStringLiteral("ALTER TABLE W2 RENAME TO StoredW2"));

    // With a single paper row stored, "P" and "A" must show the same figures, so one set of
    // expectations serves both ways of reading.
    for (const char* method : {"P", "A"}) {
        const auto misc = Show1096Totals(db, "1099MISC", 7, QLatin1String(method), true);
        ASSERT_TRUE(misc) << method;
        EXPECT_TRUE(misc->totalsRead) << method;
        EXPECT_FALSE(misc->printedRead) << method;
        EXPECT_TRUE(misc->found) << method;
        EXPECT_EQ(misc->count, QStringLiteral("3")) << method;
        EXPECT_EQ(misc->amount, QStringLiteral("$1,500.50")) << method;
        EXPECT_EQ(misc->fedTax, QStringLiteral("$10.00")) << method;
    }

    // Only the paper method is tried here, since the W-3 of all methods is added up from the W-2
    // table that has just been renamed.
    const auto w3 = ShowW3Totals(db, 7, "P");
    ASSERT_TRUE(w3);
    EXPECT_TRUE(w3->totalsRead);
    EXPECT_FALSE(w3->printedRead);
    EXPECT_EQ(w3->amount, QStringLiteral("$5,000.00"));
    EXPECT_EQ(w3->fedTax, QStringLiteral("$500.00"));
    EXPECT_FALSE(w3->w3PrintAllowed());
}

} // namespace
