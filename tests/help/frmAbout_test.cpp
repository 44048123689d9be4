/*
 * Checks the About box: the release text and the centring as plain functions, then the box with
 * its contact labels, and last its effect on other open windows. Contacts pass from the settings
 * through SupportContacts::FromSettings into the constructor, so a setting has to be saved before
 * the box is built.
 */
#include "frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "AboutFacts.h"
#include "ClickableLabel.h"
#include "GuidanceFixture.h"
#include "SupportContacts.h"

using frmAboutTest = GuidanceTest;

TEST(AboutFacts, TheReleaseShowsNoLeadingZerosAndTheBoxNeverStandsOffTheWindow)
{
    // Each part loses its leading zeros and only the first three parts stay: in "15.00.0100.7", 00
    // becomes 0, 0100 becomes 100 and the 7 is dropped.
    EXPECT_EQ(ReleaseText("15.01.0008"), "15.1.8");
    EXPECT_EQ(ReleaseText("2015.1.0"), "2015.1.0");
    EXPECT_EQ(ReleaseText("15.00.0100.7"), "15.0.100");

    // Half the spare room goes on each side: (9000 - 3000) / 2 = 1500 from the top and (12000 -
    // 6000) / 2 = 3000 from the left.
    const PanelPlacement centred = AboutBoxPlacementTwips({12000, 9000}, {6000, 3000});
    EXPECT_EQ(centred.top, 1500);
    EXPECT_EQ(centred.left, 3000);
    // The box is wider than the window here, (4000 - 6000) / 2 = -1000, and a negative offset is
    // raised to 0.
    const PanelPlacement small = AboutBoxPlacementTwips({4000, 3000}, {6000, 3000});
    EXPECT_EQ(small.top, 0);
    EXPECT_EQ(small.left, 0);
}

TEST_F(frmAboutTest, TheBoxShowsTheProductAndOnlyTheContactsTheInstallationHas)
{
    settings.SaveSetting("Support", "Maker", "Example Software Co.");
    settings.SaveSetting("Support", "SupportPhone", "555-0100");
    settings.SaveSetting("Support", "SupportEmail", "help@example.com");
    auto* box = new frmAbout(workspace.get(), shell, SupportContacts::FromSettings(settings));
    box->show();
    EXPECT_EQ(box->windowTitle(), "About Tallyform");
    EXPECT_EQ(box->lblTitle->text(), "Tallyform");
    EXPECT_EQ(box->lblTaxYear->text(), "for Tax Year 2015 ");
    EXPECT_EQ(box->lblVersion->text(), ReleaseText(TALLYFORM_VERSION));
    EXPECT_EQ(box->lblMaker->text(), "Example Software Co.");
    // No street was saved, so its label is hidden rather than left blank. isVisible() can tell
    // this only after show().
    EXPECT_FALSE(box->lblMakerStreet->isVisible());
    EXPECT_EQ(box->lblSupportPhone->text(), "555-0100");
    EXPECT_TRUE(box->lblEmail->isVisible());
    EXPECT_FALSE(box->lblWebsite->isVisible());
    EXPECT_TRUE(box->lblEmail->font().underline());

    QTest::mouseClick(box->lblEmail, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{"mailto:help@example.com"});
    QTest::mouseClick(box->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(frmAboutTest, OpeningTheBoxClosesTheEntryScreenAndTheNavigator)
{
    // Plain widgets stand in for the real windows. The navigator and the tutorial are both
    // Qt::Tool, yet only the tutorial stays open, so the object name decides and not the window
    // type.
    QWidget* entry = new QWidget(workspace.get(), Qt::Dialog);
    entry->setObjectName("frm1099MISC");
    QWidget* navigator = new QWidget(workspace.get(), Qt::Tool);
    navigator->setObjectName("frmDataList");
    QWidget* instructions = new QWidget(workspace.get(), Qt::Dialog);
    instructions->setObjectName("frmInstructions");
    QWidget* tutorial = new QWidget(workspace.get(), Qt::Tool);
    tutorial->setObjectName("frmTutorial");
    for (QWidget* window : {entry, navigator, instructions, tutorial})
        window->show();

    auto* box = new frmAbout(workspace.get(), shell, SupportContacts::FromSettings(settings));
    box->show();
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_FALSE(instructions->isVisible());
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_TRUE(box->isVisible());
}
