/*
 * Runs a table of texts through ReadDate and writes each date back with ShownDate, so that one
 * string comparison covers acceptance, the choice of century and the padding of month and day.
 */
#include <gtest/gtest.h>

#include "DateText.h"

namespace {

TEST(DateText, ReadsMonthDayYearAndNothingElse)
{
    const struct {
        const char* text;
        const char* read;   // "" when it is no date
    } cases[] = {
        {"12/31/2015", "12/31/2015"},
        {"1/5/2015", "01/05/2015"},
        {" 01/05/2015 ", "01/05/2015"},
        {"12/31/15", "12/31/2015"},     // two-digit years 00-29 are this century
        {"2/3/29", "02/03/2029"},
        {"2/3/30", "02/03/1930"},       // 30-99 the last
        {"02/29/2016", "02/29/2016"},
        {"02/29/2015", ""},             // no such day
        {"13/01/2015", ""},
        {"00/10/2015", ""},
        {"12/31/015", ""},              // three-digit year
        {"12.31.2015", ""},
        {"2015/12/31", ""},
        {"12/31", ""},
        {"12/31/2015/1", ""},
        {"1a/31/2015", ""},
        {"123/1/2015", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QDate> date = ReadDate(QString::fromLatin1(c.text));
        // A refused text becomes a null QString, which compares equal to the empty string of the
        // table, so a refusal needs no branch of its own.
        EXPECT_EQ(date ? ShownDate(*date) : QString(), QString::fromLatin1(c.read));
    }
}

} // namespace
