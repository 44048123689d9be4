#include <gtest/gtest.h>

#include "PrintSetup.h"

namespace {

// A screen that has loaded: Pre-printed chosen, 2-up chosen, the payer refresh noted.
class PrintSetupTest : public ::testing::Test {
protected:
    PrintSetupTest()
    {
        setup.choosePaper(Paper::Preprinted);
        setup.payerRefresh = [this] {
            refreshes.append(setup.state().formLink + (setup.state().box1096 ? QStringLiteral("+1096") : QString()));
            setup.state().secondFormBoxShown = true;
        };
    }

    static QString copies(const bool (&values)[CopyCount])
    {
        QString text;
        const char* names[] = {"A", "B", "C", "D", "1", "2"};
        for (int i = 0; i < CopyCount; ++i)
            text += values[i] ? QLatin1String(names[i]) : QStringLiteral("-");
        return text;
    }

    PrintSetup setup;
    QStringList refreshes;
};

TEST_F(PrintSetupTest, EveryInformationReturnSetsUpItsCopiesLayoutsAndMarks)
{
    for (const bool box : {false, true}) {
        for (const InfoReturnSetup& row : InfoReturnSetups()) {
            SCOPED_TRACE(row.formKey.toStdString() + (box ? " with the 1096 box" : ""));
            PrintSetup fresh;
            fresh.choosePaper(Paper::Preprinted);
            fresh.payerRefresh = [&fresh] { fresh.state().secondFormBoxShown = true; };
            // Start from a 3-up type, so a layout left alone shows.
            fresh.chooseForm(row.formKey == QLatin1String("1099C") ? QStringLiteral("1099S") : QStringLiteral("1099C"));
            fresh.setBox1096(box);
            fresh.chooseForm(row.formKey);
            const PrintSetupState& s = fresh.state();

            const bool misc = row.formKey == QLatin1String("1099MISC");
            const bool twoUpAlways = row.format == SetupFormat::TwoUp;
            const bool twoUp = twoUpAlways || (row.format == SetupFormat::TwoUp1096Clear && !box);
            const bool copyD = row.copyD == SetupCopyD::Kept || (row.copyD == SetupCopyD::Disabled1096Clear && box);
            QString enabled = box ? QStringLiteral("ABCD12") : QStringLiteral("ABCD") + (misc ? "12" : "--");
            if (!copyD)
                enabled[3] = QLatin1Char('-');

            EXPECT_EQ(s.chosen, QSet<QString>({row.formKey}));
            EXPECT_EQ(s.formLink, row.formKey);
            EXPECT_EQ(s.flag, row.formKey);
            EXPECT_EQ(copies(s.copyEnabled), enabled);
            EXPECT_EQ(copies(s.copyTicked), QStringLiteral("A-----"));
            EXPECT_EQ(s.layout, twoUp ? SheetLayout::TwoUp : SheetLayout::ThreeUp);
            EXPECT_EQ(s.layoutEnabled[0], twoUp);
            EXPECT_EQ(s.layoutEnabled[1], box ? !twoUpAlways : !twoUp);
            EXPECT_FALSE(s.layoutEnabled[2] || s.layoutEnabled[3]);
            EXPECT_EQ(s.paper, Paper::Preprinted);
            EXPECT_EQ(s.efile, row.efile);
            EXPECT_EQ(s.tinMaskingShown, row.tinMasking);
            EXPECT_EQ(s.lineItems, row.lineItems.value_or(AlignmentItems::Lines150));
            EXPECT_EQ(s.secondFormBoxShown, row.format == SetupFormat::ThreeUp1096Clear);
            EXPECT_EQ(s.comboText, misc ? QStringLiteral("1099-MISC") : QString());
            EXPECT_TRUE(s.box1096Group);
            EXPECT_FALSE(s.irsApprovalShown || s.yearFrame || s.yearFrameW2C || s.laserCopyShown);
            EXPECT_EQ(s.box1096, box);
        }
    }
}

TEST_F(PrintSetupTest, TheEfiledTypesAreTheNineTheRulesName)
{
    QStringList efiled;
    for (const InfoReturnSetup& row : InfoReturnSetups()) {
        if (row.efile)
            efiled.append(row.formKey);
    }
    EXPECT_EQ(efiled, QStringList({"1098", "1098T", "1099B", "1099C", "1099DIV", "1099INT", "1099MISC", "1099R",
                                   "1099S"}));
}

TEST_F(PrintSetupTest, TypesWithoutALineListKeepThePreviousOne)
{
    setup.chooseForm(QStringLiteral("1099MISC"));
    setup.chooseForm(QStringLiteral("5498"));
    EXPECT_EQ(setup.state().lineItems, AlignmentItems::Lines075);
}

TEST_F(PrintSetupTest, TheW2OffersEveryLayoutAndKeepsCopyAOnlyOnPaperAlreadyChosen)
{
    setup.chooseForm(QStringLiteral("W2"));
    const PrintSetupState& s = setup.state();
    EXPECT_EQ(s.chosen, QSet<QString>({"W2"}));
    EXPECT_EQ(s.comboText, QStringLiteral("W-2"));
    EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("ABCD12"));
    EXPECT_EQ(copies(s.copyTicked), QStringLiteral("A-----"));
    EXPECT_TRUE(s.layoutEnabled[0] && s.layoutEnabled[1] && s.layoutEnabled[2] && s.layoutEnabled[3]);
    EXPECT_EQ(s.layout, SheetLayout::TwoUp);
    EXPECT_TRUE(s.efile);
    EXPECT_FALSE(s.voidBoxShown || s.voidTicked || s.box1096Group || s.tinMaskingShown);
    EXPECT_EQ(s.lineItems, AlignmentItems::Lines175);

