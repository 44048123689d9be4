/*
 * Checks the yes/no flags that LogFile keeps as text, and the numbering of a payer's new
 * recipients. Each test creates its tables with makeFile, puts rows in with plain SQL and then
 * goes through the functions under test, so what they read and write is compared with known stored
 * text. A failing write is expected to return false and leave one entry in the failure log.
 */
#include "PersonAndLogFile.h"

#include <gtest/gtest.h>

#include "UpgradeFixture.h"

namespace {

SchemaTable logFile()
{
    // TEXT(2) just holds "-1". EfileMsg is absent from the columns, and the failing write in the
    // notice test depends on that.
    return TestTable("LogFile", {{"ComputerName", "TEXT(20)"},
                                 {"Tutorials", "TEXT(2)"},
                                 {"TestPrint", "TEXT(2)"},
                                 {"CheckAddress", "TEXT(2)"},
                                 {"CorrectionMsg", "TEXT(2)"}});
}

} // namespace

using PersonAndLogFileTest = UpgradeTest;

TEST_F(PersonAndLogFileTest, AFlagIsSetOnlyWhenItReadsMinusOne)
{
    makeFile({logFile()});
    // No row at all.
    EXPECT_EQ(ReadLogFileFlag(db, LogFileFlag::Tutorials), "");
    EXPECT_FALSE(LogFileFlagIsSet(db, LogFileFlag::Tutorials));

    exec("INSERT INTO LogFile VALUES ('SINGLE', '-1', '0', NULL, '')");
    EXPECT_TRUE(LogFileFlagIsSet(db, LogFileFlag::Tutorials));
    EXPECT_FALSE(LogFileFlagIsSet(db, LogFileFlag::TestPrint));
    // A NULL column reads as "", the same as a table without rows, so the text alone does not tell
    // the two apart.
    EXPECT_EQ(ReadLogFileFlag(db, LogFileFlag::CheckAddress), "");
    EXPECT_FALSE(LogFileFlagIsSet(db, LogFileFlag::CheckAddress));
    EXPECT_FALSE(LogFileFlagIsSet(db, LogFileFlag::CorrectionMsg));
    // Only the first row counts.
    exec("INSERT INTO LogFile VALUES ('OTHER', '0', '-1', '-1', '-1')");
    EXPECT_TRUE(LogFileFlagIsSet(db, LogFileFlag::Tutorials));
    EXPECT_FALSE(LogFileFlagIsSet(db, LogFileFlag::TestPrint));
}

TEST_F(PersonAndLogFileTest, ClosingANoticeWritesItsFlagAndTheAddressRebuildMarksItsOwn)
{
    makeFile({logFile()});
    exec("INSERT INTO LogFile (ComputerName, TestPrint, CheckAddress) VALUES ('SINGLE', '-1', '0')");
    // The argument runs opposite to the stored flag: true writes "0" and false writes "-1".
    EXPECT_TRUE(WriteNoticeFlag(db, LogFileFlag::TestPrint, true));
    EXPECT_EQ(ReadLogFileFlag(db, LogFileFlag::TestPrint), "0");
    EXPECT_TRUE(WriteNoticeFlag(db, LogFileFlag::TestPrint, false));
    EXPECT_EQ(ReadLogFileFlag(db, LogFileFlag::TestPrint), "-1");
    EXPECT_TRUE(MarkAddressRebuildDone(db));
    EXPECT_TRUE(LogFileFlagIsSet(db, LogFileFlag::CheckAddress));
    // A flag column the file lacks: the failure is logged under the label.
    EXPECT_FALSE(WriteNoticeFlag(db, LogFileFlag::EfileMsg, true));
    EXPECT_EQ(loggedFailures(), (QStringList{"Update LogFile: UPDATE LogFile SET EfileMsg = ?"}));
}

TEST_F(PersonAndLogFileTest, ANewRecipientGetsThePayersHighestPersIDPlusOne)
{
    makeFile({TestTable("PERSON", {{"PersID", "LONG"}, {"CompanyID", "LONG"}})});
    EXPECT_EQ(NextRecipientPersID(db, 1), 1);
    // Payer 1 is left with 1 and 7 after the delete, so the next number is 8 and the gap at 2
    // stays open. Payer 2 counts separately: 1 gives 2.
    exec("INSERT INTO PERSON VALUES (1, 1), (2, 1), (7, 1), (1, 2)");
    exec("DELETE FROM PERSON WHERE PersID = 2 AND CompanyID = 1");
    EXPECT_EQ(NextRecipientPersID(db, 1), 8);
    EXPECT_EQ(NextRecipientPersID(db, 2), 2);
    EXPECT_EQ(NextRecipientPersID(db, 3), 1);
}
