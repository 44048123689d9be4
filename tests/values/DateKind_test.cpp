#include "DateKind.h"

#include <gtest/gtest.h>

// A date is read in every shape a file writes one and stored as the screens' date boxes
// hold one; a text that is no date stays as it stands, and a word stands in for a date
// only where the column takes one.
TEST(DateKind, ReadsEveryShapeAFileWritesAndStoresItAsTheScreensHoldIt)
{
    const struct {
        const char* raw;
        const char* stored;   // nullptr: no date
    } cases[] = {
        {"1/5/2015", "01/05/2015"}, {"01/05/2015", "01/05/2015"}, {"1-5-15", "01/05/2015"},
        {"2015-01-05", "01/05/2015"}, {"01052015", "01/05/2015"}, {" 12/31/1999 ", "12/31/1999"},
        {"1/5/30", "01/05/1930"},   {"13/01/2015", nullptr},      {"02/30/2015", nullptr},
        {"11/11/1111", "11/11/1111"}, {"2/29/2016", "02/29/2016"}, {"10/9/0999", "10/09/0999"}, {"9/30/9999", "09/30/9999"},
        {"1/5-2015", nullptr},      {"2015", nullptr},            {"1/5/215", nullptr},
        {"VARIOUS", nullptr},
    };
    const DateKind date;
    for (const auto& c : cases) {
        EXPECT_EQ(date.reads(QString::fromLatin1(c.raw)), c.stored != nullptr) << c.raw;
        EXPECT_EQ(date.stored(QString::fromLatin1(c.raw)), QString::fromLatin1(c.stored ? c.stored : c.raw)) << c.raw;
        // A date column holds the same date.
        const QVariant column = DateKind::columnDate(QString::fromLatin1(c.raw));
        EXPECT_EQ(column.isNull(), c.stored == nullptr) << c.raw;
    }
    EXPECT_EQ(DateKind::columnDate(u"01052015").toString(), "2015-01-05");
    EXPECT_EQ(DateKind::columnDate(u"12/31/0999").toString(), "0999-12-31");
    EXPECT_TRUE(DateKind(true).reads(u"VARIOUS"));
    EXPECT_FALSE(DateKind(true).reads(u"VARIOUS 2"));
    EXPECT_TRUE(date.reads(u"  "));
    // A date whose digits a date box lays out as one: the screens' way with typed digits.
    const DateKind fromDigits(false, true);
    EXPECT_FALSE(date.reads(u"02.03.2001"));
    EXPECT_TRUE(fromDigits.reads(u"02.03.2001"));
    EXPECT_EQ(fromDigits.stored("02.03.2001"), "02/03/2001");
    EXPECT_EQ(fromDigits.stored("1/5/2015"), "01/05/2015");
    EXPECT_FALSE(fromDigits.reads(u"13.01.2015"));
    EXPECT_FALSE(fromDigits.reads(QString::fromUtf8("\xc3\x9f\xc3\x9f")));
    // The checks' own reading takes the separated shapes alone.
    EXPECT_FALSE(DateKind::separatedDate(u"01052015").isValid());
    EXPECT_EQ(DateKind::separatedDate(u"2015-1-5"), QDate(2015, 1, 5));
}

// The year test of the checks reads the number the last four characters begin with.
TEST(DateKind, EndsAfterAYearByTheNumberOfItsLastFourCharacters)
{
    EXPECT_TRUE(DateKind::endsAfterYear(u"12/31/2016", 2015));
    EXPECT_FALSE(DateKind::endsAfterYear(u"12/31/2015", 2015));
    EXPECT_FALSE(DateKind::endsAfterYear(u"12/1/16", 2015));
    EXPECT_EQ(DateKind::leadingNumber(u" -12ab"), -12);
    EXPECT_EQ(DateKind::leadingNumber(u"ab"), 0);
}
