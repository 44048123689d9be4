// Whether a box that gets the focus was entered, as the application-wide focus watcher
// answers it for the events it has seen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "EnteringWatch.h"
#include "Eventually.h"
#include "FocusLeave.h"
#include "X11Keys.h"

namespace {

// Focus events live on the stack, so one can stand where an earlier one stood: a window
// widget's own focus, which the watcher passes by, is never answered by the verdict of the
// earlier event at its address (a box given the focus back by a closing popup).
TEST(FocusLeave, AWindowsOwnFocusIsNotAnsweredByAnEarlierEventAtItsAddress)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    EnteringWatch onBox;
    EnteringWatch onWindow;
    box->installEventFilter(&onBox);
    window.installEventFilter(&onWindow);

    alignas(QFocusEvent) unsigned char place[sizeof(QFocusEvent)];
    auto* back = new (place) QFocusEvent(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(box, back);
    back->~QFocusEvent();
    ASSERT_EQ(onBox.entered, std::optional<bool>(false));

    auto* own = new (place) QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&window, own);
    own->~QFocusEvent();
    EXPECT_EQ(onWindow.entered, std::optional<bool>(true));
}

bool madeActive(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
}

// A window left for another one gets its box's focus back when it is made active again:
// no entering. Hidden and shown again, it is a window opened anew, and the focus it gives
// the box it held is an entering, as when it was first shown.
TEST(FocusLeave, AWindowShownAgainEntersTheBoxItHeldWhereOneMadeActiveAgainGivesItBack)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(box);
    EnteringWatch onBox;
    box->installEventFilter(&onBox);
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);

    window.show();
    ASSERT_TRUE(madeActive(window));
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(onBox.entered, std::optional<bool>(true));

    other.show();
    ASSERT_TRUE(madeActive(other));
    onBox.entered.reset();
    ASSERT_TRUE(madeActive(window));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(onBox.entered, std::optional<bool>(false)) << "made active again";

    ASSERT_TRUE(madeActive(other));
    window.hide();
    onBox.entered.reset();
    window.show();
    ASSERT_TRUE(madeActive(window));
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(onBox.entered, std::optional<bool>(true)) << "shown again";
}

// Counts, for each box it watches, the focus events the watcher takes for an entering.
class EnteringCount : public QObject {
public:
    QHash<QObject*, int> entered;

protected:
    bool eventFilter(QObject* box, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            ++entered[box];
        return false;
    }
};

// A box whose leave step shows a real message box when the focus moves on from it to
// another box of its window: a notice that lets the focus go on, or a refusal that takes
// the focus back into the box before it shows its message.
class NoticeOnLeave : public QObject {
public:
    NoticeOnLeave(QWidget& window, QLineEdit& box, bool refuses, bool answerByClick, std::function<void()> refocused)
        : m_window(window)
        , m_box(box)
        , m_refuses(refuses)
        , m_answerByClick(answerByClick)
        , m_refocused(std::move(refocused))
    {
        box.installEventFilter(this);
    }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut || !LeftForAnotherControl(m_window, *static_cast<QFocusEvent*>(event)))
            return false;
        ++shown;
        if (m_refuses) {
            // The program's own move, which the screens' filters pass by.
            m_box.setFocus(Qt::OtherFocusReason);
            m_refocused();
        }
        QMessageBox notice(QMessageBox::Critical, QStringLiteral("Notice"), QStringLiteral("The line is half filled."),
                           QMessageBox::Ok, &m_window);
        // Answered as the user answers it, once it is up and has the focus.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, &notice, [&] {
            QWidget* ok = notice.button(QMessageBox::Ok);
            if (!notice.isVisible() || QApplication::focusWidget() != ok)
                return;
            answer.stop();
            if (m_answerByClick)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(ok, Qt::Key_Return);
        });
        answer.start();
        notice.exec();
        return false;
    }

private:
    QWidget& m_window;
    QLineEdit& m_box;
    bool m_refuses;
    bool m_answerByClick;
    std::function<void()> m_refocused;
};

