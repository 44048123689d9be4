#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    QString input;
    QString expected;
};

} // namespace

TEST(TextHelpers, QuoteForSqlAndUnquoteFromSqlSwapApostrophesAndDoubleQuotes)
{
    EXPECT_EQ(QuoteForSql("O'Neil's"), "O\"Neil\"s");
    EXPECT_EQ(UnquoteFromSql(QuoteForSql("O'Neil's")), "O'Neil's");
    // A double quote typed by the user is stored as it is and shown as an apostrophe.
    EXPECT_EQ(QuoteForSql("5\" pipe"), "5\" pipe");
    EXPECT_EQ(UnquoteFromSql("5\" pipe"), "5' pipe");
    EXPECT_EQ(QuoteForSql(""), "");
    EXPECT_EQ(UnquoteFromSql(""), "");
    // Stored text never holds an apostrophe, so it cannot end an SQL literal early.
    EXPECT_FALSE(QuoteForSql("'; DROP TABLE PERSON; --'").contains('\''));
}

TEST(TextHelpers, ReplacersAndStrippers)
{
    EXPECT_EQ(RemoveCommas("1,234,567.89"), "1234567.89");
    EXPECT_EQ(StripDashes("12-3456789"), "123456789");
    EXPECT_EQ(SlashToDash("12/31/2015"), "12-31-2015");
    EXPECT_EQ(StripSpecialChars("A&B, Inc. #2"), "A&B, Inc. 2");
    EXPECT_EQ(StripPunctuation("A&B, Inc. #2"), "AB Inc 2");
    // The full stop is in the set too; only the dash is kept.
    EXPECT_EQ(StripPunctuationKeepDash("Smith-Jones, Jr."), "Smith-Jones Jr");
    EXPECT_EQ(StripPunctuation(""), "");
}

TEST(TextHelpers, StripperSetsAreExact)
{
    const QString special = QStringLiteral("$<>?|*:~`!@%^({[)}]+=;#_");
    const QString extra = QStringLiteral("'-,&\\/.");
    const QString kept = QStringLiteral("aZ 09\t\"");
    ASSERT_EQ(special.size(), 24);

    EXPECT_EQ(StripSpecialChars(special + extra + kept), extra + kept);
    EXPECT_EQ(StripPunctuation(special + extra + kept), kept);
    EXPECT_EQ(StripPunctuationKeepDash(special + extra + kept), "-" + kept);
}

TEST(TextHelpers, DigitFiltersKeepOnlyAsciiDigits)
{
    EXPECT_EQ(KeepDigits("(555) 123-4567"), "5551234567");
    EXPECT_EQ(KeepDigits("-12.5"), "125");
    EXPECT_EQ(KeepDigitsAndDot("$1,234.50"), "1234.50");
    // Digits of other scripts are not "0" to "9".
    EXPECT_EQ(KeepDigits(QString::fromUtf8("1\u0663\uff142")), "12");
}

TEST(TextHelpers, IncrementCharWrapsWithinItsRange)
{
    struct Case {
        QString input;
        QString expected;
        bool wrapped;
    };
    const Case cases[] = {
        {"0", "1", false}, {"8", "9", false}, {"9", "0", true},
        {"a", "b", false}, {"y", "z", false}, {"z", "a", true},
        {"A", "B", false}, {"Y", "Z", false}, {"Z", "A", true},
        {"-", "", false},  {"", "", false},   {"@", "", false},
        {"[", "", false},  {"{", "", false},
    };
    for (const Case& c : cases) {
        bool wrapped = !c.wrapped; // the routine must set the flag itself
        EXPECT_EQ(IncrementChar(c.input, wrapped), c.expected) << c.input.toStdString();
        EXPECT_EQ(wrapped, c.wrapped) << c.input.toStdString();
    }
}

