// A save whose statements all succeed and whose commit fails, on every return and
// transmittal screen the registry knows: another connection reads the data file while
// the user clicks Save, so the engine cannot take the file's write lock at the commit.
// The user is told what failed and why, nothing is shown as saved, the edits stay on the
// screen marked changed; once the other connection has ended, the same click saves as
// ever.

#include <QLineEdit>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EntryScreen.h"
#include "FilledScreens.h"
#include "KeyedConnection.h"
#include "OtherConnection.h"
#include "ProgramFolderOnItsOwnDisk.h"

namespace {

// What the data file's engine says when another connection holds the lock a commit needs.
const QString kLockedReason = QStringLiteral("The database engine reports: database is locked (error 5).");

class SaveCommitEndToEnd : public FilledScreens, public ::testing::WithParamInterface<std::string> {};

TEST(SaveCommitTable, HoldsEveryScreenOfTheRegistry)
{
    const std::vector<std::string> screens = everyScreen();
    for (const char* transmittal : {"W3", "W3C", "1096", "1094B", "1094C"})
        EXPECT_NE(std::find(screens.begin(), screens.end(), transmittal), screens.end()) << transmittal;
    for (const std::string& key : screens) {
        const QString formKey = QString::fromStdString(key);
        EXPECT_TRUE(rowOf(formKey) || transmittalOf(formKey)) << "no way to fill the screen of " << key;
    }
}

TEST_P(SaveCommitEndToEnd, ACommitTheDataFileRefusesIsToldAndKeepsTheEditsAndTheirMark)
{
    const QString formKey = QString::fromStdString(GetParam());
    const FormType* type = FormTypes::byKey(formKey);
    ASSERT_NE(type, nullptr);
    storeSummarisedReturns(formKey);
    QWidget* screen = filledScreen(formKey);
    ASSERT_NE(screen, nullptr) << "no way to fill the screen of " << formKey.toStdString();
    const QString before = storedOf(formKey);
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    ASSERT_TRUE(entryScreen->bChange());
    const QStringList edits = boxTexts(screen);
    const QString title = titleOf(formKey);
    ASSERT_FALSE(title.isEmpty());

    {
        OtherConnection reader(dataFilePath(), dataFileKey());
        ASSERT_TRUE(reader.holding());
        // The engine gives up at once instead of waiting for the reader.
        sqlite3_busy_timeout(db.GetDBHandle(), 0);
        clickSave(screen);
        sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
    }
    EXPECT_EQ(shown(), (std::vector<Shown>{{title, QStringLiteral("The ") + title
                                                       + QStringLiteral(" form was not saved.\r\n") + kLockedReason}}));
    EXPECT_EQ(storedOf(formKey), before);
    EXPECT_FALSE(noticeShown(screen));
    EXPECT_EQ(boxTexts(screen), edits);
    EXPECT_TRUE(entryScreen->bChange());

    // With the file free again, the same click saves as ever.
    savesAsEver(formKey, screen);
}

// The same saves on a full disk: each is told with the reason the engine gives, the
// data file's own words with its path, and keeps its edits marked changed; with room
// again, it saves as ever.
TEST_P(SaveCommitEndToEnd, ASaveOnAFullDiskIsToldWithItsReasonAndKeepsTheEditsAndTheirMark)
{
    const QString formKey = QString::fromStdString(GetParam());
    storeSummarisedReturns(formKey);
    db.CloseDB();
    ProgramFolderOnItsOwnDisk disk(programFolder());
    if (!disk.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    QWidget* screen = filledScreen(formKey);
    ASSERT_NE(screen, nullptr) << "no way to fill the screen of " << formKey.toStdString();
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    const QString before = storedOf(formKey);
    const QStringList edits = boxTexts(screen);
    const QString title = titleOf(formKey);

    ASSERT_TRUE(disk.fill());
    clickSave(screen);
    EXPECT_EQ(shown(), (std::vector<Shown>{{title, QStringLiteral("The ") + title
                                                       + QStringLiteral(" form was not saved.\r\n") + fullDiskReason()}}));
    EXPECT_EQ(storedOf(formKey), before);
    EXPECT_FALSE(noticeShown(screen));
    EXPECT_EQ(boxTexts(screen), edits);
    EXPECT_TRUE(entryScreen->bChange());

    ASSERT_TRUE(disk.empty());
    savesAsEver(formKey, screen);
    // The program ends while its folder is still on the disk of its own.
    window.reset();
    settle();
}

// The 1096 and then the W-3 saved on a disk that filled after the program opened: each
// is told with its reason, the W-3 too, which the data file's own message told only once.
TEST_F(SaveCommitEndToEnd, TheW3SavedOnAFullDiskAfterThe1096TellsItsReasonAsThe1096Does)
{
    storeSummarisedReturns(QStringLiteral("W3"));
    storeSummarisedReturns(QStringLiteral("1096"));
    db.CloseDB();
    ProgramFolderOnItsOwnDisk disk(programFolder());
    if (!disk.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    QWidget* form1096 = filledScreen(QStringLiteral("1096"));
    ASSERT_NE(form1096, nullptr);
    const QString stored1096 = storedOf(QStringLiteral("1096"));
    ASSERT_TRUE(disk.fill());
    clickSave(form1096);
    EXPECT_EQ(shown(), (std::vector<Shown>{{"1096", "The 1096 form was not saved.\r\n" + fullDiskReason()}}));
    EXPECT_EQ(storedOf(QStringLiteral("1096")), stored1096);

    // With room again the W-3 opens (the 1096's edits let go), and the disk fills again.
    ASSERT_TRUE(disk.empty());
    prompter.answers.enqueue(MsgResult::No);
    QWidget* w3 = filledScreen(QStringLiteral("W3"), false);
    prompter.answers.clear();
    ASSERT_NE(w3, nullptr);
    const QString storedW3 = storedOf(QStringLiteral("W3"));
    ASSERT_TRUE(disk.fill());
    clickSave(w3);
    EXPECT_EQ(shown(), (std::vector<Shown>{{"W-3", "The W-3 form was not saved.\r\nThe database engine reports: "
                                                   "database or disk is full (error 13)."}}));
    EXPECT_EQ(storedOf(QStringLiteral("W3")), storedW3);
    window.reset();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Registry, SaveCommitEndToEnd, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
