#include <gtest/gtest.h>

#include <limits>

#include "ReturnChecks.h"
#include "StoredAmountTexts.h"
#include "AmountBox.h"
#include "FakePrompter.h"
#include "AmountMessages.h"

namespace {

struct LeaveCase {
    const char* typed;
    bool refused;
    const char* shown;
    AmountLeave::Fault fault = AmountLeave::Fault::None;
};

constexpr AmountLeave::Fault kTooLarge = AmountLeave::Fault::TooLarge;
constexpr AmountLeave::Fault kNotAnAmount = AmountLeave::Fault::NotAnAmount;

TEST(AmountBox, LeavingFormatsOrRefusesByLength)
{
    const LeaveCase cases[] = {
        {"1234", false, "1,234.00"},
        {"0", false, "0.00"},
        {".5", false, "0.50"},
        {"5..3", false, "5.00"},
        {"", false, ""},
        {"  12  ", false, "12.00"},
        {"0.125", false, "0.13"},                   // half a cent rounds up
        {"1234567890", false, "1,234,567,890.00"},  // ten digits
        {"9999999999.99", false, "9,999,999,999.99"},
        {"12345678901", true, "12345678901", kTooLarge},       // eleven digits, no point
        {"12345678901.5", true, "12345678901.5", kTooLarge},   // 13 characters, point in position 12
        {"123456789012.", true, "123456789012.", kTooLarge},   // 13 characters, point in position 13
        {"12345678901.", true, "12345678901.", kTooLarge},     // eleven digits before the point: above the maximum
        {"1234567890.12", false, "1,234,567,890.12"}, // ten digits before the point and two after
        {"1234567890.", false, "1,234,567,890.00"},
        {"1.2.3", true, "1.2.3", kNotAnAmount},                   // no amount: refused
        {"-5", true, "-5", kNotAnAmount},                         // no sign in a box of amounts that are never negative
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const AmountLeave leave = LeaveAmountBox(QString::fromLatin1(c.typed));
        EXPECT_EQ(leave.refused, c.refused);
        EXPECT_EQ(leave.text, QString::fromLatin1(c.shown));
        EXPECT_EQ(leave.fault, c.fault);
    }
    EXPECT_EQ(LeaveAmountBox(QStringLiteral("9999999999.99")).text.size(), kAmountShownLength);
}

TEST(AmountBox, EnteringShowsTheBareAmountAndStoringDropsSeparators)
{
    EXPECT_EQ(AmountEntryText(QStringLiteral("1,234.00")), QStringLiteral("1234.00"));
    EXPECT_EQ(StoredAmount(QStringLiteral("1,234,567.50")), QStringLiteral("1234567.50"));
    EXPECT_EQ(StoredAmount(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(StoredAmount(QString()), QString());
}

TEST(AmountBox, TypingLetsThroughDigitsPointBackspaceAndTabOnly)
{
    for (QChar c : QStringLiteral("0123456789.\b\t"))
        EXPECT_TRUE(AmountKeyAllowed(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("a-, \r\x16"))
        EXPECT_FALSE(AmountKeyAllowed(c)) << int(c.unicode());
    EXPECT_TRUE(AmountKeyAllowed(u'-', true));
}

TEST(AmountBox, CentsHoldAmountsBeyondADoublesPrecision)
{
    EXPECT_EQ(AmountCents(QStringLiteral("9,999,999,999,999,999.99")), 999999999999999999LL);
    EXPECT_EQ(GroupedCentsText(999999999999999999LL), QStringLiteral("9,999,999,999,999,999.99"));
    EXPECT_EQ(AmountCents(QStringLiteral("-1.005")), -101);
    EXPECT_EQ(GroupedCentsText(-101), QStringLiteral("-1.01"));
    EXPECT_FALSE(AmountCents(QStringLiteral("12a")));
    EXPECT_FALSE(AmountCents(QStringLiteral(".")));
}

// The screens' readers of an amount read each stored text as the totals read it: a box
// shows an amount as its cents laid out, and a text that is no amount as it stands, which
// it refuses to save; the rules between boxes read an amount's cents, and a text that is
// no amount as nothing.
TEST(AmountBox, TheScreensReadTheStoredTextsAsTheTotalsDo)
{
    for (const StoredAmountText& c : kStoredAmountTexts) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        if (!c.value) {
            EXPECT_FALSE(AmountCents(text));
            EXPECT_EQ(FormatAmount(text), text);
            EXPECT_EQ(LeadingAmountCents(text), 0);
            EXPECT_EQ(SavedAmountFault(text), AmountLeave::Fault::NotAnAmount);
            continue;
        }
        EXPECT_EQ(LeadingAmountCents(text), c.cents);
        if (text.trimmed().isEmpty()) {
            EXPECT_FALSE(AmountCents(text));
            EXPECT_EQ(FormatAmount(text), QString());
            continue;
        }
        EXPECT_EQ(AmountCents(text), c.cents);
        EXPECT_EQ(FormatAmount(text), GroupedCentsText(c.cents));
        // Shown so, the box saves what the totals read.
        EXPECT_EQ(StoredAmountCents(StoredAmount(FormatAmount(text))), c.cents);
    }
    // Too large to read: past every limit a rule compares with.
    EXPECT_EQ(LeadingAmountCents(QStringLiteral("100000000000000000000")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(LeadingAmountCents(QStringLiteral(" -100000000000000000000")), std::numeric_limits<qint64>::min());
}

TEST(AmountBox, FinishedAndEnteredTestsDifferOnZeroAndBlanks)
{
    EXPECT_FALSE(AmountCountsForFinished(QString()));
    EXPECT_FALSE(AmountCountsForFinished(QStringLiteral("0")));
    EXPECT_TRUE(AmountCountsForFinished(QStringLiteral("0.00")));
    EXPECT_FALSE(AmountEntered(QStringLiteral("   ")));
    EXPECT_TRUE(AmountEntered(QStringLiteral("0")));
}

TEST(AmountBox, TheRefusalMessageNamesTheMaximum)
{
    FakePrompter prompter;
    MsgMaxAmount(prompter);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().text, QStringLiteral("The maximum amount allowed in this field is 9,999,999,999.99."));
}

} // namespace
