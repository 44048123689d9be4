/*
 * Checks the on-screen tutorial panel: moving through its tabs, the marked step texts, the links
 * and the saving of the "do not show" choice. The choice is written to the LogFile flag Tutorials
 * when the panel ends, whether it is closed or simply destroyed, and gTutorialClosed is true from
 * then on. That variable is global, so the tests in one process share it.
 */
#include "frmTutorial.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "ClickableLabel.h"
#include "GuidanceFixture.h"
#include "GuidanceTexts.h"
#include "RichTextBox.h"
#include "ShowOnceFlags.h"
#include "SupportContacts.h"

using frmTutorialTest = GuidanceTest;

TEST_F(frmTutorialTest, NextStepWalksTheTabsAndHidesOnTheLastOne)
{
    frmTutorial panel(workspace.get(), db, shell, SupportContacts::FromSettings(settings));
    EXPECT_EQ(panel.windowTitle(), "Tallyform for 2015 - On-Screen Instructions");
    EXPECT_EQ(panel.tabTutorial->currentIndex(), 0);
    EXPECT_EQ(panel.tabTutorial->tabText(4), "Step 4");
    EXPECT_FALSE(gTutorialClosed);

    panel.tabTutorial->setCurrentIndex(3);
    // The panel is not shown in this test, so isVisible() would be false either way; isHidden()
    // tells whether the button itself was hidden.
    EXPECT_FALSE(panel.cmdNext->isHidden());
    QTest::mouseClick(panel.cmdNext, Qt::LeftButton);
    EXPECT_EQ(panel.tabTutorial->currentIndex(), 4);
    EXPECT_TRUE(panel.cmdNext->isHidden());
    // Another screen turning the panel back shows the button again.
    panel.tabTutorial->setCurrentIndex(1);
    EXPECT_FALSE(panel.cmdNext->isHidden());
}

TEST_F(frmTutorialTest, EveryStepTextIsFilledWithItsPhrasesSetOff)
{
    frmTutorial panel(workspace.get(), db, shell, SupportContacts::FromSettings(settings));
    for (const NamedText& step : TutorialStepTexts()) {
        SCOPED_TRACE(step.boxName.toStdString());
        RichTextBox* box = panel.stepText(step.boxName);
        // Texts and boxes are tied together by name alone, so a name without a box has to stop the
        // test before the pointer is used.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->plainText(), step.body.text);
        for (const Emphasis& mark : step.body.marks) {
            const QTextCursor found = box->document().find(mark.phrase, 0, QTextDocument::FindCaseSensitively);
            ASSERT_FALSE(found.isNull()) << mark.phrase.toStdString();
            EXPECT_EQ(found.charFormat().fontWeight(), QFont::Bold);
        }
    }
    // The first "Save" of step 1, item 3 is the button, not the verb after it.
    const QTextDocument& save = panel.stepText("msg1_3")->document();
    const QTextCursor verb = save.find("save your", 0, QTextDocument::FindCaseSensitively);
    EXPECT_NE(verb.charFormat().fontWeight(), QFont::Bold);
    const QTextCursor w3 = panel.stepText("msgPrint_10")->document().find("W-3");
    EXPECT_EQ(w3.charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST_F(frmTutorialTest, LinksWithoutAnAddressAreHiddenAndTheOthersOpenThroughTheShell)
{
    settings.SaveSetting("Support", "SupportWebsite", "https://support.example.com/");
    settings.SaveSetting("Support", "RecipientArticle", "https://support.example.com/recipients");
    frmTutorial panel(workspace.get(), db, shell, SupportContacts::FromSettings(settings));
    panel.show();
    EXPECT_FALSE(panel.lblVideo->isVisibleTo(&panel));
    // A tab widget shows only its current page, so the labels on this tab count as visible only
    // once it is in front.
    panel.tabTutorial->setCurrentIndex(2);
    ASSERT_TRUE(panel.lblEmployee->isVisible());
    ASSERT_TRUE(panel.lblSupportStep2->isVisible());
    QTest::mouseClick(panel.lblEmployee, Qt::LeftButton);
    QTest::mouseClick(panel.lblSupportStep2, Qt::LeftButton);
    // RecipientArticle sits behind lblEmployee and SupportWebsite behind lblSupportStep2; the list
    // keeps the order of the clicks.
    EXPECT_EQ(shell.opened,
              (QStringList{"https://support.example.com/recipients", "https://support.example.com/"}));
    EXPECT_EQ(panel.lblSupportStep2->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(frmTutorialTest, ThePanelClosedByTheProgramEndingWritesItsChoiceOnce)
{
    storeFlag("Tutorials", "-1");
    {
        frmTutorial panel(workspace.get(), db, shell, SupportContacts::FromSettings(settings));
        // Ticking the box turns the stored "-1" into "0". Nothing calls close() in this block, so
        // the write comes from the destructor at its end.
        panel.chkDoNotShow->click();
        EXPECT_TRUE(panel.chkDoNotShow->font().bold());
    }
    EXPECT_EQ(storedFlag("Tutorials"), "0");
    EXPECT_TRUE(gTutorialClosed);

    // A failed write is the database object's to report; the panel still closes.
    exec("DELETE FROM LogFile");
    // The panel is built while LogFile still exists without a row, and the table goes only
    // afterwards, so that the write at closing is what fails.
    auto* panel = new frmTutorial(workspace.get(), db, shell, SupportContacts::FromSettings(settings));
    exec("DROP TABLE LogFile");
    panel->show();
    panel->close();
    flushDeletes();
    EXPECT_TRUE(gTutorialClosed);
    // One logged error means one attempt: closing and destroying the panel must not both write the
    // choice.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SQLErrors WHERE CalledFrom = 'Update LogFile'").toInt(), 1);
}
