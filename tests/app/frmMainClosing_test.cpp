/*
 * Checks that closing the main window offers a backup, that either answer lets it close, and that
 * the offer is left out once gBackupRestoreDone is set. Each round loads a window, queues the
 * answer before close() asks for it, and then reads the recorded message.
 */
#include "frmMain.h"

#include <QMdiArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "MainWindowGlobals.h"

class frmMainClosingTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installDataFile();
    }
};

TEST_F(frmMainClosingTest, ClosingOffersABackupUnlessOneWasMadeInThisRun)
{
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        frmMain& main = loadedWindow();
        // A plain widget in the MDI area stands for a screen still open; closing has to take it
        // off the display too.
        auto* leftOver = new QWidget(main.MDIClient->viewport());
        leftOver->setObjectName(QStringLiteral("frmCompanyNotes"));
        leftOver->show();
        prompter.shown.clear();
        prompter.answers.enqueue(answer);
        main.close();
        settle();
        // The Yes round queues no file name, and still a single message is expected.
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].title, QStringLiteral("Tallyform for 2015 - Backup Data"));
        EXPECT_EQ(prompter.shown[0].text, QStringLiteral("We recommend you back up data after every use.\r\n"
                                                         "Would you like to back up your data now?"));
        EXPECT_EQ(prompter.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Information);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(leftOver->isVisible());
    }

    frmMain& main = loadedWindow();
    prompter.shown.clear();
    gBackupRestoreDone = true;
    main.mnuExit_Click();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_FALSE(main.isVisible());
}
