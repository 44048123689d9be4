#include <gtest/gtest.h>

#include "OfferGrid1095C.h"
#include "OpenDataFile.h"

namespace {

using Fault = CostLeave::Fault;

struct CostCase {
    const char* typed;
    const char* shown;     // what the box shows after leaving
    Fault fault;           // a refused text stays in the box
    // True for an accepted amount other than zero; an empty box, "0" and a refused text leave the
    // other side alone.
    bool emptiesOtherSide;
};

// The text is cut at a double point, so "12..5" becomes 12 and "..5" becomes nothing, which is no
// fault. "1.2.3" has single points, is not cut and fails as an amount. Size goes by the digits
// before the point and not by value, so "01234" is refused although it is worth 1234. Commas are
// removed even from a refused text, as "12,345" shows.
const CostCase kCostCases[] = {
    {"1234.5", "1,234.50", Fault::None, true},  {"9999.99", "9,999.99", Fault::None, true},
    {"123.456", "123.46", Fault::None, true},   {"1234.", "1,234.00", Fault::None, true},
    {".5", "0.50", Fault::None, true},          {"0", "0.00", Fault::None, false},
    {"", "", Fault::None, false},               {"12..5", "12.00", Fault::None, true},
    {"12..345", "12.00", Fault::None, true},    {"1,234.00", "1,234.00", Fault::None, true},
    {" 12 ", "12.00", Fault::None, true},
    // Refused: more than four digits before the point, judged by the text's shape.
    {"12345", "12345", Fault::TooLarge, false},     {"01234", "01234", Fault::TooLarge, false},
    {"12345.", "12345.", Fault::TooLarge, false},   {"12345.6", "12345.6", Fault::TooLarge, false},
    {"1234.5.", "1234.5.", Fault::TooLarge, false}, {"12,345", "12345", Fault::TooLarge, false},
    {"1234567", "1234567", Fault::TooLarge, false},
    // Refused: what is left after the cut is no amount.
    {"1.2.3", "1.2.3", Fault::NotAnAmount, false},  {".", ".", Fault::NotAnAmount, false},
    {"1.2", "1.20", Fault::None, true},             {"..5", "", Fault::None, false},
};

TEST(OfferGrid1095C, LeavingALine15BoxFormatsCutsOrRefusesTheAmount)
{
    for (const CostCase& c : kCostCases) {
        SCOPED_TRACE(c.typed);
        const CostLeave leave = CostLeft(QString::fromLatin1(c.typed));
        EXPECT_EQ(leave.text, QString::fromLatin1(c.shown));
        EXPECT_EQ(leave.fault, c.fault);
        EXPECT_EQ(leave.refused, c.fault != Fault::None);
        EXPECT_EQ(leave.emptiesOtherSide, c.emptiesOtherSide);
    }
}

TEST(OfferGrid1095C, TypingALine15AmountNeedsAFirstNameAndACodeThatTakesOne)
{
    const QString name = QStringLiteral("ANN");
    // A missing name gives Drop even beside a code that takes amounts. With a name, an empty or
    // unsuited code gives Notice instead.
    EXPECT_EQ(CostKeyTyped(QString(), QStringLiteral("1B"), u'5'), CostKey::Drop);
    EXPECT_EQ(CostKeyTyped(name, QString(), u'5'), CostKey::Notice);
    EXPECT_EQ(CostKeyTyped(name, QStringLiteral("1A"), QChar(8)), CostKey::Notice);   // Backspace too
    EXPECT_EQ(CostKeyTyped(name, QStringLiteral("1b"), u'5'), CostKey::Notice);       // whole text, case kept
    for (const char* code : {"1B", "1C", "1D", "1E"}) {
        EXPECT_EQ(CostKeyTyped(name, QString::fromLatin1(code), u'5'), CostKey::Pass);
        EXPECT_EQ(CostKeyTyped(name, QString::fromLatin1(code), u'.'), CostKey::Pass);
        EXPECT_EQ(CostKeyTyped(name, QString::fromLatin1(code), QChar(8)), CostKey::Pass);
        // A comma cannot be typed, although leaving the box puts one in, as in "1,234.00".
        for (const char16_t refused : {u'a', u'-', u',', u' '})
            EXPECT_EQ(CostKeyTyped(name, QString::fromLatin1(code), QChar(refused)), CostKey::Drop);
    }
}

TEST(OfferGrid1095C, LeavingALine14CodeKeepsTheAmountOnlyForCodesThatTakeOne)
{
    const QString amount = QStringLiteral("12.00");
    for (const char* code : {"1B", "1C", "1D", "1E"})
        EXPECT_EQ(CostAfterCodeLeft(QString::fromLatin1(code), amount), amount) << code;
    // The match is exact: lower-case "1e" and the unknown "XX" lose the amount like the codes that
    // take none.
    for (const char* code : {"", "1A", "1F", "1G", "1H", "1I", "1e", "XX"})
        EXPECT_EQ(CostAfterCodeLeft(QString::fromLatin1(code), amount), QString()) << code;
}

TEST(OfferGrid1095C, ALoadShowsAmountsFormattedAndRaisesTheLimitOfLongOnes)
{
    EXPECT_EQ(CostShown(QStringLiteral("1234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(CostShown(QStringLiteral("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(CostShown(QString()), QString());
    // A stored text that is no amount is shown as it is, not blanked.
    EXPECT_EQ(CostShown(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(CostShown(QStringLiteral("12")), QStringLiteral("12.00"));
    // The limit follows the formatted text: "1234.5" is shown as "1,234.50", eight characters, so
    // 7 rises to 8. "12.00" fits within 7, and the limit is not lowered to its length.
    EXPECT_EQ(CostLimitAfterShown(QStringLiteral("1234.5"), 7), 8);
    EXPECT_EQ(CostLimitAfterShown(QStringLiteral("12"), 7), 7);
}

TEST(OfferGrid1095C, ThePlanStartMonthIsTwoDigitsFromOneToTwelve)
{
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    };
    // A single digit is padded even when it is refused, so "0" is shown as "00". An empty box is
    // accepted and stays empty.
    const Case cases[] = {{"7", "07", false}, {"12", "12", false}, {"01", "01", false}, {"", "", false},
                          {"0", "00", true},  {"00", "00", true},  {"13", "13", true},  {"99", "99", true},
                          {"ab", "ab", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const MonthStartLeave leave = MonthStartLeft(QString::fromLatin1(c.typed));
        EXPECT_EQ(leave.text, QString::fromLatin1(c.shown));
        ASSERT_EQ(leave.refusal.has_value(), c.refused);
        // The refusal is present for refused months alone, so its message is read inside this
        // check.
        if (leave.refusal) {
            EXPECT_EQ(leave.refusal->text, QStringLiteral("Please enter a correct month."));
            EXPECT_EQ(leave.refusal->title, QStringLiteral("1095-C"));
            EXPECT_EQ(leave.refusal->icon, MsgIcon::Critical);
        }
    }
    EXPECT_TRUE(MonthStartKeyPasses(u'7'));
    EXPECT_TRUE(MonthStartKeyPasses(QChar(8)));
    EXPECT_FALSE(MonthStartKeyPasses(u'a'));
    EXPECT_FALSE(MonthStartKeyPasses(u'-'));
}

TEST(OfferGrid1095C, EditsCountWhileTheEmployeeIsShown)
{
    // Under rule A either text is enough if it is not empty, and a single blank counts.
    EXPECT_FALSE(ChangeCountsA1095C(QString(), QString()));
    EXPECT_TRUE(ChangeCountsA1095C(QStringLiteral("234-56-7890"), QString()));
    EXPECT_TRUE(ChangeCountsA1095C(QString(), QStringLiteral(" ")));
    // Rule B: the SSN alone.
    EXPECT_FALSE(ChangeCountsB1095C(QString()));
    EXPECT_TRUE(ChangeCountsB1095C(QStringLiteral("234-56-7890")));
}

} // namespace
