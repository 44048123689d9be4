/*
 * Checks that the hint shows exactly one box, with its wording, title, question icon and single OK
 * button, as the fake prompter recorded it.
 */
#include "QuickReferenceHint.h"

#include "FakePrompter.h"

#include <gtest/gtest.h>

TEST(QuickReferenceHint, PointsToTheQuickReference)
{
    FakePrompter prompter;
    ShowQuickReferenceHint(prompter);
    ASSERT_EQ(prompter.shown.size(), 1);
    const Message& box = prompter.shown.first();
    EXPECT_EQ(box.text, "Please refer to the Quick Reference on \n"
                        "how to use Tallyform software.\n"
                        "\n"
                        "(The Link is at the LOWER LEFT CORNER.)");
    EXPECT_EQ(box.title, "Quick Reference");
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
}
