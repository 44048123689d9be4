/*
 * Checks that amounts kept as text are read exactly and rounded only at the end. A text goes
 * through ExactAmountSum::read, or through add on a running sum, and its exact decimal text is
 * compared apart from its rounded cents, so a digit lost before rounding shows up.
 * StoredAmountCents goes from text to cents in one call and is checked against the same rows. In
 * the tables of single texts a null value marks one that must be refused.
 */
#include <gtest/gtest.h>

#include "Cents.h"
#include "StoredAmountTexts.h"

namespace {

// Each stored text counts as the amount it is, exactly; one that is no amount is read by
// no reader, from a text as from the engine's bytes.
TEST(StoredAmount, ReadsEachStoredTextExactlyAndItsCentsRoundedOnce)
{
    for (const StoredAmountText& c : kStoredAmountTexts) {
        SCOPED_TRACE(c.text);
        const std::optional<ExactAmountSum> value = ExactAmountSum::read(QString::fromLatin1(c.text));
        const std::optional<ExactAmountSum> fromBytes = ExactAmountSum::read(QLatin1StringView(c.text));
        // A refused row ends here, since the checks below dereference both optionals.
        if (!c.value) {
            EXPECT_FALSE(value);
            EXPECT_FALSE(fromBytes);
            EXPECT_FALSE(StoredAmountCents(QString::fromLatin1(c.text)));
            continue;
        }
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QString::fromLatin1(c.value));
        EXPECT_EQ(StoredAmountCents(QString::fromLatin1(c.text)), c.cents);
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
    // Rounding before adding would give other results: 10.125 three times is 30.375, or 3038
    // cents, while three amounts rounded to 1013 cents make 3039. Halves go away from zero on both
    // sides, so -0.015 is -2 cents and -2.5 is -3 whole.
    for (const auto& c : sums) {
        SCOPED_TRACE(c.exact);
        ExactAmountSum each;
        for (const QString& text : c.texts)
            ASSERT_TRUE(each.add(text));
        EXPECT_EQ(each.text(), QString::fromLatin1(c.exact));
        EXPECT_EQ(each.cents(), c.cents);
        EXPECT_EQ(each.whole(), c.whole);
        // The byte form has to carry the unrounded sum: 30.375 must come back with its third
        // decimal, which a value in cents would lose.
        const std::optional<ExactAmountSum> carried = ExactAmountSum::fromBytes(each.bytes());
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->text(), QString::fromLatin1(c.exact));
    }
}

// What the reader reads beyond the plain forms, and what it refuses: anything that is no
// amount as the amount kind reads one, and a number too large to read.
TEST(StoredAmount, ReadsAnAmountAsTheAmountKindDoesAndRefusesAnyOtherText)
{
    const struct {
        const char* text;
        const char* value;   // nullptr: refused
    } cases[] = {
        {"+7.", "7"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"007.50", "7.5"},
        {"-3.999", "-3.999"},
        {"1,234,567.5", "1234567.5"},
        {"($1,234.50)", "-1234.5"},
        {"-$5", "-5"},
        {"$ -", "0"},
        {"-", "0"},
        {"   ", "0"},
        {" -0- ", "0"},   // the W-3C's zero mark
        {"0.0000000000000005", "0.000000000000001"},   // its fifteenth decimal, half away from zero
        {"0.0000000000000004", "0"},
        {"9999999999999999.99", "9999999999999999.99"},
        {" 1 234.5", nullptr},
        {"- 3", nullptr},
        {"abc", nullptr},
        {"7 apples", nullptr},
        {"-1.5D2", nullptr},
        {"&H10", nullptr},
        {"1e", nullptr},
        {"12e-2", nullptr},
        {"1,2,3", nullptr},
        {"12\t", nullptr},
        {"\t12", nullptr},
        {"--0-", nullptr},
        {"10000000000000000", nullptr},   // too large to read
        {"9E16", nullptr},
        {"1e999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<ExactAmountSum> value = ExactAmountSum::read(text);
        if (!c.value) {
            EXPECT_FALSE(value);
            EXPECT_FALSE(StoredAmountCents(text));
            // Starting from 2.5 shows that a refused add leaves the sum alone, neither cleared nor
            // partly changed.
            ExactAmountSum sum;
            ASSERT_TRUE(sum.add(QStringLiteral("2.5")));
            EXPECT_FALSE(sum.add(text));
            EXPECT_EQ(sum.text(), QStringLiteral("2.5"));
            continue;
        }
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QString::fromLatin1(c.value));
    }
    // A double cannot hold these eighteen digits and would round to 10000000000000000, so this
    // needs exact arithmetic; the cents still fit a qint64.
    EXPECT_EQ(StoredAmountCents(QStringLiteral("9999999999999999.99")), Q_INT64_C(999999999999999999));
}

} // namespace
