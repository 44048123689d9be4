/*
 * Checks how HTMLHelp turns its properties into requests for a HelpViewer, and which messages it
 * gives when it refuses one. A fake viewer records the requests and hands out window handles, a
 * fake prompter records the messages, and the help "file" is a folder of small pages under the
 * program folder. Callers set properties first and then call a display method, so the tests also
 * check which properties survive a call. ShowHelpTopic and ShowWinHelp are tested as the shorter
 * ways into the same viewer.
 */
#include "HTMLHelp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "GuidanceFixture.h"

namespace {

// Records the requests and answers each display with a window handle.
class FakeViewer : public HelpViewer {
public:
    qintptr HtmlHelp(const HelpRequest& request) override
    {
        // Closing and text popups open no help window, so they answer 0; the other commands answer
        // a handle that HTMLHelp keeps for HHWndHandle.
        requests.append(request);
        return request.command == HelpCommand::CloseAll || request.command == HelpCommand::DisplayTextPopup
            ? 0
            : nextHandle;
    }
    bool IsHelpWindow(qintptr handle) const override { return handle == openHandle; }
    void InvokeWhatsThis(qintptr window) override { whatsThis.append(window); }

    QList<HelpRequest> requests;
    QList<qintptr> whatsThis;
    qintptr nextHandle = 7;
    // Kept apart from nextHandle so that a test can close the window: with 7 handed out and
    // openHandle set to 0, handle 7 is no longer a help window.
    qintptr openHandle = 7;
};

// Connects one HTMLHelp to the fakes. No help folder exists until a test makes one, which lets the
// missing folder be tested too.
class HTMLHelpTest : public FreshProgramFolder {
protected:
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        help.SetPrompter(&prompter);
        help.SetViewer(&viewer);
    }
    // The help folder with the given pages.
    QString makeHelpFolder(const QStringList& pages)
    {
        // The pages need only exist, since the fake viewer opens none of them; a test names just
        // the pages its checks look for.
        const QString folder = programFolder() + "Tallyform2015.help";
        QDir().mkpath(folder);
        for (const QString& page : pages) {
            QFile file(folder + "/" + page);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html><body>page</body></html>");
        }
        return folder;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts.append(message.text);
        return texts;
    }

    FakePrompter prompter;
    FakeViewer viewer;
    HTMLHelp help;
};

} // namespace

TEST_F(HTMLHelpTest, TheHelpFileIsTheProgramFoldersHelpFolderForSelectorOneOnly)
{
    // Only selector 1 gives a path; its neighbours 0 and 2 give an empty name, and no message is
    // asked for.
    EXPECT_EQ(help.HHSetHelpFile(1), programFolder() + "Tallyform2015.help");
    EXPECT_EQ(help.HHSetHelpFile(0), "");
    EXPECT_EQ(help.HHSetHelpFile(2), "");
}

TEST_F(HTMLHelpTest, EveryHelpButtonOpensItsTopicInTheMainWindow)
{
    const QString folder = makeHelpFolder({"TOC.htm", "Company0.htm", "Import0.htm"});
    ShowHelpTopic(HelpTopics::Payer, prompter, viewer);
    ShowHelpTopic(HelpTopics::Import, prompter, viewer);
    // The user guide right after a help button opens the contents, not the last topic.
    ShowHelpTopic(HelpTopics::Contents, prompter, viewer);
    ASSERT_EQ(viewer.requests.size(), 3);
    const QStringList topics{"Company0.htm", "Import0.htm", "TOC.htm"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(viewer.requests[i].command, HelpCommand::DisplayTopic);
        // The window name follows the folder after a ">", while the page travels separately as the
        // topic.
        EXPECT_EQ(viewer.requests[i].file, folder + ">Main");
        EXPECT_EQ(viewer.requests[i].topic, topics[i]);
        EXPECT_EQ(viewer.requests[i].owner, 0);
    }
    ASSERT_TRUE(gHTMLHelp);
    EXPECT_EQ(gHTMLHelp->CHMFile, folder);
    EXPECT_EQ(gHTMLHelp->HHWndHandle(), 7);
    EXPECT_TRUE(prompter.shown.isEmpty());
    // This global object outlives the test, but the fakes it was used with do not, so it is
    // dropped here.
    gHTMLHelp.reset();
}