    PrintSetup unloaded;
    unloaded.chooseForm(QStringLiteral("W2"));
    EXPECT_EQ(copies(unloaded.state().copyTicked), QStringLiteral("------"));
    EXPECT_EQ(unloaded.state().paper, Paper::Preprinted);
}

TEST_F(PrintSetupTest, TheW2LayoutsPresetItsCopies)
{
    setup.chooseForm(QStringLiteral("W2"));
    setup.state().irsApprovalTicked = true;
    setup.chooseLayout(SheetLayout::ThreeUp);
    EXPECT_EQ(copies(setup.state().copyTicked), QStringLiteral("-BC--2"));
    EXPECT_FALSE(setup.state().irsApprovalTicked);
    EXPECT_FALSE(setup.state().secondFormAlignEnabled);

    setup.state().copyTicked[CopyA] = setup.state().copyTicked[CopyD] = true;
    setup.chooseLayout(SheetLayout::TwoUp);
    EXPECT_EQ(copies(setup.state().copyTicked), QStringLiteral("A-----"));
    EXPECT_TRUE(setup.state().secondFormAlignEnabled);

    // Any other type: a layout changes no copy.
    setup.chooseForm(QStringLiteral("1099C"));
    setup.state().copyTicked[CopyB] = true;
    setup.chooseLayout(SheetLayout::FourVert);
    EXPECT_EQ(copies(setup.state().copyTicked), QStringLiteral("AB----"));
}

