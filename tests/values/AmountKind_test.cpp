#include "AmountKind.h"
#include "Cents.h"
#include "StoredAmountTexts.h"
#include "ValueWritings.h"

#include <gtest/gtest.h>

TEST(AmountKind, ReadsAndStoresAsTheChecksDo)
{
    const AmountKind amount;
    EXPECT_EQ(amount.stored("1234.5"), "1234.50");
    EXPECT_EQ(amount.stored("-0.005"), "-0.01");
    EXPECT_EQ(amount.stored("0"), "0.00");
    EXPECT_EQ(AmountKind(true).stored("0"), "");
    EXPECT_EQ(AmountKind(true).stored("0.00"), "0.00");
    EXPECT_EQ(amount.stored("+.07"), "0.07");
    EXPECT_EQ(amount.stored("-3"), "-3.00");
    EXPECT_EQ(amount.stored("-1000000"), "-1000000.00");
    EXPECT_EQ(amount.stored("1234567890123456.705"), "1234567890123456.71");
    EXPECT_EQ(amount.stored("1234567890123456"), "1234567890123456.00");
    EXPECT_EQ(amount.stored("12a"), "12a");
    EXPECT_EQ(amount.stored("."), ".");
    // Thousands separators before groups of three digits are read, others and an
    // exponent are not; a number of 10^16 or more stays as typed, for the checks to
    // refuse. The TIN test takes commas between any digits.
    EXPECT_EQ(amount.stored("1,234,567"), "1234567.00");
    EXPECT_EQ(amount.stored("1,234,5"), "1,234,5");
    EXPECT_TRUE(AmountKind::readsAsNumber(u"1,234,5"));
    EXPECT_FALSE(amount.reads(u"1,234,5"));
    EXPECT_EQ(amount.stored(",5"), ",5");
    EXPECT_EQ(amount.stored("2.5e-1"), "2.5e-1");
    EXPECT_EQ(amount.stored("10000000000000000"), "10000000000000000");
    EXPECT_EQ(AmountKind::fault(u"9999999999.99"), AmountKind::Fault::None);
    EXPECT_EQ(AmountKind::fault(u"10000000000"), AmountKind::Fault::TooLarge);
    EXPECT_EQ(AmountKind::fault(u"99999.995", 5), AmountKind::Fault::TooLarge);
    EXPECT_EQ(AmountKind::fault(u"1e10"), AmountKind::Fault::NotNumber);
    EXPECT_EQ(AmountKind::fault(u"1e400"), AmountKind::Fault::NotNumber);
    EXPECT_EQ(AmountKind::fault(u" "), AmountKind::Fault::None);
    EXPECT_EQ(AmountKind::fault(u"5$"), AmountKind::Fault::NotNumber);
    // Blanks of any width around an amount are no part of it; a control character (a tab,
    // a line end, a line separator) is no blank, and an amount that holds one at an end is
    // no number, as one holding it within is. A separator alone is no amount.
    EXPECT_EQ(amount.stored(" 12"), "12.00");
    EXPECT_EQ(amount.stored(QStringLiteral("\u00a012\u3000")), "12.00");
    for (const char16_t* held : {u"12\t", u"\t1,234.50 ", u"12\n", u"12\u2028", u"\u008512"}) {
        EXPECT_EQ(amount.stored(QString::fromUtf16(held)), QString::fromUtf16(held));
        EXPECT_FALSE(amount.reads(held));
        EXPECT_EQ(AmountKind::fault(held), AmountKind::Fault::NotNumber);
        EXPECT_FALSE(WholeNumberKind().reads(held));
    }
    for (const char16_t* separator : {u",", u" , ", u",,", u"-0-"})
        EXPECT_EQ(AmountKind::fault(separator), AmountKind::Fault::NotNumber);
    EXPECT_FALSE(AmountKind::readsAsNumber(u""));
    EXPECT_TRUE(AmountKind::readsAsNumber(u" 123456789 "));
    EXPECT_TRUE(AmountKind::readsAsPlainNumber(u" -12.5 "));
    EXPECT_FALSE(AmountKind::readsAsPlainNumber(u"1,234"));
}

