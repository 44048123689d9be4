/*
 * Checks a message box whose buttons carry the caller's own labels. The style number is tested
 * alone first; the other tests call MsgBoxHooked with a FakePrompter, which records each box in
 * shown and takes the button to press from answers. What the caller passes in is then compared
 * with the recorded box, and the returned result with the queued answer.
 */
#include "MsgBoxHooked.h"

#include "FakePrompter.h"
#include "FreshProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(MsgBoxHooked, StyleAddsTheButtonSetToIconAndDefaultButton)
{
    // The button set counts 3 with a third button and 4 without: 3 + 32 + 512 = 547, 4 + 32 + 512
    // = 548, and 4 + 48 + 256 = 308.
    EXPECT_EQ(MsgBoxHookedStyle(32, 512, true), 547);
    EXPECT_EQ(MsgBoxHookedStyle(32, 512, false), 548);
    EXPECT_EQ(MsgBoxHookedStyle(48, 256, false), 308);
    EXPECT_EQ(MsgBoxHookedStyle(0, 0, true), 3);
}

using MsgBoxHookedFiles = FreshProgramFolder;

TEST_F(MsgBoxHookedFiles, ThreeLabelsRelabelYesNoCancelWithTheThirdAsDefault)
{
    // An empty file is enough here, since the box carries the icon as a path and the test only
    // needs that path to exist.
    const QString icon = inProgramFolder("import.ico");
    QFile file(icon);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    FakePrompter prompter;
    const MsgResult result = MsgBoxHooked(prompter, "Overwrite existing records?", "Import",
                                          32, 512, 100, 0, "Overwrite", "Add", "Cancel", icon);
    ASSERT_EQ(prompter.shown.size(), 1);
    const Message& box = prompter.shown.first();
    EXPECT_EQ(box.style(), 547);
    EXPECT_EQ(box.text, "Overwrite existing records?");
    EXPECT_EQ(box.title, "Import");
    EXPECT_EQ(box.buttonResults(),
              (QList<MsgResult>{MsgResult::Yes, MsgResult::No, MsgResult::Cancel}));
    EXPECT_EQ(box.labels, (QMap<MsgResult, QString>{{MsgResult::Yes, "Overwrite"},
                                                    {MsgResult::No, "Add"},
                                                    {MsgResult::Cancel, "Cancel"}}));
    EXPECT_EQ(box.position, QPoint(100, 0));
    EXPECT_EQ(box.iconFile, icon);
    // Unanswered, the default (third) button is pressed.
    EXPECT_EQ(int(result), 2);
}

TEST(MsgBoxHooked, TwoLabelsGiveTwoButtonsAndAMissingIconFileGivesNoIcon)
{
    FakePrompter prompter;
    // The first call names a file that does not exist and the second names none; both must give
    // the same box, so one loop checks them. The style is 4 + 32 + 0 = 36.
    MsgBoxHooked(prompter, "Keep?", "T", 32, 0, 0, 0, "Keep", "Drop", std::nullopt,
                 "/nonexistent/folder/missing.ico");
    MsgBoxHooked(prompter, "Keep?", "T", 32, 0, 0, 0, "Keep", "Drop");
    ASSERT_EQ(prompter.shown.size(), 2);
    for (const Message& box : prompter.shown) {
        EXPECT_EQ(box.style(), 36);
        EXPECT_EQ(box.buttonResults(), (QList<MsgResult>{MsgResult::Yes, MsgResult::No}));
        EXPECT_EQ(box.labels,
                  (QMap<MsgResult, QString>{{MsgResult::Yes, "Keep"}, {MsgResult::No, "Drop"}}));
        EXPECT_TRUE(box.iconFile.isEmpty());
        // 0, 0 leaves the box where it opens.
        EXPECT_EQ(box.position, QPoint(0, 0));
    }
}

TEST(MsgBoxHooked, AnEmptyLabelKeepsTheButtonsOwnText)
{
    FakePrompter prompter;
    // An empty third label still asks for a third button: the style is 3 + 32 = 35, where
    // std::nullopt would give 36. Only labels with text reach the map.
    MsgBoxHooked(prompter, "Go on?", "T", 32, 0, 0, 0, "Go on", "", "");
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.first().style(), 35);
    EXPECT_EQ(prompter.shown.first().labels,
              (QMap<MsgResult, QString>{{MsgResult::Yes, "Go on"}}));
}

TEST(MsgBoxHooked, ReturnsThePressedButtonOfEachLabel)
{
    for (const MsgResult pressed : {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}) {
        // A new prompter for each round leaves exactly one answer in the queue.
        FakePrompter prompter;
        prompter.answers.enqueue(pressed);
        const MsgResult result = MsgBoxHooked(prompter, "Overwrite?", "Import", 32, 512, 0, 0,
                                              "Overwrite", "Add", "Cancel");
        EXPECT_EQ(result, pressed);
    }
    // Pins the numbers behind the names, since the result is compared as a plain int in an earlier
    // test.
    EXPECT_EQ(int(MsgResult::Yes), 6);
    EXPECT_EQ(int(MsgResult::No), 7);
    EXPECT_EQ(int(MsgResult::Cancel), 2);
}