TEST_F(PrintSetupTest, TheOtherSpecialTypes)
{
    setup.chooseForm(QStringLiteral("W2C"));
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(s.layout, SheetLayout::TwoUp);
        EXPECT_FALSE(s.layoutEnabled[0] || s.layoutEnabled[1] || s.layoutEnabled[2] || s.layoutEnabled[3]);
        EXPECT_TRUE(s.preprintedEnabled);
        EXPECT_FALSE(s.blankEnabled);
        EXPECT_EQ(copies(s.copyTicked), QStringLiteral("A-----"));
        EXPECT_TRUE(s.yearFrameW2C);
        EXPECT_FALSE(s.efile || s.irsApprovalShown);
    }
    setup.chooseForm(QStringLiteral("W3"));
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(s.chosen, QSet<QString>({"W3"}));
        EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("A-----"));
        EXPECT_EQ(copies(s.copyTicked), QStringLiteral("A-----"));
        EXPECT_FALSE(s.layoutEnabled[0] || s.layoutEnabled[1] || s.layoutEnabled[2] || s.layoutEnabled[3]);
        EXPECT_TRUE(s.preprintedEnabled && s.outsourceEnabled);
        EXPECT_FALSE(s.blankEnabled || s.yearFrame || s.yearFrameW2C);
        EXPECT_TRUE(s.efile);
        EXPECT_EQ(s.flag, QStringLiteral("W2C"));   // W-3 keeps the previous type's flag
    }
    setup.chooseForm(QStringLiteral("1094C"));
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(s.layout, SheetLayout::None);
        EXPECT_EQ(s.paper, Paper::None);
        EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("A-----"));
        EXPECT_EQ(copies(s.copyTicked), QStringLiteral("------"));
        EXPECT_FALSE(s.formatFrameEnabled || s.copyFrameEnabled || s.blankEnabled);
        EXPECT_TRUE(s.page1094CShown);
        EXPECT_EQ(s.lineItems, AlignmentItems::Lines100Up075Down);
        EXPECT_EQ(s.columnItems, AlignmentItems::Columns100);
    }
    setup.chooseForm(QStringLiteral("1095C"));
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(s.chosen, QSet<QString>({"1095C"}));
        EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("ABC---"));
        EXPECT_EQ(copies(s.copyTicked), QStringLiteral("------"));
        EXPECT_TRUE(s.preprintedEnabled && s.blankEnabled);
        EXPECT_EQ(s.paper, Paper::None);
        EXPECT_FALSE(s.box1096Enabled || s.page1094CShown);
        EXPECT_TRUE(s.tinMaskingShown && s.orientationShown);
        EXPECT_EQ(s.continuationCaption, QStringLiteral("Continuation Form (Part III)"));
    }
}

TEST_F(PrintSetupTest, The1096BoxStaysClearForTheW2GroupAndBeforeAnyType)
{
    setup.setBox1096(true);
    EXPECT_FALSE(setup.state().box1096);
    setup.chooseForm(QStringLiteral("W3C"));
    setup.setBox1096(true);
    EXPECT_FALSE(setup.state().box1096);
    EXPECT_TRUE(setup.state().yearFrame);
}

TEST_F(PrintSetupTest, TickingAndClearingThe1096BoxRestoresTheReturnsSetup)
{
    setup.chooseForm(QStringLiteral("1099INT"));
    setup.setBox1096(true);
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("A-----"));
        EXPECT_EQ(copies(s.copyTicked), QStringLiteral("A-----"));
        EXPECT_TRUE(s.preprintedEnabled);
        EXPECT_FALSE(s.blankEnabled || s.outsourceEnabled || s.secondFormAlignShown);
        EXPECT_EQ(s.formLink, QStringLiteral("1099INT"));
        EXPECT_EQ(refreshes.last(), QStringLiteral("1099INT+1096"));
    }
    setup.setBox1096(false);
    {
        const PrintSetupState& s = setup.state();
        EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("ABC---"));
        EXPECT_EQ(s.layout, SheetLayout::TwoUp);
        EXPECT_TRUE(s.secondFormAlignShown);
        EXPECT_EQ(refreshes.last(), QStringLiteral("1099INT"));
    }
}

TEST_F(PrintSetupTest, AW3ChosenOverATicked1096EndsAsAW3)
{
    setup.chooseForm(QStringLiteral("1099MISC"));
    setup.setBox1096(true);
    setup.chooseForm(QStringLiteral("W3"));
    const PrintSetupState& s = setup.state();
    EXPECT_EQ(s.chosen, QSet<QString>({"W3"}));
    EXPECT_FALSE(s.box1096);
    EXPECT_EQ(s.formLink, QStringLiteral("W3"));
    EXPECT_EQ(s.comboText, QStringLiteral("W-3"));
    EXPECT_TRUE(s.efile);
    EXPECT_EQ(copies(s.copyEnabled), QStringLiteral("A-----"));
    EXPECT_EQ(refreshes.last(), QStringLiteral("W3"));
}

} // namespace
