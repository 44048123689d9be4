#include <gtest/gtest.h>

#include "Cents.h"
#include "StoredAmountTexts.h"

namespace {

// Each stored text counts with the number at its start, commas skipped, exactly.
TEST(StoredAmount, ReadsEachStoredTextExactlyAndItsCentsRoundedOnce)
{
    for (const StoredAmountText& c : kStoredAmountTexts) {
        SCOPED_TRACE(c.text);
        const std::optional<ExactAmountSum> value = ExactAmountSum::read(QString::fromLatin1(c.text));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QString::fromLatin1(c.value));
        EXPECT_EQ(StoredAmountCents(QString::fromLatin1(c.text)), c.cents);
        // The engine's bytes read the same as the text.
        const std::optional<ExactAmountSum> fromBytes = ExactAmountSum::read(QLatin1StringView(c.text));
        ASSERT_TRUE(fromBytes);
        EXPECT_EQ(fromBytes->text(), QString::fromLatin1(c.value));
    }
}

TEST(StoredAmount, SumsTheTableExactlyAndRoundsOnlyTheSum)
{
    ExactAmountSum sum;
    for (const QString& text : StoredAmountTextList())
        ASSERT_TRUE(sum.add(text)) << text.toStdString();
    EXPECT_EQ(sum.text(), QString::fromLatin1(kStoredAmountSum));
    EXPECT_EQ(sum.cents(), kStoredAmountSumCents);

    const struct {
        QStringList texts;
        const char* exact;
        qint64 cents;
        qint64 whole;
    } sums[] = {
        {{"0.125", "0.125"}, "0.25", 25, 0},
        {{"10.125", "10.125", "10.125"}, "30.375", 3038, 30},
        {{"1.005", "1.005"}, "2.01", 201, 2},
        {{"-0.005", "-0.005", "-0.005"}, "-0.015", -2, 0},
        {{"100", "1400"}, "1500", 150000, 1500},
        {{"2.5", "0"}, "2.5", 250, 3},
        {{"-2.5"}, "-2.5", -250, -3},
    };
    for (const auto& c : sums) {
        SCOPED_TRACE(c.exact);
        ExactAmountSum each;
        for (const QString& text : c.texts)
            ASSERT_TRUE(each.add(text));
        EXPECT_EQ(each.text(), QString::fromLatin1(c.exact));
        EXPECT_EQ(each.cents(), c.cents);
        EXPECT_EQ(each.whole(), c.whole);
        const std::optional<ExactAmountSum> carried = ExactAmountSum::fromBytes(each.bytes());
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->text(), QString::fromLatin1(c.exact));
    }
}

// What Val reads beyond the plain forms, and where a text is too large to read.
TEST(StoredAmount, ReadsTheLeadingNumberAsValDoesAndRefusesWhatIsTooLarge)
{
    const struct {
        const char* text;
        const char* value;   // nullptr: too large to read
    } cases[] = {
        {"+7.", "7"},
        {" 1 234.5", "1234.5"},   // blanks are skipped wherever they stand
        {"- 3", "-3"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"abc", "0"},
        {"-", "0"},
        {"$5", "0"},
        {"-1.5D2", "-150"},
        {"&H10", "16"},
        {"&hFFFF", "-1"},
        {"&O17", "15"},
        {"1e", "1"},
        {"12e-2", "0.12"},
        {"0.0000000000000005", "0.000000000000001"},   // its fifteenth decimal, half away from zero
        {"0.0000000000000004", "0"},
        {"1e-999", "0"},
        {"007.50", "7.5"},
        {"-3.999", "-3.999"},
        {"9999999999999999.99", "9999999999999999.99"},
        {"10000000000000000", nullptr},
        {"9E16", nullptr},
        {"1e999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ExactAmountSum> value = ExactAmountSum::read(QString::fromLatin1(c.text));
        if (!c.value) {
            EXPECT_FALSE(value);
            EXPECT_FALSE(StoredAmountCents(QString::fromLatin1(c.text)));
            ExactAmountSum sum;
            EXPECT_FALSE(sum.add(QString::fromLatin1(c.text)));
            EXPECT_TRUE(sum.isZero());
            continue;
        }
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QString::fromLatin1(c.value));
    }
    EXPECT_EQ(StoredAmountCents(QStringLiteral("9999999999999999.99")), Q_INT64_C(999999999999999999));
}

} // namespace
