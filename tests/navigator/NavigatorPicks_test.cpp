#include <gtest/gtest.h>

#include "NavigatorGlobals.h"
#include "PanelDataFile.h"

namespace {

using Picks = PanelDataFile;

QStringList texts(const std::vector<ListLine>& lines)
{
    QStringList list;
    for (const ListLine& line : lines)
        list << line.tin;
    return list;
}

} // namespace

// ---- Recipient choice ------------------------------------------------------------------

TEST_F(Picks, RecipientWithoutReturnIsClearedAndShownForANewReturn)
{
    showRecipients({recipientLine(recipients()[0]), recipientLine(recipients()[1]), recipientLine(recipients()[2])});
    navigator->MutableState().deleteEnabled = true;

    navigator->SetRecipientSelection(1);

    EXPECT_EQ(screen->calls, (QStringList{"EnableCorrected", "SetTin 222-22-2222", "FullClear", "LoadRecipient",
                                          "FocusBox txtAcct", "txtIndex ", "EnableCorrected", "EnableSave",
                                          "EnableNew", "cmdSave &Save"}));
    const NavigatorState& state = navigator->State();
    EXPECT_EQ(state.recipientTin, "222-22-2222");
    EXPECT_EQ(state.persId, 2);
    EXPECT_EQ(state.workingIndex, 1);
    EXPECT_TRUE(state.topList);
    EXPECT_FALSE(state.bottomList);
    EXPECT_FALSE(state.deleteEnabled);
    EXPECT_FALSE(state.saveReadsEdit);
    EXPECT_EQ(navigator->RecipientSelection(), 1);
    EXPECT_EQ(navigator->Count1(), "2 of 3 recipients");
    EXPECT_EQ(tempInfoTins(), QStringList{"222-22-2222"});
    EXPECT_TRUE(picks->Proceed());
}

TEST_F(Picks, RecipientWithReturnHasItLoaded)
{
    addReturn(recipients()[1], 1);
    showRecipients({recipientLine(recipients()[0]), recipientLine(recipients()[1])});

    navigator->SetRecipientSelection(1);

    EXPECT_EQ(screen->calls, (QStringList{"EnableCorrected", "SetTin 222-22-2222", "BindRecord", "FocusBox txtAcct",
                                          "txtIndex 1", "EnableCorrected", "EnableSave", "EnableNew",
                                          "cmdSave &Save"}));
    EXPECT_EQ(picks->IndexForScreen(), 1);
    EXPECT_EQ(navigator->State().persId, 2);
    EXPECT_TRUE(tempInfoTins().isEmpty());
    EXPECT_EQ(navigator->Count1(), "2 of 2 recipients");
}

// One line of one: the counter names it with the noun of every count.
TEST_F(Picks, TheOnlyLineIsCountedWithTheNounOfEveryCount)
{
    showRecipients({recipientLine(recipients()[0])});
    navigator->SetRecipientSelection(0);
    EXPECT_EQ(navigator->Count1(), "1 of 1 recipients");

    addReturn(recipients()[1], 1);
    showFinished({finishedLine(recipients()[1], 1)});
    navigator->SetFinishedSelection(0);
    EXPECT_EQ(navigator->Count2(), "1 of 1 recipients");
}

TEST_F(Picks, UnsavedEditsAnsweredYesKeepTheEarlierLine)
{
    showRecipients({recipientLine(recipients()[0]), recipientLine(recipients()[1]), recipientLine(recipients()[2])});
    navigator->SetRecipientSelection(0);
    const QString countBefore = navigator->Count1();
    screen->calls.clear();
    screen->changed = true;
    screen->keepUser = true;

    navigator->SetRecipientSelection(2);

    EXPECT_EQ(screen->calls, QStringList{"DataEdited"});
    EXPECT_EQ(navigator->RecipientSelection(), 0);
    EXPECT_EQ(navigator->State().recipientTin, "111-11-1111");
    EXPECT_EQ(navigator->State().workingIndex, 0);
    EXPECT_EQ(navigator->Count1(), countBefore);
    EXPECT_EQ(tempInfoTins(), QStringList{"111-11-1111"});
    EXPECT_FALSE(picks->Proceed());

    // No: the new recipient is taken up and the edits are given up.
    screen->calls.clear();
    screen->keepUser = false;
    navigator->SetRecipientSelection(2);
    EXPECT_EQ(screen->calls.value(0), "DataEdited");
    EXPECT_TRUE(screen->calls.contains("LoadRecipient"));
    EXPECT_EQ(navigator->State().recipientTin, "333-33-3333");
    EXPECT_EQ(tempInfoTins(), QStringList{"333-33-3333"});
}