TEST_F(HTMLHelpTest, AMissingHelpFolderOrPageIsReportedAndNothingOpens)
{
    // The folder does not exist yet, so the message names the folder and the page is never
    // reached.
    help.CHMFile = help.HHSetHelpFile(1);
    help.HHWindow = "Main";
    help.HHTopicURL = "Company0.htm";
    help.HHDisplayTopicURL(0);
    const QString folder = programFolder() + "Tallyform2015.help";
    EXPECT_EQ(messageTexts(), QStringList{"The file " + folder + " does not exist.\n"
                                          "Please make sure the correct path and file name have been specified."});
    EXPECT_EQ(prompter.shown[0].title, "HTML Help Class");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Exclamation);

    makeHelpFolder({"TOC.htm"});
    // The part from "#" on is a place within the page and not in the file name, so the check and
    // the message use Reports.htm alone.
    help.HHTopicURL = "Reports.htm#totals";
    help.HHDisplayTopicURL(0);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[1].text, "The file " + folder + "/Reports.htm does not exist.\n"
                                      "Please make sure the correct path and file name have been specified.");
    EXPECT_TRUE(viewer.requests.isEmpty());
    // Nothing was displayed, so there is no window to hand out.
    EXPECT_EQ(help.HHWndHandle(), 0);
    EXPECT_EQ(prompter.shown.last().text, "No HTML Help window handle to retrieve.");
    EXPECT_EQ(prompter.shown.last().icon, MsgIcon::Information);
}

