#include "MarkKind.h"
#include "PhoneKind.h"
#include "StateCodeKind.h"
#include "TextKind.h"
#include "ZipKind.h"

#include <gtest/gtest.h>

// Free text in capitals takes each letter's own capital, one for one: "ß", which has no
// single capital, stays, so a text at its column's width still fits once upper-cased.
TEST(TextKind, CapitalsAreOneForOneAndNeverOutgrowTheColumn)
{
    const TextKind upper(TextKind::Rules{TextKind::Form::AsTyped, true, false, false});
    EXPECT_EQ(upper.stored(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));
    EXPECT_EQ(upper.stored(QString::fromUtf8("montréal")), QString::fromUtf8("MONTRÉAL"));
    EXPECT_EQ(upper.judge(QString::fromUtf8("ßßßßßßß"), 7), ValueFit::Fits);
    EXPECT_EQ(TextKind::upper("a'b"), "A'B");
}

// The two stored forms of text, and the line that keeps one trailing blank.
TEST(TextKind, StoresAsTypedOrQuotedAndALineWithOneTrailingBlank)
{
    EXPECT_EQ(TextKind().stored(" D'Arcy "), " D'Arcy ");
    EXPECT_EQ(TextKind(TextKind::Rules{TextKind::Form::Quoted, false, true, false}).stored(" D'Arcy "), "D\"Arcy");
    const TextKind line(TextKind::Rules{TextKind::Form::Quoted, false, false, true});
    EXPECT_EQ(line.stored("ACME CORP"), "ACME CORP ");
    EXPECT_EQ(line.stored("ACME CORP   "), "ACME CORP ");
    EXPECT_EQ(line.stored(""), " ");
    EXPECT_EQ(line.judge(QString(40, u'A'), 40), ValueFit::TooWide);
    EXPECT_EQ(line.judge(QString(40, u'A'), 41), ValueFit::Fits);
}

TEST(MarkKind, ReadsAMarkWholeAsASpreadsheetWritesIt)
{
    const MarkKind onlyT;
    const MarkKind anyText(true);
    const struct {
        const char* raw;
        const char* onlyT;   // nullptr: no mark value
        const char* anyText;
    } cases[] = {{"T", "X", "X"},     {"t", "X", "X"}, {"TRUE", "X", "X"}, {" true ", "X", "X"}, {"F", "", "X"},
                 {"FALSE", "", ""}, {"", "", ""},    {"X", nullptr, "X"}, {"Y", nullptr, "X"},
                 // A control character is no blank: a mark that holds one is no mark value,
                 // though any text ticks where any text does.
                 {"T\t", nullptr, "X"}, {"\tTRUE", nullptr, "X"}, {"F\r\n", nullptr, "X"}, {"\t", nullptr, "X"}};
    for (const auto& c : cases) {
        EXPECT_EQ(onlyT.reads(QString::fromLatin1(c.raw)), c.onlyT != nullptr) << c.raw;
        if (c.onlyT) {
            EXPECT_EQ(onlyT.stored(QString::fromLatin1(c.raw)), c.onlyT) << c.raw;
        }
        EXPECT_EQ(anyText.stored(QString::fromLatin1(c.raw)), c.anyText) << c.raw;
    }
    // "X", the stored form of a ticked mark, stays ticked where it is stored again.
    EXPECT_EQ(onlyT.stored("X"), "X");
}

TEST(ZipKind, ReadsAZipAndGivesBackTheLeadingZero)
{
    const ZipKind zip;
    for (const char* code : {"80202", "8020", "80202-1234", "80202 1234", "802021234", " 80202 "})
        EXPECT_TRUE(zip.reads(QString::fromLatin1(code))) << code;
    for (const char* other : {"802", "K1A 0B1", "8020-1234", "80202--1234", "ABCDE"})
        EXPECT_FALSE(zip.reads(QString::fromLatin1(other))) << other;
    EXPECT_EQ(zip.stored(" 8020 "), "08020");
    EXPECT_EQ(zip.stored("80202-1234"), "80202-1234");
}

TEST(PhoneKind, OnlyANumberOfTenDigitsIsLaidOutAsOne)
{
    const PhoneKind phone;
    EXPECT_EQ(phone.stored("303-555-1234"), "(303) 555-1234");
    EXPECT_EQ(phone.stored("303.555.1234"), "(303) 555-1234");
    EXPECT_EQ(phone.stored("555-1234"), "555-1234");
    EXPECT_EQ(phone.stored("303-555-1234 X2"), "303-555-1234 X2");
    EXPECT_EQ(phone.stored("X"), "X");
}

TEST(StateCodeKind, ReadsAKnownCodeInAnyLetterCase)
{
    const StateCodeKind states(QStringList{"CO", "NY"});
    EXPECT_TRUE(states.reads(u"co"));
    EXPECT_TRUE(states.reads(u""));
    EXPECT_FALSE(states.reads(u"ZZ"));
    EXPECT_FALSE(states.reads(u"COLO"));
    EXPECT_EQ(states.stored("co"), "co");
    EXPECT_TRUE(StateCodeKind().reads(u"DENVER"));
}