// On the W-2 the state notice is emptied before the question about unsaved edits.
TEST_F(Picks, TheW2sStateNoticeIsEmptiedBeforeTheUnsavedEditsQuestion)
{
    screen = std::make_unique<PanelFakeScreen>(QStringLiteral("W2"));
    source.screen = screen.get();
    navigator->MutableState().formKey = QStringLiteral("W2");
    showRecipients({recipientLine(recipients()[0]), recipientLine(recipients()[1])});
    navigator->SetRecipientSelection(0);
    screen->calls.clear();
    screen->changed = true;
    screen->keepUser = true;

    navigator->SetRecipientSelection(1);

    EXPECT_EQ(screen->calls, (QStringList{"ClearStateNotice", "DataEdited"}));
    EXPECT_EQ(navigator->RecipientSelection(), 0);
}

TEST_F(Picks, RecipientChoiceOnASummaryFormOnlyDropsTheSelection)
{
    navigator->MutableState().formKey = QStringLiteral("1096");
    showRecipients({recipientLine(recipients()[0])});
    insertRow(QStringLiteral("TempInfo"), {{QStringLiteral("SSN"), QStringLiteral("999-99-9999")}});

    navigator->SetRecipientSelection(0);

    EXPECT_EQ(navigator->RecipientSelection(), std::nullopt);
    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_EQ(tempInfoTins(), QStringList{"999-99-9999"});
    EXPECT_TRUE(navigator->State().topList);
}

// ---- Finished-return loading ------------------------------------------------------------

TEST_F(Picks, FinishedReturnIsLoadedWithItsKeys)
{
    addReturn(recipients()[1], 3);
    showFinished({finishedLine(recipients()[0], 1), finishedLine(recipients()[1], 3)});
    insertRow(QStringLiteral("TempInfo"), {{QStringLiteral("SSN"), QStringLiteral("999-99-9999")}});

    navigator->SetFinishedSelection(1);

    EXPECT_EQ(screen->calls, (QStringList{"EnableCorrected", "SetTin 222-22-2222", "BindRecord", "FocusBox txtAcct",
                                          "txtIndex ", "EnableCorrected", "cmdSave &Save", "EnableSave",
                                          "EnableNew", "EnableDelete"}));
    const NavigatorState& state = navigator->State();
    EXPECT_EQ(state.recipientTin, "222-22-2222");
    EXPECT_EQ(state.persId, 2);
    EXPECT_EQ(state.clientId, 3);
    EXPECT_EQ(state.finishedIndex, 1);
    EXPECT_EQ(state.workingIndex, std::nullopt);
    EXPECT_TRUE(state.bottomList);
    EXPECT_FALSE(state.topList);
    EXPECT_TRUE(state.deleteEnabled);
    EXPECT_EQ(picks->Side(), SearchSide::Bottom);
    EXPECT_EQ(navigator->Count2(), "2 of 2 recipients");
    EXPECT_TRUE(tempInfoTins().isEmpty());
}

TEST_F(Picks, ReturnGoneSinceTheListWasFilledLoadsNothingButTakesTheKeys)
{
    addReturn(recipients()[1], 3);
    showFinished({finishedLine(recipients()[0], 4), finishedLine(recipients()[1], 3)});
    navigator->SetFinishedSelection(1);
    screen->calls.clear();

    navigator->SetFinishedSelection(0);   // Jane's return 4 is not on file

    EXPECT_EQ(screen->calls, (QStringList{"DataEdited", "EnableCorrected", "txtIndex ", "EnableCorrected",
                                          "cmdSave &Save", "EnableSave", "EnableNew", "EnableDelete"}));
    EXPECT_EQ(navigator->State().recipientTin, "111-11-1111");
    EXPECT_EQ(navigator->State().persId, 1);
    EXPECT_EQ(navigator->State().clientId, 4);
    EXPECT_EQ(navigator->Count2(), "1 of 2 recipients");
}

TEST_F(Picks, FinishedPickWithUnsavedEditsAnsweredYesKeepsTheShownReturn)
{
    addReturn(recipients()[0], 1);
    addReturn(recipients()[1], 1);
    showFinished({finishedLine(recipients()[0], 1), finishedLine(recipients()[1], 1)});
    navigator->SetFinishedSelection(0);
    screen->calls.clear();
    screen->changed = true;
    screen->keepUser = true;

    navigator->SetFinishedSelection(1);

    EXPECT_EQ(screen->calls, QStringList{"DataEdited"});
    EXPECT_EQ(navigator->FinishedSelection(), 0);
    EXPECT_EQ(navigator->State().recipientTin, "111-11-1111");
    EXPECT_EQ(navigator->State().persId, 1);
}

TEST_F(Picks, FinishedPickWithoutPayerChangesNothing)
{
    navigator->MutableState().payerKey.reset();
    showFinished({finishedLine(recipients()[0], 1)});

    navigator->SetFinishedSelection(0);

    EXPECT_TRUE(screen->calls.isEmpty());
    EXPECT_FALSE(navigator->State().bottomList);
    EXPECT_TRUE(navigator->State().recipientTin.isEmpty());
}

