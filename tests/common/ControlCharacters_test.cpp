/*
 * Checks the rule that decides which code points count as control characters, together with the
 * text helpers that go with it. The first test samples both sides of the rule's borders, the
 * second runs one mixed text through search, removal and naming, and the third compares the search
 * with the rule over every UTF-16 unit.
 */
#include "ControlCharacters.h"

#include <gtest/gtest.h>

TEST(ControlCharacters, TheRuleTakesC0DelC1AndTheSeparatorsAndNothingPrintable)
{
    for (const char32_t code : {0x00u, 0x01u, 0x09u, 0x0au, 0x0du, 0x1bu, 0x1fu, 0x7fu, 0x80u, 0x85u, 0x9bu,
                                0x9fu, 0x2028u, 0x2029u})
        EXPECT_TRUE(IsControlCharacter(code)) << ControlCharacterName(code).toStdString();
    for (const char32_t code : {0x20u, 0x41u, 0x7eu, 0xa0u, 0xe9u, 0x2027u, 0x202au, 0xfffdu, 0x1f600u})
        EXPECT_FALSE(IsControlCharacter(code)) << ControlCharacterName(code).toStdString();
}

TEST(ControlCharacters, FindsDropsAndNamesThemWithoutTouchingTheRest)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString text = QString() + QStringLiteral("A\tB") + QChar(0x7f) + QStringLiteral("C\r\n") + QChar(0x2028) + emoji;
    EXPECT_TRUE(HoldsControlCharacter(text));
    // Index 1 is the tab right after "A"; a text with no such character, the null one below
    // included, gives -1.
    EXPECT_EQ(FirstControlCharacter(text), 1);
    EXPECT_EQ(WithoutControlCharacters(text), QStringLiteral("ABC") + emoji);
    // With true as the second argument tab, CR and LF stay, while 0x7f and 0x2028 still go.
    EXPECT_EQ(WithoutControlCharacters(text, true), QStringLiteral("A\tBC\r\n") + emoji);
    EXPECT_FALSE(HoldsControlCharacter(QString(QStringLiteral("O\"NEIL-SMITH, JR. #4 ") + emoji)));
    EXPECT_EQ(FirstControlCharacter(QString()), -1);
    EXPECT_EQ(ControlCharacterName(0x9), QStringLiteral("U+0009"));
    EXPECT_EQ(ControlCharacterName(0x2028), QStringLiteral("U+2028"));
}

// The search of a text finds a unit exactly where the rule takes it, for every UTF-16
// unit, behind printable text.
TEST(ControlCharacters, TheSearchFindsEveryUnitTheRuleTakesAndNoOther)
{
    // The counter is 32 bits wide because a 16-bit one would wrap from 0xffff to 0 and the loop
    // would never end.
    for (char32_t unit = 0; unit <= 0xffff; ++unit) {
        const QString text = QStringLiteral("ab") + QChar(char16_t(unit));
        ASSERT_EQ(FirstControlCharacter(text), IsControlCharacter(unit) ? 2 : -1) << ControlCharacterName(unit).toStdString();
    }
}
