#include "FakePrompter.h"
#include "MessageBoxPrompter.h"
#include "WaitMs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Prompter, StyleNumbersDecodeIntoButtonsIconAndDefault)
{
    struct Case {
        int style;
        MsgButtons buttons;
        MsgIcon icon;
        int defaultButton;
    };
    const Case cases[] = {
        {0, MsgButtons::OKOnly, MsgIcon::None, 0},
        {16, MsgButtons::OKOnly, MsgIcon::Critical, 0},
        {36, MsgButtons::YesNo, MsgIcon::Question, 0},
        {292, MsgButtons::YesNo, MsgIcon::Question, 1},
        {547, MsgButtons::YesNoCancel, MsgIcon::Question, 2},
        {53, MsgButtons::RetryCancel, MsgIcon::Exclamation, 0},
        {65, MsgButtons::OKCancel, MsgIcon::Information, 0},
    };
    for (const Case& c : cases) {
        const Message m = Message::fromStyle(QStringLiteral("t"), c.style);
        EXPECT_EQ(m.buttons, c.buttons) << c.style;
        EXPECT_EQ(m.icon, c.icon) << c.style;
        EXPECT_EQ(m.defaultButton, c.defaultButton) << c.style;
        EXPECT_EQ(m.style(), c.style);
    }
}

TEST(Prompter, EmptyTitleShowsTheProgramTitle)
{
    EXPECT_EQ(Message::fromStyle("x", 0).shownTitle(), "Tallyform for 2015");
    EXPECT_EQ(Message::fromStyle("x", 0, "1099-MISC").shownTitle(), "1099-MISC");
}

TEST(FakePrompter, RecordsMessagesAndAnswersFromItsQueue)
{
    FakePrompter prompter;
    prompter.answers.enqueue(MsgResult::No);
    EXPECT_EQ(prompter.msgBox("first", 36, "Title"), MsgResult::No);
    // Queue empty: the default button answers.
    EXPECT_EQ(prompter.msgBox("second", 292), MsgResult::No);
    EXPECT_EQ(prompter.msgBox("third", 0), MsgResult::OK);
    ASSERT_EQ(prompter.shown.size(), 3);
    EXPECT_EQ(prompter.shown[0].text, "first");
    EXPECT_EQ(prompter.shown[0].title, "Title");
    EXPECT_EQ(prompter.shown[0].icon, MsgIcon::Question);

    prompter.inputs.enqueue("typed");
    EXPECT_EQ(prompter.inputBox("Name?", "T", "def"), "typed");
    EXPECT_EQ(prompter.inputBox("Again?", "T", "def"), "def");
    EXPECT_EQ(prompter.prompts, (QList<QString>{"Name?", "Again?"}));
}

// Presses the button with the given text on the message box that is open next.
static void pressWhenShown(const QString& buttonText, QStringList* seenTexts)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            seenTexts->append(button->text());
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        box->reject();
    });
}

TEST(MessageBoxPrompter, ShowsRelabelledButtonsAndAnswersWithTheirResult)
{
    MessageBoxPrompter prompter;
    Message message = Message::fromStyle("Overwrite or add?", 547, "Import");
    message.labels = {{MsgResult::Yes, "Overwrite"}, {MsgResult::No, "Add"}, {MsgResult::Cancel, "Cancel"}};

    QStringList seen;
    pressWhenShown("Add", &seen);
    EXPECT_EQ(prompter.show(message), MsgResult::No);
    EXPECT_TRUE(seen.contains("Overwrite"));
    EXPECT_TRUE(seen.contains("Add"));
    EXPECT_TRUE(seen.contains("Cancel"));

    seen.clear();
    pressWhenShown("no such button", &seen);
    EXPECT_EQ(prompter.show(message), MsgResult::Cancel);
}

TEST(MessageBoxPrompter, AnInformingMessageWaitsUntilTheTransactionHasEnded)
{
    MessageBoxPrompter prompter;
    QStringList seen;
    BeginNoEventProcessing();
    EXPECT_EQ(prompter.show(Message::fromStyle("The payer could not be updated.", 0)), MsgResult::OK);
    pressWhenShown("OK", &seen);
    EXPECT_TRUE(seen.isEmpty());
    EndNoEventProcessing();
    EXPECT_TRUE(seen.contains("OK"));
}
