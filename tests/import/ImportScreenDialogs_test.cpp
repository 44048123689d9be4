#include "ImportScreenDialogs.h"

#include "FakeFileChooser.h"
#include "FakePrompter.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <memory>

// The text import wizard, watched, counts among the screen's own dialogs while it is
// shown: every activation of the screen meanwhile is its doing, and so is the one that
// follows its closing when it had taken the focus from the screen; then the screen's
// activations are the user's again. A message box over the wizard changes nothing of
// that, nor does the wizard being deleted while shown or outliving the screen's dialogs.
TEST(ImportScreenDialogs, AWatchedWindowCountsAmongTheDialogsWhileItIsShown)
{
    FakePrompter prompter;
    FakeFileChooser files;
    bool screenHasFocus = true;
    auto dialogs = std::make_unique<ImportScreenDialogs>(prompter, files, [&] { return screenHasFocus; });
    EXPECT_FALSE(dialogs->activationIsTheirs());

    auto wizard = std::make_unique<QDialog>();
    dialogs->watch(*wizard);
    wizard->show();
    screenHasFocus = false;   // the wizard holds the focus
    EXPECT_TRUE(dialogs->activationIsTheirs());
    screenHasFocus = true;    // the user clicks the screen and back
    EXPECT_TRUE(dialogs->activationIsTheirs());
    screenHasFocus = false;
    prompter.answers.enqueue(MsgResult::OK);
    dialogs->msgBox(QStringLiteral("over the wizard"), 0, QStringLiteral("Text Import Wizard"));
    EXPECT_TRUE(dialogs->activationIsTheirs());

    // Process closes the wizard: the activation that brings the screen back is its own.
    wizard->hide();
    EXPECT_TRUE(dialogs->activationIsTheirs());
    EXPECT_FALSE(dialogs->activationIsTheirs());

    // Shown again and deleted while shown.
    screenHasFocus = true;
    wizard->show();
    EXPECT_TRUE(dialogs->activationIsTheirs());
    screenHasFocus = false;
    wizard.reset();
    EXPECT_TRUE(dialogs->activationIsTheirs());
    EXPECT_FALSE(dialogs->activationIsTheirs());

    // A wizard that outlives the screen's dialogs (the screen's children go last).
    auto last = std::make_unique<QDialog>();
    dialogs->watch(*last);
    last->show();
    dialogs.reset();
    last.reset();
}
