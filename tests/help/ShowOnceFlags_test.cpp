/*
 * Checks the LogFile flags that decide whether a one-time window comes up and whether the address
 * lines are rebuilt. The same stored value is read in two opposite ways: "-1" brings a notice up
 * but holds the rebuild back, and the other tested values do the reverse. Failures part in a
 * similar way, since the notices turn a read error into "not shown" while the rebuild check throws
 * DbError to its caller.
 */
#include "ShowOnceFlags.h"

#include <gtest/gtest.h>

#include "DbError.h"
#include "GuidanceFixture.h"

using ShowOnceFlagsTest = GuidanceTest;

namespace {

struct FlagCase {
    QVariant stored;       // null: NULL
    bool shown;            // the tutorial, test-print or correction window comes up
    bool boxTicked;        // its "do not show" box starts ticked
    bool rebuildRuns;      // for CheckAddress: the address-line rebuild runs
};

const FlagCase Cases[] = {
    {QStringLiteral("-1"), true, false, false},
    {QStringLiteral("0"), false, true, true},
    {QStringLiteral(""), false, true, true},
    {QVariant(), false, true, true},
    {QStringLiteral("1"), false, true, true},
};

} // namespace

TEST_F(ShowOnceFlagsTest, EachFlagValueDecidesTheWindowTheBoxAndTheRebuild)
{
    for (const FlagCase& flagCase : Cases) {
        SCOPED_TRACE(flagCase.stored.isNull() ? std::string("NULL") : flagCase.stored.toString().toStdString());
        for (const char* column : {"Tutorials", "TestPrint", "CorrectionMsg", "CheckAddress"})
            storeFlag(QString::fromLatin1(column), flagCase.stored);
        EXPECT_EQ(NoticeIsFlagged(db, LogFileFlag::Tutorials), flagCase.shown);
        EXPECT_EQ(NoticeIsFlagged(db, LogFileFlag::TestPrint), flagCase.shown);
        EXPECT_EQ(NoticeIsFlagged(db, LogFileFlag::CorrectionMsg), flagCase.shown);
        EXPECT_EQ(DoNotShowTicked(ReadShowOnceFlag(db, LogFileFlag::TestPrint)), flagCase.boxTicked);

        int rebuilds = 0;
        // This callback only counts and leaves the flag alone, so the result depends on the value
        // stored above.
        CheckAddressRebuild(db, [&] { ++rebuilds; });
        EXPECT_EQ(rebuilds, flagCase.rebuildRuns ? 1 : 0);
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ShowOnceFlagsTest, OnceTheRebuildHasMarkedItselfItNeverRunsAgain)
{
    // A new or upgraded file asks for the rebuild once.
    EXPECT_EQ(storedFlag("CheckAddress"), "0");
    int rebuilds = 0;
    auto rebuild = [&] {
        ++rebuilds;
        // The callback sets the mark itself, so the second check finds it and the count stays at
        // 1.
        MarkAddressRebuildDone(db);
    };
    CheckAddressRebuild(db, rebuild);
    CheckAddressRebuild(db, rebuild);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(ShowOnceFlagsTest, WithoutARowTheNoticesStayQuietAndTheRebuildCheckReportsToItsCaller)
{
    exec("DELETE FROM LogFile");
    EXPECT_FALSE(NoticeIsFlagged(db, LogFileFlag::Tutorials));
    EXPECT_FALSE(NoticeIsFlagged(db, LogFileFlag::CorrectionMsg));
    int rebuilds = 0;
    try {
        CheckAddressRebuild(db, [&] { ++rebuilds; });
        // ADD_FAILURE records the failure without leaving the test. Try and catch stand in for
        // EXPECT_THROW because the error number is checked too.
        ADD_FAILURE() << "the missing row did not reach the caller";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3021);
    }
    // The error comes before the callback is reached, so a failed read rebuilds nothing.
    EXPECT_EQ(rebuilds, 0);

    // A closed data file: quiet for the notices, an error for the rebuild check.
    db.CloseDB();
    EXPECT_FALSE(NoticeIsFlagged(db, LogFileFlag::Tutorials));
    EXPECT_THROW(AddressRebuildNeeded(db), DbError);
    EXPECT_TRUE(prompter.shown.isEmpty());
}
