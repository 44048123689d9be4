/*
 * Plays the user's ticks on the copy, total, void and second-form boxes against a PrintSetup and
 * checks which other boxes, groups and answers change with them. Both objects work on one state:
 * CopyChoice writes its results into the PrintSetup, and choosing a W-2 layout there runs the copy
 * rules in turn. The steps that belong to the screen are callbacks, replaced here by notes in a
 * list, so that their order can be compared.
 */
#include <gtest/gtest.h>

#include "CopyChoice.h"

namespace {

// A screen on pre-printed paper whose form type is chosen; the screen's steps are noted.
class CopyChoiceTest : public ::testing::Test {
protected:
    CopyChoiceTest()
    {
        setup.choosePaper(Paper::Preprinted);
        copies.closeLayoutNotes = [this] { steps << QStringLiteral("close notes"); };
        // This callback does the screen's part besides noting it: it chooses Landscape in the
        // state, which the Copy A test then checks.
        copies.chooseLandscape = [this] {
            steps << QStringLiteral("landscape");
            setup.state().orientation = PageOrientation::Landscape;
        };
        copies.remindLandscapeCopy = [this] { steps << QStringLiteral("remind"); };
        copies.payerRefresh = [this] { steps << QStringLiteral("refresh"); };
    }

    void choose(const char* key)
    {
        setup.chooseForm(QLatin1String(key));
        steps.clear();
    }

    // One character per copy in the order A, B, C, D, 1, 2, with a dash for an unticked one:
    // "-BC--2" is B, C and 2. The names are read by index up to CopyCount, so a further copy needs
    // a further name here.
    QString ticked() const
    {
        QString text;
        const char* names[] = {"A", "B", "C", "D", "1", "2"};
        for (int i = 0; i < CopyCount; ++i)
            text += setup.state().copyTicked[i] ? QLatin1String(names[i]) : QStringLiteral("-");
        return text;
    }

    // The order counts: copies is built on setup and so comes after it, and all three members
    // exist before the constructor body sets the callbacks.
    PrintSetup setup;
    CopyChoice copies{setup};
    QStringList steps;
};

TEST_F(CopyChoiceTest, TotalVoidAndSecondFormExcludeEachOther)
{
    choose("1099MISC");
    const PrintSetupState& s = setup.state();
    copies.setSecondForm(true);
    // Total ticks the void along with itself and drops the second form; ticking the second form
    // later drops both.
    copies.setTotal(true);
    EXPECT_TRUE(s.totalTicked && s.voidTicked);
    EXPECT_FALSE(s.secondFormTicked);

    copies.setTotal(false);
    EXPECT_FALSE(s.totalTicked || s.voidTicked);

    copies.setTotal(true);
    copies.setSecondForm(true);
    EXPECT_FALSE(s.totalTicked || s.voidTicked);
    EXPECT_TRUE(s.secondFormTicked);

    copies.setTotal(true);
    copies.setVoid(false);   // clearing the void clears the total as well
    EXPECT_FALSE(s.totalTicked || s.voidTicked);
}

TEST_F(CopyChoiceTest, CopyAOfAHealthFormTakesLandscapeAndClearsTheOtherCopies)
{
    choose("1095C");
    copies.setCopy(CopyB, true);
    copies.setCopy(CopyC, true);   // Copy C clears Copy B
    EXPECT_EQ(ticked(), QStringLiteral("--C---"));
    steps.clear();

    copies.setCopy(CopyA, true);
    EXPECT_EQ(ticked(), QStringLiteral("A-----"));
    // Copy C's own rule runs as it is cleared, then landscape and the reminder.
    EXPECT_EQ(steps, QStringList({"close notes", "close notes", "landscape", "remind"}));
    EXPECT_EQ(setup.state().orientation, PageOrientation::Landscape);
    // Copy C's rule showed the orientation group again; landscape is chosen in it.
    EXPECT_TRUE(setup.state().orientationFrameShown);
    EXPECT_FALSE(setup.state().tinMaskingShown);
    // Unticking Copy A takes its layout back: the frame is hidden and no orientation stays chosen,
    // so Landscape does not carry over to the next copy.
    copies.setCopy(CopyA, false);
    EXPECT_FALSE(setup.state().orientationFrameShown);
    EXPECT_EQ(setup.state().orientation, PageOrientation::None);

    // Copy B instead: A and C cleared, the orientation group shown with no layout chosen.
    copies.setCopy(CopyB, true);
    EXPECT_EQ(ticked(), QStringLiteral("-B----"));
    EXPECT_TRUE(setup.state().orientationShown && setup.state().orientationFrameShown);
    EXPECT_EQ(setup.state().orientation, PageOrientation::None);
    EXPECT_TRUE(setup.state().tinMaskingShown);

    // Another form type's set-up hides the orientation group, frame and all.
    for (const char* other : {"1099MISC", "W2", "W3", "1098T", "5498"}) {
        choose("1095C");
        copies.setCopy(CopyB, true);
        ASSERT_TRUE(setup.state().orientationFrameShown);
        choose(other);
        EXPECT_FALSE(setup.state().orientationShown) << other;
        EXPECT_FALSE(setup.state().orientationFrameShown) << other;
    }
    // The 1095-B's set-up keeps the options but hides their frame, Landscape unchosen.
    choose("1095C");
    copies.setCopy(CopyB, true);
    ASSERT_TRUE(setup.state().orientationFrameShown);
    choose("1095B");
    EXPECT_TRUE(setup.state().orientationShown);
    EXPECT_FALSE(setup.state().orientationFrameShown);
    EXPECT_EQ(setup.state().orientation, PageOrientation::None);
}

TEST_F(CopyChoiceTest, CopyBShowsTheTinMaskingOnlyForTheMaskedTypes)
{
    struct Case {
        const char* key;
        bool box1096;
        bool shownBefore;
        bool shownAfter;
    };
    const Case cases[] = {
        {"1099INT", false, false, true},
        {"5498", false, false, true},
        {"W2G", false, false, false},   // left as it was
        {"W2G", false, true, true},
        {"3921", false, true, true},
        {"1099MISC", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.box1096 ? " with the 1096 box" : ""));
        PrintSetup fresh;
        fresh.choosePaper(Paper::Preprinted);
        fresh.chooseForm(QLatin1String(c.key));
        fresh.setBox1096(c.box1096);
        CopyChoice choice(fresh);
        // Written straight into the state, past the click rules, to give each case its starting
        // point. The answer starts at "Yes", so that a reset can be seen.
        fresh.state().tinMaskingShown = c.shownBefore;
        fresh.state().tinMaskingYes = true;
        fresh.state().copyTicked[CopyB] = false;
        choice.setCopy(CopyB, true);
        EXPECT_EQ(fresh.state().tinMaskingShown, c.shownAfter);
        // Showing the question resets its answer to "No"; leaving it keeps the answer.
        EXPECT_EQ(fresh.state().tinMaskingYes, !(c.shownAfter && !c.shownBefore));
    }
    choose("1099INT");
    copies.setCopy(CopyB, true);
    setup.state().tinMaskingYes = true;
    copies.setCopy(CopyC, true);   // Copy C always hides it, the answer back to "No"
    EXPECT_FALSE(setup.state().tinMaskingShown || setup.state().tinMaskingYes);
}

