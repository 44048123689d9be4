/*
 * Checks two helpers directly, without opening a screen: finding a list entry by its typed
 * beginning, and asking about unsaved edits. The second test queues its answers in a FakePrompter,
 * and the messages collected there show which calls asked.
 */
#include "ScreenLists.h"

#include <gtest/gtest.h>

#include "FakePrompter.h"
#include "PayerDataFile.h"

TEST(ScreenLists, TypedTextSelectsTheFirstEntryItBegins)
{
    const QStringList entries{"", "AK", "AL", "AR", "CA"};
    EXPECT_EQ(FirstEntryStartingWith(entries, "a"), 1);
    // Case does not matter, and the first match in list order wins: "a" gives AK at 1, while "aL"
    // passes over AK and gives AL at 2. -1 means no match.
    EXPECT_EQ(FirstEntryStartingWith(entries, "aL"), 2);
    EXPECT_EQ(FirstEntryStartingWith(entries, "c"), 4);
    EXPECT_EQ(FirstEntryStartingWith(entries, "Z"), -1);
    EXPECT_EQ(FirstEntryStartingWith(entries, ""), 0);
    EXPECT_EQ(FirstEntryStartingWith({}, "A"), -1);
}

TEST(ScreenLists, TheUnsavedDataQuestionIsAskedOnlyWithATinAndEdits)
{
    const QString question =
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue.");
    FakePrompter prompter;
    bool edits = true;
    EXPECT_FALSE(CheckUnsavedData(prompter, "Payer Data", QString(), edits));
    // The flag is passed by reference: without a TIN the edits are dropped from it, and nothing is
    // asked.
    EXPECT_FALSE(edits);
    EXPECT_TRUE(prompter.shown.isEmpty());

    edits = false;
    EXPECT_FALSE(CheckUnsavedData(prompter, "Payer Data", "12-3456789", edits));
    EXPECT_TRUE(prompter.shown.isEmpty());

    edits = true;
    prompter.answers.enqueue(MsgResult::Yes);
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_TRUE(CheckUnsavedData(prompter, "Payer Data", "12-3456789", edits));
    EXPECT_FALSE(CheckUnsavedData(prompter, "Payer Data", "12-3456789", edits));
    // Yes leaves the edit flag set, so the second call asks again and takes the No.
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown.first().text, question);
    EXPECT_EQ(prompter.shown.first().title, "Payer Data");
    EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Question);
    EXPECT_EQ(prompter.shown.first().buttons, MsgButtons::YesNo);
}