// ---- Search -----------------------------------------------------------------------------

class PickSearch : public PanelDataFile {
protected:
    void SetUp() override
    {
        PanelDataFile::SetUp();
        navigator->SetSortText(QStringLiteral("Last Name"));
        navigator->cboSort_Click();
        screen->calls.clear();   // the refilled lists emptied the screen
    }
    void search(const QString& text)
    {
        picks->SetSearchText(text);
        picks->cmdSearch_Click();
    }
};

TEST_F(PickSearch, OneMatchTakesTheRecipientUp)
{
    ASSERT_EQ(navigator->RecipientLines().size(), 3u);

    search(QStringLiteral("SMITH"));

    EXPECT_EQ(navigator->RecipientLines().size(), 3u);
    ASSERT_TRUE(navigator->RecipientSelection());
    EXPECT_EQ(navigator->RecipientLines()[static_cast<std::size_t>(*navigator->RecipientSelection())].tin,
              "333-33-3333");
    EXPECT_EQ(navigator->State().recipientTin, "333-33-3333");
    EXPECT_TRUE(screen->calls.contains("LoadRecipient"));
    EXPECT_FALSE(screen->calls.contains("FullClear") && screen->calls.last() == "FullClear");
    EXPECT_EQ(tempInfoTins(), QStringList{"333-33-3333"});
}

TEST_F(PickSearch, ManyMatchesNarrowTheListAndEmptyTheScreen)
{
    search(QStringLiteral("doe"));

    EXPECT_EQ(texts(navigator->RecipientLines()), (QStringList{"111-11-1111", "222-22-2222"}));
    EXPECT_EQ(navigator->hiddenRecipients.size(), 3u);
    // The lists refilled before the search (the recipients, then the finished returns),
    // then the search, each empty the screen.
    EXPECT_EQ(screen->calls, (QStringList{"FullClear", "FullClear", "FullClear"}));
    EXPECT_TRUE(navigator->State().recipientTin.isEmpty());

    // Backspace in the search box brings the full list back.
    picks->txtSearch_KeyPress(8);
    EXPECT_EQ(navigator->RecipientLines().size(), 3u);
}

TEST_F(PickSearch, NoMatchKeepsTheFullListAndEmptiesTheScreen)
{
    // The keys at the end of a line are not searched.
    for (const QString& text : {QStringLiteral("nobody"), QStringLiteral("     3")}) {
        screen->calls.clear();
        search(text);
        EXPECT_EQ(navigator->RecipientLines().size(), 3u) << text.toStdString();
        EXPECT_EQ(screen->calls, (QStringList{"FullClear", "FullClear", "FullClear"})) << text.toStdString();
    }
}

TEST_F(PickSearch, SearchWithoutPayerOrTextOrAfterYesDoesNothing)
{
    // No search text: nothing, no message.
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("Search for Recipient")}) {
        search(text);
        EXPECT_TRUE(prompter.shown.isEmpty());
        EXPECT_TRUE(screen->calls.isEmpty());
    }

    // Unsaved edits: Yes keeps the user on the screen.
    screen->changed = true;
    prompter.answers.enqueue(MsgResult::Yes);
    search(QStringLiteral("doe"));
    EXPECT_EQ(shown(), QStringList{"1099-MISC|you have unsaved data.  Click Update on the form screen to save your "
                                   "data and continue."});
    EXPECT_EQ(prompter.shown.last().style(), 4 + 32);
    EXPECT_EQ(navigator->RecipientLines().size(), 3u);
    EXPECT_TRUE(screen->calls.isEmpty());

    // No payer chosen.
    prompter.shown.clear();
    navigator->MutableState().payerText = NavigatorState::selectPayerText();
    search(QStringLiteral("doe"));
    EXPECT_EQ(shown(), QStringList{"Tax Form|Please select a payer (company)."});
    EXPECT_EQ(prompter.shown.last().style(), 48);
    EXPECT_EQ(navigator->RecipientLines().size(), 3u);
}

TEST_F(PickSearch, FinishedPickRestoresTheNarrowedRecipientList)
{
    search(QStringLiteral("doe"));
    ASSERT_EQ(navigator->RecipientLines().size(), 2u);
    addReturn(recipients()[0], 1);
    showFinished({finishedLine(recipients()[0], 1)});

    navigator->SetFinishedSelection(0);

    EXPECT_EQ(texts(navigator->RecipientLines()), (QStringList{"111-11-1111", "222-22-2222", "333-33-3333"}));
    EXPECT_EQ(navigator->RecipientSelection(), std::nullopt);
    EXPECT_TRUE(screen->calls.contains("BindRecord"));
}