// An amount as a sheet's format shows it is that amount: a currency sign before the
// digits, a minus sign before or after it, parentheses around a negative amount, grouping
// commas in their places, and a zero an Accounting format draws as a dash. A sign, a
// currency sign or a parenthesis anywhere else, or commas out of their places, make a text
// no amount, and the TIN test reads none of them as a number.
TEST(AmountKind, ReadsAnAmountAsASheetShowsIt)
{
    const AmountKind amount;
    const struct {
        const char16_t* shown;
        const char* stored;
    } amounts[] = {
        {u"$1,234.50", "1234.50"},  {u" $1,234.50 ", "1234.50"}, {u"$ 1,234.50", "1234.50"},
        {u"$1234.5", "1234.50"},    {u"-$1,234.50", "-1234.50"}, {u"$-1,234.50", "-1234.50"},
        {u"($1,234.50)", "-1234.50"}, {u"$(1,234.50)", "-1234.50"}, {u"(1,234.50)", "-1234.50"},
        {u"+$5", "5.00"},           {u"$1,234,567.89", "1234567.89"}, {u"(0.5)", "-0.50"},
        {u"-", "0.00"},             {u" $-   ", "0.00"},          {u"$ -", "0.00"},
        {u" \u2212 ", "0.00"},
    };
    for (const auto& a : amounts) {
        const QString shown = QString::fromUtf16(a.shown);
        EXPECT_EQ(amount.stored(shown), a.stored) << shown.toStdString();
        EXPECT_EQ(AmountKind::fault(shown), AmountKind::Fault::None) << shown.toStdString();
        EXPECT_FALSE(AmountKind::readsAsNumber(shown)) << shown.toStdString();
    }
    for (const char16_t* text : {u"$", u"$$5", u"5$", u"(5", u"5)", u"()", u"(-5)", u"-(5)", u"($-5)", u"-$-5",
                                 u"- $5", u"--", u"-$", u"$--", u"(-)", u"-0-", u"$1,23,4", u"1,23,4", u"(1,2345)",
                                 u"\u20AC5", u"$5 $"}) {
        const QString shown = QString::fromUtf16(text);
        EXPECT_EQ(amount.stored(shown), shown) << shown.toStdString();
        EXPECT_EQ(AmountKind::fault(shown), AmountKind::Fault::NotNumber) << shown.toStdString();
    }
    EXPECT_EQ(AmountKind::fault(u"$10,000,000,000.00"), AmountKind::Fault::TooLarge);
    EXPECT_EQ(WholeNumberKind().stored("1,500"), "1500");
}

// What a user types or an import gives, read as an amount, is what every total reads of
// its stored form, however the user's tools wrote it; a text the totals read as no amount
// the kind reads as none either, so that no route stores it (a screen refuses it, an
// import names its record).
TEST(AmountKind, ReadsTheStoredTextsAsTheTotalsReadThemAndStoresNoneTheyCannotRead)
{
    const AmountKind amount;
    for (const StoredAmountText& c : kStoredAmountTexts) {
        const QString text = QString::fromLatin1(c.text);
        std::vector<ValueWriting> writings = ValueWritings();
        writings.push_back({"as stored", [](const QString& v) { return v; }});
        for (const ValueWriting& writing : writings) {
            SCOPED_TRACE(std::string(c.text) + " " + writing.name);
            const QString written = writing.of(text);
            if (!c.value) {
                EXPECT_FALSE(amount.reads(written));
                EXPECT_FALSE(AmountKind::cents(written));
                continue;
            }
            ASSERT_TRUE(amount.reads(written));
            if (!text.trimmed().isEmpty()) {
                EXPECT_EQ(AmountKind::cents(written), c.cents);
            }
            const QString stored = amount.stored(written);
            EXPECT_EQ(StoredAmountCents(stored), c.cents) << stored.toStdString();
        }
    }
    EXPECT_EQ(amount.stored(QStringLiteral("(5.00)")), QStringLiteral("-5.00"));
    EXPECT_EQ(amount.stored(QStringLiteral("$5")), QStringLiteral("5.00"));
}

// The stored form laid out as bytes is the stored form as a text, for every value the
// bytes take; a value they do not take is left to the text.
TEST(AmountKind, LaidOutAsBytesAsTheTextGivesIt)
{
    for (const bool zeroIsEmpty : {false, true}) {
        const AmountKind amount(zeroIsEmpty);
        for (const char* raw : {"1234.5", " 1,000 ", "0", "-0.005", "", "12a", "1,234,5", "99999999999999999", "+.07",
                                "$1,234.50 ", "($5)", "$(", "(5"}) {
            char bytes[48];
            const int length = amount.storedBytes(QLatin1StringView(raw), bytes);
            if (length < 0) {
                EXPECT_EQ(amount.stored(QString::fromLatin1(raw)), QString::fromLatin1(raw)) << raw;
                continue;
            }
            EXPECT_EQ(QString::fromLatin1(bytes, length), amount.stored(QString::fromLatin1(raw))) << raw;
        }
    }
}

// The one amount length rule: more than ten characters before the first point, or a
// point in the wrong place of an amount that long, is too long.
TEST(AmountKind, OneLengthRuleForEveryForm)
{
    EXPECT_FALSE(AmountKind::tooLong("9999999999.99"));
    EXPECT_TRUE(AmountKind::tooLong("10000000000.00"));
    EXPECT_TRUE(AmountKind::tooLong("99999999999"));
    EXPECT_TRUE(AmountKind::tooLong("999999999.9.9"));
    EXPECT_FALSE(AmountKind::tooLong("9999.99", 4));
    EXPECT_TRUE(AmountKind::tooLong("99999.99", 4));
}

// A count of shares is a whole number: a number rounded, "0" none, any other text no
// number on every route.
TEST(WholeNumberKind, ReadsANumberAndStoresItRounded)
{
    const WholeNumberKind shares;
    EXPECT_EQ(shares.stored("12.6"), "13");
    EXPECT_EQ(shares.stored("-12.5"), "-13");
    EXPECT_EQ(shares.stored("1,500"), "1500");
    EXPECT_EQ(shares.stored("0"), "");
    EXPECT_EQ(shares.stored("0.4"), "0");
    EXPECT_TRUE(shares.reads(u"12.6"));
    EXPECT_TRUE(shares.reads(u""));
    EXPECT_FALSE(shares.reads(u"ABC"));
    EXPECT_EQ(shares.judge("ABC", 8), ValueFit::NotOfKind);
}
