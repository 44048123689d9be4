/*
 * Checks the fills that list the states and years of a payer's stored W-2, W-2C and W-3C rows, and
 * the filing method that a state choice leaves. The fixture's helpers insert the rows, and the
 * tests compare each returned list item by item, so order, the blank first item and repeats all
 * count.
 */
#include <gtest/gtest.h>

#include "OpenDataFile.h"
#include "YearStateFills.h"

namespace {

class YearStateFillsTest : public OpenDataFile {
protected:
    void addW2(qint64 payer, const QVariant& line1, const QVariant& line2)
    {
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", payer}, {"PERSID", ++m_persId}, {"ID_CLIENT", "1"},
                                         {"STATE_LN1", line1}, {"STATE_LN2", line2}});
    }
    void addW2C(qint64 payer, const QString& year, const QString& state1 = {}, const QString& state2 = {})
    {
        insertRow(QStringLiteral("W2C"), {{"COMPFEDID", payer}, {"PERSID", ++m_persId}, {"ID_CLIENT", "1"},
                                          {"YR_CORR", year}, {"STATE1", state1}, {"STATE2", state2}});
    }

    // Counted up before each insert, so the rows of one test get PERSID 1, 2, 3 and so on,
    // whatever their payer.
    qint64 m_persId = 0;
};

TEST_F(YearStateFillsTest, TheW2StatesListLineOneThenTheNewOnesOfLineTwo)
{
    struct Case {
        QList<std::pair<QVariant, QVariant>> lines;
        QStringList expected;
    };
    // Line one's states come first even where line two's sort lower: OR then AZ. A repeat is
    // dropped whatever its case, so "ny" followed by "NY" leaves "ny". Null and empty states add
    // nothing.
    const Case cases[] = {
        {{{"CA", "NY"}, {"NY", "OR"}}, {"", "CA", "NY", "OR"}},
        {{{"OR", ""}, {"", "AZ"}}, {"", "OR", "AZ"}},
        {{{"ny", ""}, {"", "NY"}}, {"", "ny"}},
        {{{QVariant(), QVariant()}, {"", ""}}, {""}},
        {{}, {""}},
    };
    qint64 payer = 10;
    for (const Case& c : cases) {
        // Each case takes a payer of its own, 11 to 15, because the rows of earlier cases stay in
        // the table.
        ++payer;
        for (const auto& line : c.lines)
            addW2(payer, line.first, line.second);
        addW2(99, QStringLiteral("TX"), QStringLiteral("WA"));   // another payer's
        EXPECT_EQ(FillW2States(db, payer), c.expected) << payer;
    }
    // No payer gives no list at all, unlike a payer without rows, who gets the blank item.
    EXPECT_EQ(FillW2States(db, std::nullopt), std::nullopt);
}

TEST_F(YearStateFillsTest, TheCorrectedYearsAndTheirStates)
{
    addW2C(7, QStringLiteral("2014"), QStringLiteral("NY"), QStringLiteral("CA"));
    addW2C(7, QStringLiteral("2013"), QStringLiteral("OR"));
    addW2C(7, QStringLiteral("2014"), QStringLiteral("AZ"), QStringLiteral("ny"));
    addW2C(8, QStringLiteral("2012"));
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", "2014"}});
    insertRow(QStringLiteral("W3C"), {{"COMPFEDID", 7}, {"YR_CORR", "2014"}});

    EXPECT_EQ(FillW2CYears(db, 7), QStringList({"", "2013", "2014"}));
    EXPECT_EQ(FillW3CYears(db, 7), QStringList({"", "2014", "2014"}));
    // The STATE1 values come first, AZ before NY though stored after it; then STATE2 adds CA,
    // while its "ny" repeats NY.
    EXPECT_EQ(FillW2CStates(db, 7, QStringLiteral("2014")), QStringList({"", "AZ", "NY", "CA"}));
    // The whole text is sought as a year. Read as part of the statement, its OR would let other
    // rows' states in.
    EXPECT_EQ(FillW2CStates(db, 7, QStringLiteral("2013' OR '1'='1")), QStringList({""}));
    EXPECT_EQ(FillW2CYears(db, std::nullopt), QStringList());
    EXPECT_EQ(FillW3CYears(db, 9), QStringList({""}));
}

TEST(FilingMethodAfterStateChoiceTest, AStateTurnsEveryMethodButPaperIntoAll)
{
    EXPECT_EQ(FilingMethodAfterStateChoice(QStringLiteral("NY"), QStringLiteral("E")), QStringLiteral("A"));
    EXPECT_EQ(FilingMethodAfterStateChoice(QStringLiteral("NY"), QStringLiteral("P")), QStringLiteral("P"));
    EXPECT_EQ(FilingMethodAfterStateChoice(QString(), QStringLiteral("E")), QStringLiteral("E"));
}

} // namespace