TEST_F(CopyChoiceTest, TheInstructionBoxFollowsCopiesBAndCOnBlankPaper)
{
    choose("W2");
    setup.choosePaper(Paper::Blank);
    copies.setCopy(CopyC, true);
    EXPECT_TRUE(setup.state().instructionsShown);
    copies.setCopy(CopyB, true);
    // For a W-2 both copies can be ticked at once, so clearing one must not hide the box while the
    // other still asks for it.
    copies.setCopy(CopyC, false);
    EXPECT_TRUE(setup.state().instructionsShown);
    copies.setCopy(CopyB, false);
    EXPECT_FALSE(setup.state().instructionsShown);

    choose("1099DIV");
    setup.choosePaper(Paper::Blank);
    copies.setCopy(CopyC, true);   // only Copy B offers the sheet for the other types
    EXPECT_FALSE(setup.state().instructionsShown);
    copies.setCopy(CopyB, true);
    EXPECT_TRUE(setup.state().instructionsShown);
    setup.choosePaper(Paper::Preprinted);   // either paper hides the box
    EXPECT_FALSE(setup.state().instructionsShown);
    copies.setCopy(CopyB, false);
    copies.setCopy(CopyB, true);
    EXPECT_FALSE(setup.state().instructionsShown);
}

// The copies a W-2 layout presets run their click rules, as the user's ticks do.
TEST_F(CopyChoiceTest, TheW2LayoutsPresetTheCopiesThroughTheirRules)
{
    choose("W2");
    setup.choosePaper(Paper::Blank);
    for (SheetLayout layout : {SheetLayout::ThreeUp, SheetLayout::FourVert}) {
        setup.chooseLayout(layout);
        EXPECT_EQ(ticked(), QStringLiteral("-BC--2"));
        EXPECT_TRUE(setup.state().instructionsShown);
    }
    setup.chooseLayout(SheetLayout::TwoUp);
    EXPECT_EQ(ticked(), QStringLiteral("------"));
    EXPECT_FALSE(setup.state().instructionsShown);

    // Pre-printed paper never offers the sheet; Copy A's rule still closes the notes.
    setup.choosePaper(Paper::Preprinted);
    // Ticked so that the layout has a copy to clear: the preset is B, C and 2, and Copy A's rule
    // has to run as it is unticked.
    copies.setCopy(CopyA, true);
    steps.clear();
    setup.chooseLayout(SheetLayout::FourHoriz);
    EXPECT_EQ(ticked(), QStringLiteral("-BC--2"));
    EXPECT_FALSE(setup.state().instructionsShown);
    EXPECT_TRUE(steps.contains(QStringLiteral("close notes")));
}

