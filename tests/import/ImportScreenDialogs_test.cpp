#include "ImportScreenDialogs.h"

#include "FakeFileChooser.h"
#include "FakePrompter.h"

#include <QApplication>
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

// The screen's message boxes and file dialogs stand over the screen, whatever window the
// program has active (none at all right after another dialog has closed), and over the
// screen's own window where that is the active one (the text import wizard).
TEST(ImportScreenDialogs, EachDialogStandsOverTheScreenOrItsActiveWindow)
{
    FakePrompter prompter;
    FakeFileChooser files;
    QWidget mainWindow;
    mainWindow.show();
    QDialog screen(&mainWindow);
    screen.show();
    QDialog wizard(&screen);
    wizard.show();
    ImportScreenDialogs dialogs(prompter, files, [] { return false; });
    dialogs.standOver(screen);
    for (QWidget* active : std::initializer_list<QWidget*>{nullptr, &mainWindow, &screen, &wizard}) {
        SCOPED_TRACE(active ? active == &wizard ? "the wizard active" : active == &screen ? "the screen active" : "the main window active"
                            : "no window active");
        QApplication::setActiveWindow(active);
        QWidget* expected = active == &wizard ? &wizard : &screen;
        dialogs.msgBox(QStringLiteral("Please select a payer first."));
        ASSERT_FALSE(prompter.shown.isEmpty());
        EXPECT_EQ(prompter.shown.last().owner, expected);
        dialogs.openFile({});
        dialogs.saveFile({});
        dialogs.chooseFolder({});
        ASSERT_EQ(files.asked.size(), 3);
        for (const FakeFileChooser::Asked& asked : std::as_const(files.asked))
            EXPECT_EQ(asked.request.owner, expected);
        files.asked.clear();
    }
    // A dialog given its own owner keeps it.
    Message over = Message::fromStyle(QStringLiteral("Saved."), 0);
    over.owner = &mainWindow;
    dialogs.show(over);
    EXPECT_EQ(prompter.shown.last().owner, &mainWindow);
    QApplication::setActiveWindow(nullptr);
}