TEST_F(HTMLHelpTest, TheFileArgumentNamesTheWindowOnlyWhenThereIsOne)
{
    const QString folder = makeHelpFolder({"TOC.htm"});
    help.CHMFile = "Tallyform2015.help";   // a bare name: completed with the program folder
    // A name of blanks counts as no window, so the first request carries the folder without ">".
    help.HHWindow = "   ";
    help.HHTopicURL = "";
    help.HHDisplayTopicURL(0);
    // The completed path is written back into the property, so later calls start from the full
    // name.
    EXPECT_EQ(help.CHMFile, folder);
    help.HHWindow = "Main";
    // With this set, the caller's handle 42 arrives as the owner of the contents request.
    help.HHShowOnTop = true;
    help.HHDisplayContents(42);
    help.HHKeyword = "payer;recipient";
    help.HHDisplayKeyword(0);
    // Three calls make four requests, because the keyword look-up first displays a topic and then
    // sends the look-up itself.
    ASSERT_EQ(viewer.requests.size(), 4);
    EXPECT_EQ(viewer.requests[0].file, folder);
    EXPECT_EQ(viewer.requests[0].topic, "");
    EXPECT_EQ(viewer.requests[1].file, folder + ">Main");
    EXPECT_EQ(viewer.requests[1].command, HelpCommand::DisplayToc);
    EXPECT_EQ(viewer.requests[1].owner, 42);
    // Look-ups pass the folder alone and name the window in their record; empty
    // message texts are left to the viewer.
    EXPECT_EQ(viewer.requests[2].command, HelpCommand::DisplayTopic);
    EXPECT_EQ(viewer.requests[3].command, HelpCommand::KeywordLookup);
    EXPECT_EQ(viewer.requests[3].file, folder);
    EXPECT_EQ(viewer.requests[3].link.keywords, "payer;recipient");
    EXPECT_EQ(viewer.requests[3].link.window, "Main");
    // Null, not merely empty: it tells the viewer that no title was given.
    EXPECT_TRUE(viewer.requests[3].link.msgTitle.isNull());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(HTMLHelpTest, ANameThatIsNoHelpFileIsRefused)
{
    // The help file here is a folder ending in .help, so even a .chm name is refused. The ending
    // is checked before existence: neither name exists, yet the message is about validity.
    help.CHMFile = programFolder() + "Tallyform2015.chm";
    help.HHDisplayIndex(0);
    help.HHRegister("guide.pdf");
    EXPECT_EQ(messageTexts(), (QStringList{programFolder() + "Tallyform2015.chm is not a valid HTML Help file.",
                                           "guide.pdf is not a valid HTML Help file."}));
    EXPECT_TRUE(viewer.requests.isEmpty());
}

TEST_F(HTMLHelpTest, TheWindowHandleTellsWhenTheWindowHasBeenClosed)
{
    makeHelpFolder({"TOC.htm"});
    help.CHMFile = help.HHSetHelpFile(1);
    help.HHDisplayTopicURL(0);
    EXPECT_EQ(help.HHWndHandle(), 7);
    viewer.openHandle = 0;   // the user closed the help window
    // The first call finds handle 7 gone, says so and forgets it; the second has no handle left
    // and gives the other message.
    EXPECT_EQ(help.HHWndHandle(), 0);
    EXPECT_EQ(help.HHWndHandle(), 0);
    EXPECT_EQ(messageTexts(), (QStringList{"The last HTML Help window opened has been closed.",
                                           "No HTML Help window handle to retrieve."}));
    // The close request goes out even though no window is known any more.
    help.HHClose();
    EXPECT_EQ(viewer.requests.last().command, HelpCommand::CloseAll);
}

TEST_F(HTMLHelpTest, APopupUsesItsFontForOnePopupAndAnEmptyTextShowsNothing)
{
    // Type 4 takes the popup's text from HHPopupText; the file popup further down uses type 1.
    help.HHPopupType = 4;
    help.HHPopupText = "";
    help.HHPopupTextBold = true;
    help.HHDisplayPopup(5);
    EXPECT_TRUE(viewer.requests.isEmpty());
    // The call with no text stops before the reset, so the bold setting waits for the next popup
    // that is really shown.
    EXPECT_TRUE(help.HHPopupTextBold);

    help.HHPopupText = "Box 1 holds the rents.";
    help.HHPopupCustomColors = true;
    // Two different colours are set to show which one wins: with custom colours on, the request
    // carries 0x0000FF and not 0x00FF00.
    help.HHPopupCustomTextColor = 0x0000FF;
    help.HHPopupTextColor = 0x00FF00;
    help.HHDisplayPopup(5);
    ASSERT_EQ(viewer.requests.size(), 1);
    const HelpRequest& popup = viewer.requests[0];
    EXPECT_EQ(popup.command, HelpCommand::DisplayTextPopup);
    EXPECT_EQ(popup.owner, 5);
    EXPECT_EQ(popup.file, "");
    EXPECT_EQ(popup.popup.text, "Box 1 holds the rents.");
    // Font name, size, character set and styles, with a space after each style. Without bold the
    // same text ends right after the last comma and space, as the second popup shows.
    EXPECT_EQ(popup.popup.font, "Arial, 10, ascii, Bold ");
    EXPECT_EQ(popup.popup.textColor, 0x0000FFu);
    // The colours and the font last for one popup; the text stays.
    EXPECT_FALSE(help.HHPopupTextBold);
    EXPECT_EQ(help.HHPopupTextColor, 0u);
    EXPECT_EQ(help.HHPopupTextFont, "Arial");
    EXPECT_EQ(help.HHPopupText, "Box 1 holds the rents.");
    // The switch for custom colours is not part of the reset and stays on for later popups.
    EXPECT_TRUE(help.HHPopupCustomColors);

    help.HHDisplayPopup(5);
    EXPECT_EQ(viewer.requests.last().popup.font, "Arial, 10, ascii, ");
}

TEST_F(HTMLHelpTest, APopupFromAFileChecksBothNames)
{
    const QString folder = makeHelpFolder({"TOC.htm"});
    help.CHMFile = folder;
    help.HHPopupType = 1;
    // The ending .doc is refused with a message and no request, so the .txt popup below is the
    // first one the viewer sees.
    help.HHPopupFile = "popups.doc";
    help.HHPopupID = 12;
    help.HHDisplayPopup(0);
    EXPECT_EQ(messageTexts(),
              QStringList{"The file specified as the text popup source, 'popups.doc', is not a valid popup file."});
    help.HHPopupFile = "popups.txt";
    help.HHDisplayPopup(0);
    ASSERT_EQ(viewer.requests.size(), 1);
    // The text file is named as a page inside the help folder, joined by "::/". The number 12
    // picks the string in it, and the text stays null because the viewer is to read it.
    EXPECT_EQ(viewer.requests[0].file, folder + "::/popups.txt");
    EXPECT_EQ(viewer.requests[0].popup.stringId, 12);
    EXPECT_TRUE(viewer.requests[0].popup.text.isNull());
}

TEST_F(HTMLHelpTest, NothingIsRegisteredWithTheSystemHere)
{
    const QString folder = makeHelpFolder({"TOC.htm"});
    // This check gives no message; the three expected below come from the three calls after the
    // queries, in that order.
    help.HHCheckRegistry(folder);
    EXPECT_EQ(help.HHRegFileName(), "");
    EXPECT_EQ(help.HHRegFilePath(), "");
    EXPECT_FALSE(help.HHRegFileExists());
    // A bare name is refused for lack of a path, although the same name is completed with the
    // program folder when used for display.
    help.HHRegister("Tallyform2015.help");
    help.HHUnRegister(folder);
    help.HHRegister(folder);
    EXPECT_EQ(messageTexts(),
              (QStringList{"Cannot register Tallyform2015.help without having a supplied path.\"",
                           "The file " + folder + " is not registered.  HHUnRegister will not be run as no action "
                           "need be taken.",
                           "HTML Help Class: HHRegister Error"}));
    EXPECT_FALSE(help.HHInstalled());
    EXPECT_EQ(help.HHVersion(), "");
    EXPECT_EQ(help.HHFriendlyName(), "unknown");
}

TEST_F(HTMLHelpTest, TheMinimumCheckFailsOnUnknownCodesAndStoresUnknown)
{
    // Both calls answer false, but only the second stores anything: after the first the version is
    // still empty, after the second all four texts are "unknown".
    EXPECT_FALSE(help.HHVerifyMinConfig(16, 256));
    EXPECT_EQ(help.HHVersion(), "");
    EXPECT_FALSE(help.HHVerifyMinConfig(27, 274));
    EXPECT_EQ(help.HHVersion(), "unknown");
    EXPECT_EQ(help.IEVersion(), "unknown");
    EXPECT_EQ(help.HHFriendlyName(), "unknown");
    EXPECT_EQ(help.IEFriendlyName(), "unknown");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(HTMLHelpTest, TheOlderHelpCommandsNeedAHelpFileAndAKnownCommand)
{
    // The file name is checked before the command: 3 is refused here with a blank name but works
    // below with a real one.
    ShowWinHelp("", 3, prompter, viewer);
    ShowWinHelp("  ", 5, prompter, viewer);
    ShowWinHelp(help.HHSetHelpFile(1), 5, prompter, viewer);
    EXPECT_EQ(messageTexts(),
              (QStringList{"No Help File Available", "No Help File Available", "Invalid Help Command Value"}));
    EXPECT_EQ(prompter.shown[0].shownTitle(), "Tallyform for 2015");
    EXPECT_TRUE(viewer.requests.isEmpty());
    // No help folder was made in this test, and still both requests go out: these commands do not
    // check that it exists. Command 3 asks for the contents and 2 closes the help.
    ShowWinHelp(help.HHSetHelpFile(1), 3, prompter, viewer);
    ShowWinHelp(help.HHSetHelpFile(1), 2, prompter, viewer);
    ASSERT_EQ(viewer.requests.size(), 2);
    EXPECT_EQ(viewer.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(viewer.requests[1].command, HelpCommand::CloseAll);
}
