/*
 * Checks LoadDeadlines against a real data file: the order and text of the rows it returns, and
 * the difference between a table without rows, which gives an empty list, and one that cannot be
 * read, which gives no value at all. Both tests go through the fixture's open db, whose
 * FilingDeadlines table starts empty.
 */
#include "FilingDeadlinesView.h"

#include <gtest/gtest.h>

#include "GuidanceFixture.h"
#include "ReferenceFills.h"

using FilingDeadlinesViewTest = GuidanceTest;

TEST_F(FilingDeadlinesViewTest, EveryRowIsReadInIdOrderWhateverItsSoftwareVersion)
{
    // Written out of order, one row of each software version.
    exec("INSERT INTO FilingDeadlines (ID_Number, FormType, RecipientCopy, PaperFiling, ElectronicFiling, "
         "SoftwareVersion) VALUES (3, 'W-2', 'February 1', 'February 29', 'March 31', 'Both'), "
         "(1, '1099-MISC', 'February 1*', 'February 29', 'March 31', 'Tallyform'), "
         "(2, '5498', 'May 31**', 'May 31', 'May 31', NULL)");
    // Stored as 3, 1, 2, the rows must come back as 1, 2, 3. A filter on SoftwareVersion would
    // lose the NULL row and fail the size check.
    const std::optional<QList<DeadlineRow>> rows = LoadDeadlines(db);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->at(0).FormType, "1099-MISC");
    EXPECT_EQ(rows->at(0).RecipientCopy, "February 1*");
    EXPECT_EQ(rows->at(1).FormType, "5498");
    EXPECT_EQ(rows->at(1).ElectronicFiling, "May 31");
    EXPECT_EQ(rows->at(2).FormType, "W-2");
    EXPECT_EQ(rows->at(2).PaperFiling, "February 29");
}

TEST_F(FilingDeadlinesViewTest, TheStartUpFillIsShownCompleteAndAnUnreadableTableIsNotAnEmptyOne)
{
    const std::optional<QList<DeadlineRow>> none = LoadDeadlines(db);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    ASSERT_TRUE(FillFilingDeadlines(db));
    const std::optional<QList<DeadlineRow>> rows = LoadDeadlines(db);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), FilingDeadlineRows().size());
    for (qsizetype i = 0; i < rows->size(); ++i)
        EXPECT_EQ(rows->at(i).FormType, FilingDeadlineRows().at(i).FormType);

    exec("DROP TABLE FilingDeadlines");
    EXPECT_FALSE(LoadDeadlines(db));
    // A closed file fails in another way than a dropped table, but the caller gets the same
    // missing value and no message.
    db.CloseDB();
    EXPECT_FALSE(LoadDeadlines(db));
    EXPECT_TRUE(prompter.shown.isEmpty());
}
