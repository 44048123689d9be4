#include "Cents.h"
#include "ShareCountKind.h"
#include "ValueWritings.h"

#include <gtest/gtest.h>

namespace {

// A count of shares as a user or a sheet writes one: a whole number of digits, its
// separators in their places, with zeros alone after a point. It is stored in one form,
// its digits, and every total reads that form as the count; any other text (a sign, a
// currency sign, parentheses, a fraction) is no count, stored by no route, however the
// user's tools wrote it.
TEST(ShareCountKind, StoresACountInOneFormAndReadsNothingElseAsOne)
{
    const struct {
        const char* written;
        const char* stored;   // nullptr: no share count
    } cases[] = {
        {"1,000", "1000"},     {"00042", "42"},      {" 2,000.00 ", "2000"}, {"0", "0"},
        {"1,234,567", "1234567"}, {"", ""},          {"100.", "100"},
        {"(5.00)", nullptr},   {"$5", nullptr},      {"2,000.5", nullptr},   {"-5", nullptr},
        {"+5", nullptr},       {"-", nullptr},       {"0.5", nullptr},       {"12,34", nullptr},
        {"1e3", nullptr},      {"1.2.3", nullptr},   {"5 shares", nullptr},  {".", nullptr},
    };
    const ShareCountKind shares;
    std::vector<ValueWriting> writings = ValueWritings();
    writings.push_back({"as written", [](const QString& v) { return v; }});
    for (const auto& c : cases) {
        for (const ValueWriting& writing : writings) {
            SCOPED_TRACE(std::string(c.written) + " " + writing.name);
            const QString written = writing.of(QString::fromLatin1(c.written));
            if (!c.stored) {
                EXPECT_FALSE(shares.reads(written));
                EXPECT_EQ(shares.stored(written), written);
                EXPECT_EQ(shares.judge(written, 8), ValueFit::NotOfKind);
                continue;
            }
            ASSERT_TRUE(shares.reads(written));
            const QString stored = shares.stored(written);
            EXPECT_EQ(stored, QString::fromLatin1(c.stored));
            // The stored form is a count every total reads as that count.
            EXPECT_EQ(StoredAmountCents(stored), stored.isEmpty() ? 0 : stored.toLongLong() * 100);
        }
    }
    // Judged in its stored form: separators and leading zeros take no room.
    EXPECT_EQ(shares.judge(QStringLiteral("12,345,678"), 8), ValueFit::Fits);
    EXPECT_EQ(shares.judge(QStringLiteral("123,456,789"), 8), ValueFit::TooWide);
}

} // namespace
