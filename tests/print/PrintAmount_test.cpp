#include <gtest/gtest.h>

#include "PrintAmount.h"
#include "StoredAmountTexts.h"

namespace {

TEST(PrintAmountTest, PrintedFormOfAmountTexts)
{
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"0", "-0-"},          {"-0-", "-0-"},        {"", ""},
        {"0.00", "0.00"},      {"1234.5", "1234.50"}, {"-12", "-12.00"},
        {"1,234,567.891", "1234567.89"}, {"2.005", "2.01"}, {".5", "0.50"},
        {"99999999999.99", "99999999999.99"}, {"abc", "abc"}, {"12abc", "12abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedAmount(QString::fromLatin1(c.stored)), QString::fromLatin1(c.printed)) << c.stored;
    // the W-3 totals leave a zero empty
    EXPECT_EQ(PrintedAmount(QStringLiteral("0"), QString()), QString());
    EXPECT_EQ(PrintedAmount(QStringLiteral("7"), QString()), QStringLiteral("7.00"));
}

// A return prints each stored text that is an amount as the totals count it: the cents
// the sum of its returns is made of; a text that is no amount prints as it stands, as the
// screens show it ("1e3" is never 1000.00).
TEST(PrintAmountTest, AReturnPrintsTheStoredTextsAsTheTotalsCountThem)
{
    for (const StoredAmountText& c : kStoredAmountTexts) {
        const QString text = QString::fromLatin1(c.text);
        const bool asItStands = !c.value || text.isEmpty();
        EXPECT_EQ(PrintedAmount(text), asItStands ? text : CentsText(c.cents)) << c.text;
    }
}

// A count (the number of shares) prints as a whole number, rounded half away from zero.
TEST(PrintAmountTest, PrintedFormOfWholeCounts)
{
    const struct {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"0", "-0-"}, {"-0-", "-0-"}, {"", ""},       {"100", "100"},  {"0.00", "0"},   {"15.00", "15"},
        {"2.5", "3"}, {"2.49", "2"},  {"-2.5", "-3"}, {"-0.4", "0"},   {"1,234", "1234"}, {"abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedWholeAmount(QString::fromLatin1(c.stored)), QString::fromLatin1(c.printed)) << c.stored;
}

TEST(PrintAmountTest, AStoredCountPrintsAsHeldAndASumOfCountsWithoutEmptyDecimals)
{
    for (const char* held : {"1.5", "0.00", "00", "", "-0-", "250"})
        EXPECT_EQ(PrintedStoredCount(QString::fromLatin1(held)), QString::fromLatin1(held)) << held;
    EXPECT_EQ(PrintedStoredCount(QStringLiteral("0")), QStringLiteral("-0-"));
    EXPECT_EQ(CountSumText(35000), QStringLiteral("350"));
    EXPECT_EQ(CountSumText(350), QStringLiteral("3.50"));
    EXPECT_EQ(CountSumText(-150), QStringLiteral("-1.50"));
}

} // namespace
