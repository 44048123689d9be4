#include "FakePrompter.h"

#include <gtest/gtest.h>

// The scripted prompter other tests answer the program's messages with. This checks the
// double itself; the program's own message boxes are tested in Prompter_test.cpp.

TEST(FakePrompter, RecordsMessagesAndAnswersFromItsQueue)
{
    FakePrompter prompter;
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_EQ(prompter.msgBox("first", 36, "Title"), MsgResult::No);
    // Queue empty: the default button answers.
    EXPECT_EQ(prompter.msgBox("second", 292), MsgResult::No);
    EXPECT_EQ(prompter.msgBox("third", 0), MsgResult::OK);
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(prompter.shown[0].text, "first");
    EXPECT_EQ(prompter.shown[0].title, "Title");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Question);

    prompter.inputs.enqueue("typed");
    EXPECT_EQ(prompter.inputBox("Name?", "T", "def"), "typed");
    EXPECT_EQ(prompter.inputBox("Again?", "T", "def"), "def");
    EXPECT_EQ(prompter.prompts, (QList<QString>{"Name?", "Again?"}));
}
