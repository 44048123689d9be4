#include "DialogFileChooser.h"
#include "DialogPrinterChooser.h"
#include "FixedPrinters.h"
#include "MessageBoxPrompter.h"
#include "WaitMs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "Eventually.h"
#include "WindowShowWatch.h"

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

// Runs `act` on the modal window of type Window as it shows (any other modal window shown
// first is named as a failure and closed, so that a test never hangs on a box nobody
// answers).
template <typename Window>
void whenShown(std::function<void(Window&)> act)
{
    WhenModalShown<Window>(std::move(act));
}

// Presses the button with the given text on the message box that is open next.
static void pressWhenShown(const QString& buttonText, QStringList* seenTexts)
{
    whenShown<QMessageBox>([=](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            seenTexts->append(button->text());
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        box.reject();
    });
}

// What a message box showed.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Takes down the message box that is open next and presses Enter on it.
static void enterWhenShown(ShownBox* shown)
{
    whenShown<QMessageBox>([=](QMessageBox& box) {
        *shown = {box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                  box.standardButton(box.defaultButton())};
        QTest::keyClick(&box, Qt::Key_Return);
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

// A style that puts its pictures on the standard buttons of a box, as desktop themes do.
class ButtonsWithIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST(MessageBoxPrompter, ARelabelledBoxShowsNoPictureOfTheButtonsItReplaced)
{
    const QString before = QApplication::style()->name();
    auto* style = new ButtonsWithIcons;
    style->setBaseStyle(QStyleFactory::create(before));
    QApplication::setStyle(style);
    MessageBoxPrompter prompter;
    struct Shown {
        QStringList texts;
        QList<bool> pictured;
    };
    const auto pictures = [&prompter](const Message& message) {
        Shown shown;
        whenShown<QMessageBox>([&shown](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                shown.texts.append(button->text());
                shown.pictured.append(!button->icon().isNull());
            }
            box.reject();
        });
        prompter.show(message);
        return shown;
    };

    // The plain question keeps the style's pictures: the style does put them on.
    const Shown plain = pictures(Message::fromStyle("Delete?", 36, "Delete"));
    EXPECT_EQ(plain.pictured, (QList<bool>{true, true}));

    // "Add" in the place of "No" shows no stop sign, and its box's buttons look alike.
    Message question = Message::fromStyle("Overwrite or add?", 547, "Import");
    question.labels = {{MsgResult::Yes, "Overwrite"}, {MsgResult::No, "Add"}, {MsgResult::Cancel, "Cancel"}};
    const Shown relabelled = pictures(question);
    ASSERT_EQ(relabelled.texts.size(), 3);
    EXPECT_TRUE(relabelled.texts.contains("Add"));
    EXPECT_EQ(relabelled.pictured, (QList<bool>{false, false, false}));
    QApplication::setStyle(QStyleFactory::create(before));
}

TEST(MessageBoxPrompter, ShowsTitleTextIconAndButtonsAndEnterPressesTheDefault)
{
    using B = QMessageBox;
    struct Case {
        int style;
        const char* title;
        const char* shownTitle;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        MsgResult answer;
    };
    const Case cases[] = {
        {0, "", "Tallyform for 2015", B::NoIcon, B::Ok, B::Ok, MsgResult::OK},
        {16, "1099-MISC", "1099-MISC", B::Critical, B::Ok, B::Ok, MsgResult::OK},
        {36, "Delete", "Delete", B::Question, B::Yes | B::No, B::Yes, MsgResult::Yes},
        {292, "Delete", "Delete", B::Question, B::Yes | B::No, B::No, MsgResult::No},
        {547, "Import", "Import", B::Question, B::Yes | B::No | B::Cancel, B::Cancel, MsgResult::Cancel},
        {53, "File Error", "File Error", B::Warning, B::Retry | B::Cancel, B::Retry, MsgResult::Retry},
        {65, "", "Tallyform for 2015", B::Information, B::Ok | B::Cancel, B::Ok, MsgResult::OK},
    };
    MessageBoxPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ShownBox shown;
        enterWhenShown(&shown);
        EXPECT_EQ(prompter.msgBox(QStringLiteral("Line one.\r\nLine two."), c.style, QString::fromLatin1(c.title)),
                  c.answer);
        EXPECT_EQ(shown.title, QString::fromLatin1(c.shownTitle));
        EXPECT_EQ(shown.text, QStringLiteral("Line one.\r\nLine two."));
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
    }
}

TEST(MessageBoxPrompter, AnInputBoxAnswersWhatIsTypedItsDefaultOrNothingWhenCancelled)
{
    MessageBoxPrompter prompter;
    struct Seen {
        QString title;
        QString label;
        QString text;
    };
    // Acts on the input box that is open next, after taking down what it shows.
    const auto answer = [](Seen* seen, std::function<void(QInputDialog&)> act) {
        whenShown<QInputDialog>([=](QInputDialog& box) {
            *seen = {box.windowTitle(), box.labelText(), box.textValue()};
            act(box);
        });
    };

    Seen seen;
    answer(&seen, [](QInputDialog& box) {
        auto* line = box.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Smith's"));
        QTest::keyClick(line, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.inputBox(QStringLiteral("Payer name?"), QStringLiteral("New Payer"), QStringLiteral("ACME")),
              QStringLiteral("Smith's"));
    EXPECT_EQ(seen.title, QStringLiteral("New Payer"));
    EXPECT_EQ(seen.label, QStringLiteral("Payer name?"));
    EXPECT_EQ(seen.text, QStringLiteral("ACME"));

    answer(&seen, [](QInputDialog& box) { box.accept(); });
    EXPECT_EQ(prompter.inputBox(QStringLiteral("Payer name?"), QString(), QStringLiteral("ACME")),
              QStringLiteral("ACME"));
    EXPECT_EQ(seen.title, QStringLiteral("Tallyform for 2015"));

    answer(&seen, [](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(prompter.inputBox(QStringLiteral("Payer name?"), QString(), QStringLiteral("ACME")), QString());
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

namespace {

// The window the dialog `show` opens stands over, with `active` the active window (none
// where null); the dialog is cancelled at once. Null where no dialog came.
QWidget* ownerOfTheDialogShown(QWidget* active, const std::function<void()>& show)
{
    QApplication::setActiveWindow(active);
    EXPECT_TRUE(eventually([&] { return QApplication::activeWindow() == active; }));
    QWidget* owner = nullptr;
    whenShown<QDialog>([&](QDialog& dialog) {
        owner = dialog.parentWidget();
        dialog.reject();
    });
    show();
    return owner;
}

} // namespace

// Each box and dialog the program shows through these stands over the program's active
// window, and over the main window while none of the program's windows is active (another
// program is, or the window that was active has just closed): never on its own, free to
// open behind the program's windows.
TEST(MessageBoxPrompter, EveryBoxStandsOverTheActiveWindowOrElseTheMainWindow)
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("main window"));
    main.show();
    QWidget tool(&main, Qt::Tool);
    tool.show();
    MessageBoxPrompter prompter(&main);
    DialogPrinterChooser chooser(&main);
    DialogFileChooser files(&main);
    const QTemporaryDir folder;
    FileChooser::Request request;
    request.title = QStringLiteral("Choose");
    request.startFolder = folder.path();
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"message box", [&] { prompter.msgBox(QStringLiteral("Saved.")); }},
        {"text-input box", [&] { prompter.inputBox(QStringLiteral("Name?"), QStringLiteral("Input"), QString()); }},
        {"print dialog",
         [&] { chooser.choose(FixedPrinters({QStringLiteral("Laser")}, QStringLiteral("Laser")), QString(), 1); }},
        {"open dialog", [&] { files.openFile(request); }},
        {"save dialog", [&] { files.saveFile(request); }},
        {"folder dialog", [&] { files.chooseFolder(request); }},
    };
    for (const auto& [name, show] : dialogs) {
        for (QWidget* active : {static_cast<QWidget*>(nullptr), &tool}) {
            SCOPED_TRACE(std::string(name) + (active ? " over the active tool window" : " with no window active"));
            EXPECT_EQ(ownerOfTheDialogShown(active, show), active ? active : &main);
        }
    }
}

// A box or dialog asked for over a window of its own stands over that window, whichever
// window is active, none among them.
TEST(MessageBoxPrompter, ABoxGivenItsOwnerStandsOverIt)
{
    QWidget main;
    main.show();
    QWidget tool(&main, Qt::Tool);
    tool.show();
    MessageBoxPrompter prompter(&main);
    DialogFileChooser files(&main);
    const QTemporaryDir folder;
    FileChooser::Request request;
    request.title = QStringLiteral("Choose");
    request.startFolder = folder.path();
    request.owner = &tool;
    Message message = Message::fromStyle(QStringLiteral("Saved."), 0);
    message.owner = &tool;
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"message box", [&] { prompter.show(message); }},
        {"open dialog", [&] { files.openFile(request); }},
        {"save dialog", [&] { files.saveFile(request); }},
        {"folder dialog", [&] { files.chooseFolder(request); }},
    };
    for (const auto& [name, show] : dialogs) {
        for (QWidget* active : {static_cast<QWidget*>(nullptr), &main}) {
            SCOPED_TRACE(std::string(name) + (active ? " with the main window active" : " with no window active"));
            EXPECT_EQ(ownerOfTheDialogShown(active, show), &tool);
        }
    }
}