TEST(TextHelpers, IncrementNumStringCountsUpWithCarry)
{
    const TextCase cases[] = {
        {"", "1"},    {"1", "2"},   {"9", "10"},  {"199", "200"}, {"A9", "B0"},
        {"z", "1a"},  {"Zz", "1Aa"}, {"12-", "12"}, {"A-9", "A0"},  {"-1", "-2"},
        {"0099", "0100"}, {"R00123", "R00124"}, {"999", "1000"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(IncrementNumString(c.input), c.expected) << c.input.toStdString();
}

TEST(TextHelpers, GetTokenWalksThroughItsKeptText)
{
    EXPECT_EQ(GetToken("a, b,c", ","), "a");
    EXPECT_EQ(GetToken("", ""), "b");
    EXPECT_EQ(GetToken("", ""), "c");
    EXPECT_EQ(GetToken("", ""), "");
    EXPECT_EQ(GetToken("", ""), "");

    // Blanks before the delimiter stay; the last piece loses its trailing blanks.
    EXPECT_EQ(GetToken("x ,y  ", ","), "x ");
    EXPECT_EQ(GetToken("", ""), "y");

    // A trailing delimiter gives no extra piece.
    EXPECT_EQ(GetToken("a,", ""), "a");
    EXPECT_EQ(GetToken("", ""), "");

    // Delimiters of several characters, case-sensitive; the kept delimiter persists.
    EXPECT_EQ(GetToken("one AND two and three", " AND "), "one");
    EXPECT_EQ(GetToken("", ""), "two and three");
    EXPECT_EQ(GetToken("p AND q", ""), "p");
}

TEST(TextHelpers, GetTokenNewTextRestartsAndEmptyTextContinues)
{
    EXPECT_EQ(GetToken("1;2;3", ";"), "1");
    // A new text discards the rest of the earlier parse.
    EXPECT_EQ(GetToken("x;y", ""), "x");
    EXPECT_EQ(GetToken("", ""), "y");
    EXPECT_EQ(GetToken("", ""), "");

    // A parse stopped early is continued by the next caller with empty text.
    EXPECT_EQ(GetToken("k1;k2;k3", ";"), "k1");
    EXPECT_EQ(GetToken("", ";"), "k2");
    EXPECT_EQ(GetToken("", ""), "k3");
}

TEST(TextHelpers, PopLeftTakesCharactersFromTheFront)
{
    struct Case {
        QString text;
        qsizetype count;
        QString piece;
        QString rest;
    };
    const Case cases[] = {
        {"12345", 2, "12", "345"},  {"12345", 4, "1234", "5"}, {"12345", 5, "12345", ""},
        {"12345", 9, "12345", ""},  {"12345", 0, "", "12345"}, {"12345", -3, "", "12345"},
        {"", 1, "", ""},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_EQ(PopLeft(text, c.count), c.piece) << c.text.toStdString() << ' ' << c.count;
        EXPECT_EQ(text, c.rest) << c.text.toStdString() << ' ' << c.count;
    }
}

TEST(TextHelpers, SkipBlanksAndCommaDropsOneCommaAndSetsTheFlag)
{
    bool comma = false;
    EXPECT_EQ(SkipBlanksAndComma("\t  , X", comma), " X");
    EXPECT_TRUE(comma);

    // Only one comma goes; the flag is never cleared here.
    EXPECT_EQ(SkipBlanksAndComma(",,Y", comma), ",Y");
    EXPECT_TRUE(comma);
    EXPECT_EQ(SkipBlanksAndComma("X, Y", comma), "X, Y");
    EXPECT_TRUE(comma);

    comma = false;
    EXPECT_EQ(SkipBlanksAndComma(" \t X, Y", comma), "X, Y");
    EXPECT_FALSE(comma);
    EXPECT_EQ(SkipBlanksAndComma("  ", comma), "");
    EXPECT_FALSE(comma);
}

TEST(TextHelpers, ValueLengthIsZeroForTheSqlEmptyForms)
{
    struct Case {
        QString text;
        qsizetype length;
    };
    const Case cases[] = {
        {"NULL", 0}, {"''", 0}, {"##", 0}, {"null", 4}, {" NULL", 4},
        {"  ab  ", 2}, {"", 0}, {"   ", 0}, {"'x'", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueLength(c.text), c.length) << c.text.toStdString();
}
