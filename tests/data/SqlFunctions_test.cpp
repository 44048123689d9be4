#include <cmath>

#include "DataFileFixture.h"
#include "Cents.h"
#include "SqlFunctions.h"
#include "StoredAmountTexts.h"

namespace {

using SqlFunctionsTest = DataFileTest;

TEST(VbVal, ReadsNumbersAsVBDoes)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"$12", 0},
        {"12abc", 12},
        {"  \t 42", 42},
        {"1 2 3", 123},
        {"12 34.5 6", 1234.56},
        {"\n-1.5", -1.5},
        {"- 3", -3},
        {"+7", 7},
        {"--3", 0},
        {"-", 0},
        {".5", 0.5},
        {"-.5", -0.5},
        {".", 0},
        {"1.2.3", 1.2},
        {"1,234", 1},
        {"1e3", 1000},
        {"1D2", 100},
        {"2E-2", 0.02},
        {"1 e 2", 100},
        {"1E", 1},
        {"1E+", 1},
        {"3.5x1", 3.5},
        {"&H1F", 31},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&HG", 0},
        {"&", 0},
        {"12\r34", 12},
        {"1e-400", 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = VbVal(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    EXPECT_FALSE(VbVal(u"1e400").has_value());
    EXPECT_FALSE(VbVal(u"&H100000000").has_value());
}

// WithoutControlCharacters(X): a text without the characters no name or address may hold,
// anything else as it is: a number keeps its type, NULL stays NULL, a text without such
// a character comes back unchanged.
TEST_F(SqlFunctionsTest, WithoutControlCharactersLeavesOutOnlyThem)
{
    const QString held = QString::fromUtf16(u"\tA\x7f" "B\x85" "C\u2028" "D\u2029\r\n\x01" "\u00e9\U0001F600");
    EXPECT_EQ(scalar(QStringLiteral("SELECT WithoutControlCharacters(?)"), {held}).toString(),
              QString::fromUtf16(u"ABCD\u00e9\U0001F600"));
    EXPECT_EQ(rows(QStringLiteral("SELECT WithoutControlCharacters(12), typeof(WithoutControlCharacters(1.5)), "
                                  "WithoutControlCharacters(NULL) IS NULL, WithoutControlCharacters(' Lee ')")),
              (QList<QVariantList>{{12, "real", 1, " Lee "}}));

    // Bytes in a text column are read as the text they spell (a NUL, a tab, an e acute
    // and a DEL here), cleaned or not, and come back as text.
    EXPECT_EQ(rows(QStringLiteral("SELECT WithoutControlCharacters(X'4F0048092DC3A97F'), "
                                  "typeof(WithoutControlCharacters(X'4F48')), WithoutControlCharacters(X'4C6565'), "
                                  "WithoutControlCharacters(X'')")),
              (QList<QVariantList>{{QString::fromUtf16(u"OH-\u00e9"), "text", "Lee", ""}}));
}

// The aggregates of amounts over the table of stored texts: the exact sum, rounded once
// to the cent, whichever way the amounts come (one row each, or several in one row).
TEST_F(SqlFunctionsTest, AmountSumAndSumCentsAddTheStoredTextsExactly)
{
    exec(QStringLiteral("CREATE TABLE Amounts (Amt, Other)"));
    for (const QString& text : StoredAmountTextList())
        exec(QStringLiteral("INSERT INTO Amounts VALUES (?, NULL)"), {text});
    exec(QStringLiteral("INSERT INTO Amounts VALUES (NULL, NULL)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SumCents(Amt) FROM Amounts")).toLongLong(), kStoredAmountSumCents);
    const std::optional<ExactAmountSum> sum =
        ExactAmountSum::fromBytes(scalar(QStringLiteral("SELECT AmountSum(Amt) FROM Amounts")).toByteArray());
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->text(), QString::fromLatin1(kStoredAmountSum));
    // Two columns of one row and each row's own column add alike.
    exec(QStringLiteral("UPDATE Amounts SET Other = Amt, Amt = NULL WHERE rowid % 2 = 0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SumCents(Amt, Other) FROM Amounts")).toLongLong(), kStoredAmountSumCents);
    // Numbers the engine holds count as their text; Null counts nothing, and over no
    // amount at all the sum is Null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SumCents(x) FROM (SELECT 12 AS x UNION ALL SELECT 0.125 "
                                    "UNION ALL SELECT 0.125 UNION ALL SELECT NULL)"))
                  .toLongLong(),
              1225);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SumCents(Other) FROM Amounts WHERE Other IS NULL")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT AmountSum(Amt) FROM Amounts WHERE 0")).isNull());
    // A text that is no amount, or one too large to read, fails the statement rather than
    // counting as nothing or as the number it begins with.
    const QStringList unread = NoAmountTextList() << QStringLiteral("10000000000000000");
    for (const QString& text : unread) {
        EXPECT_NE(db.Exec(QStringLiteral("UPDATE Amounts SET Amt = (SELECT SumCents(?))"), {text}), 0) << text.toStdString();
        EXPECT_EQ(db.LastErrorDescription(), QStringLiteral("Overflow"));
    }
    // So does a sum whose cents do not fit 64 bits.
    EXPECT_NE(db.Exec(QStringLiteral("UPDATE Amounts SET Amt = (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                     "SELECT i + 1 FROM n WHERE i < 11) SELECT SumCents('9000000000000000') FROM n)")),
              0);
    EXPECT_EQ(db.LastErrorDescription(), QStringLiteral("Overflow"));
}

}
