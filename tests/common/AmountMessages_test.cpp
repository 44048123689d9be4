/*
 * Runs each amount-limit routine against a prompter that records what it is shown, and compares
 * the one recorded message with the wording, title, icon and buttons expected of it.
 */
#include "AmountMessages.h"

#include "FakePrompter.h"

#include <gtest/gtest.h>

TEST(AmountMessages, EachShowsItsLimitAsAStopMessageWithOnlyOK)
{
    struct Case {
        void (*routine)(Prompter&);
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {MsgMaxAmount, "The maximum amount allowed in this field is 9,999,999,999.99.",
         "Tallyform for 2015"},
        {MsgMaxAmountW2, "The maximum amount allowed in this field is 999,999,999.99.", "W-2 Tax"},
        {MsgMaxAmount1096,
         "The maximum amount allowed in this field is 9,999,999,999,999,999.99.", "1096 Tax"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count of one below covers this routine's message alone.
        FakePrompter prompter;
        c.routine(prompter);
        // Fatal, because first() needs a non-empty list; a failure here also ends the test before
        // the remaining cases run.
        ASSERT_EQ(prompter.shown.size(), 1) << c.title;
        const Message& box = prompter.shown.first();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, MsgIcon::Critical) << c.title;
        EXPECT_EQ(box.buttons, MsgButtons::OKOnly) << c.title;
        EXPECT_TRUE(box.labels.isEmpty()) << c.title;
    }
}