// The box the user moves into, by a click or by Tab, while the box it leaves shows a
// notice on its way out: once the notice is answered (Return or a click on OK) and the
// window is active again, the box is entered, once. A box that refuses what it holds
// takes the focus back before its message: after the message it is given the focus back,
// not entered, and the box the user aimed at is not entered either.
TEST(FocusLeave, TheBoxMovedIntoPastANoticeIsEnteredOnceWhereARefusedBoxIsGivenItBack)
{
    struct Case {
        const char* name;
        bool byClick;
        bool answerByClick;
        bool refuses;
    };
    for (const Case& c : {Case{"a click, Return", true, false, false}, Case{"a click, OK clicked", true, true, false},
                          Case{"Tab, Return", false, false, false}, Case{"Tab, OK clicked", false, true, false},
                          Case{"a click into a refusal", true, false, true}, Case{"Tab out of a refusal", false, true, true}}) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* left = new QLineEdit(&window);
        auto* next = new QLineEdit(QStringLiteral("1,234.00"), &window);
        layout->addWidget(left);
        layout->addWidget(next);
        EnteringCount count;
        left->installEventFilter(&count);
        next->installEventFilter(&count);
        NoticeOnLeave notice(window, *left, c.refuses, c.answerByClick, [&] { count.entered.clear(); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }));
        left->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return left->hasFocus(); }));
        count.entered.clear();

        if (c.byClick)
            QTest::mouseClick(next, Qt::LeftButton);
        else
            QTest::keyClick(left, Qt::Key_Tab);
        ASSERT_EQ(notice.shown, 1);
        // The window manager makes the window active again once the message box has gone.
        if (!window.isActiveWindow())
            QApplication::setActiveWindow(&window);
        QLineEdit* const focused = c.refuses ? left : next;
        ASSERT_TRUE(eventually([&] { return window.isActiveWindow() && QApplication::focusWidget() == focused; }));

        EXPECT_EQ(count.entered.value(next), c.refuses ? 0 : 1) << "the box moved into";
        EXPECT_EQ(count.entered.value(left), 0) << "the box left";
        EXPECT_EQ(notice.shown, 1);
    }
}