TEST_F(CopyChoiceTest, BAndTwoClearsTheSingleCopiesAndTheTotal)
{
    choose("1099MISC");
    setup.choosePaper(Paper::Blank);
    ASSERT_TRUE(setup.state().laserCopyShown);
    copies.setCopy(CopyB, true);
    copies.setCopy(Copy1, true);
    // Shown by hand, so that the later check tells that "B & 2" hides the box and did not just
    // find it hidden.
    setup.state().totalBoxShown = true;
    copies.setTotal(true);
    copies.setLaserCopy(true);
    EXPECT_EQ(ticked(), QStringLiteral("------"));
    EXPECT_FALSE(setup.state().totalTicked || setup.state().voidTicked || setup.state().totalBoxShown);
    copies.setCopy(Copy2, true);   // a single copy clears "B & 2" again
    EXPECT_FALSE(setup.state().laserCopyTicked);
    copies.setLaserCopy(true);
    copies.setCopy(CopyC, true);
    EXPECT_FALSE(setup.state().laserCopyTicked);
}

TEST_F(CopyChoiceTest, TheTotalBoxNeedsASelectionAndAFormThatHasIt)
{
    struct Case {
        const char* key;
        SheetLayout layout;
        bool box1096;
        std::optional<qint64> top, bottom;
        bool shown;
        qint64 count;
    };
    // The top selection gives the count, or the bottom one when the top is empty: 2 and none give
    // 2, none and 1 give 1. A count of 0 hides the box, and where the form type, the layout or the
    // 1096 box rules it out, 0 comes back even for 3 selected.
    const Case cases[] = {
        {"1099MISC", SheetLayout::TwoUp, false, 2, std::nullopt, true, 2},
        {"1099MISC", SheetLayout::TwoUp, false, std::nullopt, 1, true, 1},
        {"1099MISC", SheetLayout::TwoUp, false, 0, std::nullopt, false, 0},
        {"1099MISC", SheetLayout::TwoUp, false, std::nullopt, std::nullopt, false, 0},
        {"1099MISC", SheetLayout::TwoUp, true, 3, std::nullopt, false, 0},
        {"W2", SheetLayout::TwoUp, false, 3, std::nullopt, true, 3},
        {"W2", SheetLayout::FourVert, false, 3, std::nullopt, false, 0},
        {"W2C", SheetLayout::TwoUp, false, 3, std::nullopt, false, 0},
        {"1095B", SheetLayout::None, false, 3, std::nullopt, false, 0},
        {"W3", SheetLayout::TwoUp, false, 3, std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PrintSetup fresh;
        fresh.choosePaper(Paper::Preprinted);
        fresh.chooseForm(QLatin1String(c.key));
        fresh.setBox1096(c.box1096);
        fresh.state().layout = c.layout;
        CopyChoice choice(fresh);
        // Both start ticked, so the last check shows that hiding the box unticks the total too; a
        // total left ticked would have no visible box to clear it.
        fresh.state().totalTicked = fresh.state().voidTicked = true;
        EXPECT_EQ(choice.updateVoidTotalOptions(c.top, c.bottom), c.count);
        EXPECT_EQ(fresh.state().totalBoxShown, c.shown);
        EXPECT_FALSE(fresh.state().voidBoxShown);
        EXPECT_EQ(fresh.state().totalTicked, c.shown);
    }
    choose("1099MISC");
    // "B & 2" hides the box but leaves the count: 2 comes back although no box is shown, unlike
    // the cases above.
    setup.state().laserCopyTicked = true;
    EXPECT_EQ(copies.updateVoidTotalOptions(2, std::nullopt), 2);
    EXPECT_FALSE(setup.state().totalBoxShown);
}

TEST_F(CopyChoiceTest, TheContinuationFormRefreshesAndMasksWithCopyB)
{
    choose("1095B");
    copies.setCopy(CopyB, true);
    steps.clear();
    setup.state().tinMaskingYes = true;
    copies.setContinuation(true);
    EXPECT_TRUE(setup.state().tinMaskingShown);
    EXPECT_FALSE(setup.state().tinMaskingYes);
    EXPECT_EQ(steps, QStringList({"refresh"}));
    copies.setCopy(CopyC, true);
    // Copy C has hidden the question, and the continuation form brings it up only along with Copy
    // B, so ticking it anew must leave the question hidden.
    copies.setContinuation(false);
    copies.setContinuation(true);
    EXPECT_FALSE(setup.state().tinMaskingShown);
}

} // namespace