// A click that entered a box whose entry selects its text, and whose step rewrites the
// box (a mark ticked) and asks the user something: the rewritten text is selected as the
// entry selected it, whether the window is active again when the step ends or the window
// manager has not given the activation back yet. A step that sent the focus to another
// box leaves the clicked one as the step left it.
TEST(FocusLeave, AClickStepThatAsksSomethingKeepsTheSelectionOfTheBoxItEntered)
{
    enum class After { ActiveAgain, StillAway, FocusMoved, FocusMovedWhileAway };
    const struct {
        const char* name;
        After after;
        const char* selected;
    } cases[] = {
        {"the window active again", After::ActiveAgain, "X"},
        {"the activation not yet back", After::StillAway, "X"},
        {"the focus sent to another box", After::FocusMoved, ""},
        {"the focus sent to another box, the activation not yet back", After::FocusMovedWhileAway, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit(QStringLiteral("12"), &window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        QWidget asking;
        window.show();
        ASSERT_TRUE(madeActive(window));
        box->setFocus(Qt::MouseFocusReason);
        SelectWhenEntered(*box);
        ASSERT_TRUE(eventuallyEquals([&] { return box->selectedText(); }, QStringLiteral("12")));

        KeepEntrySelection(box, [&] {
            box->setText(QStringLiteral("X"));
            asking.show();
            ASSERT_TRUE(madeActive(asking));
            if (each.after == After::FocusMovedWhileAway)
                other->setFocus(Qt::OtherFocusReason);
            if (each.after == After::StillAway || each.after == After::FocusMovedWhileAway)
                return;
            asking.hide();
            ASSERT_TRUE(madeActive(window));
            if (each.after == After::FocusMoved)
                other->setFocus(Qt::OtherFocusReason);
        });
        asking.hide();
        ASSERT_TRUE(madeActive(window));
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(each.selected));
    }
}

// A box whose entry step selects, entered by the program, by Tab or by a click, then keys
// typed as a user types them: a moment later, or at once, all of them waiting with the
// move into the box before its entry step has run. Either way the step's selection is
// made first and the keys replace it: the box holds the keys alone, where it held a value
// or a prompt its entry put in, and an empty box keeps every key. A step that selects
// nothing leaves the keys where the caret stands.
TEST(FocusLeave, KeysTypedAtOnceAfterTheMoveIntoABoxReplaceWhatItsEntryStepSelects)
{
    enum class Move { Click, Tab, Program };
    const struct {
        const char* name;
        const char* holds;
        std::function<void(QLineEdit&)> step;
        const char* keys;
        const char* then;
    } cases[] = {
        {"an amount", "1,234.00", [](QLineEdit& box) { SelectWhenEntered(box); }, "500", "500"},
        {"the whole, the caret at its start", "Apt 3",
         [](QLineEdit& box) { SelectWhenEntered(box, EntrySelection::WholeCaretAtStart); }, "Apt 4", "Apt 4"},
        {"a prompt the entry puts in", "",
         [](QLineEdit& box) {
             box.setText(QStringLiteral("Address 2"));
             SelectWhenEntered(box);
         },
         "Apt 4", "Apt 4"},
        {"an empty box", "", [](QLineEdit& box) { SelectWhenEntered(box); }, "500", "500"},
        {"a part of the text", "Baker  ",
         [](QLineEdit& box) {
             SelectWhenEntered(box, [](QLineEdit& entered) {
                 entered.setSelection(0, int(entered.text().trimmed().size()));
             });
         },
         "Cole", "Cole  "},
        {"nothing selected", "1234", [](QLineEdit& box) { SelectWhenEntered(box, EntrySelection::None); }, "5",
         "12345"},
    };
    for (const auto& each : cases) {
        for (const Move move : {Move::Click, Move::Tab, Move::Program}) {
            for (const bool atOnce : {false, true}) {
                SCOPED_TRACE(std::string(each.name) + (move == Move::Click ? ", a click" : move == Move::Tab ? ", Tab" : ", the program")
                             + (atOnce ? ", typed at once" : ", typed a moment later"));
                QWidget window;
                auto* layout = new QVBoxLayout(&window);
                auto* before = new QLineEdit(&window);
                auto* box = new QLineEdit(QString::fromLatin1(each.holds), &window);
                layout->addWidget(before);
                layout->addWidget(box);
                struct Entry : QObject {
                    std::function<void(QLineEdit&)> step;
                    bool eventFilter(QObject* watched, QEvent* event) override
                    {
                        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
                            step(*static_cast<QLineEdit*>(watched));
                        return false;
                    }
                } entry;
                entry.step = each.step;
                box->installEventFilter(&entry);
                window.show();
                ASSERT_TRUE(madeActive(window));
                before->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(queuedWorkDone());
                // The click lands at the box's end, where a caret put down by it stays
                // after a step that selects nothing. Keys typed at once come in before the
                // event loop has had a pass since the move.
                if (move == Move::Click) {
                    const QPoint end(box->width() - 4, box->height() / 2);
                    QTest::mouseClick(box, Qt::LeftButton, {}, end);
                } else if (move == Move::Tab) {
                    X11Keys::tab(before);
                } else {
                    box->setFocus(Qt::OtherFocusReason);
                }
                ASSERT_EQ(QApplication::focusWidget(), box);
                if (!atOnce) {
                    ASSERT_TRUE(queuedWorkDone());
                }
                for (const QChar key : QString::fromLatin1(each.keys))
                    X11Keys::press(box, key.toUpper().unicode(), Qt::NoModifier, QString(key));
                ASSERT_TRUE(queuedWorkDone());
                ASSERT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(box->text().toStdString(), each.then);
            }
        }
    }
}

// A letter an input method composes (a dead key, a compose sequence) is typed as a key is:
// committed into a box holding a name right after the click, before the box's entry step
// has run, it replaces the name with the keys after it, as it does a moment later.
TEST(FocusLeave, AnInputMethodsTextTypedAtOnceAfterAClickReplacesWhatTheEntryStepSelects)
{
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "typed at once" : "typed a moment later");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* box = new QLineEdit(QStringLiteral("OLDNAME"), &window);
        layout->addWidget(before);
        layout->addWidget(box);
        struct Entry : QObject {
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
                    SelectWhenEntered(*static_cast<QLineEdit*>(watched));
                return false;
            }
        } entry;
        box->installEventFilter(&entry);
        window.show();
        ASSERT_TRUE(madeActive(window));
        before->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(queuedWorkDone());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), box);
        if (!atOnce) {
            ASSERT_TRUE(queuedWorkDone());
        }
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u00C9"));
        QApplication::sendEvent(box, &composed);
        for (const QChar key : QStringLiteral("mile"))
            X11Keys::press(box, key.toUpper().unicode(), Qt::NoModifier, QString(key));
        ASSERT_TRUE(queuedWorkDone());
        EXPECT_EQ(box->text(), QStringLiteral("\u00C9mile"));
    }
}

} // namespace
