#pragma once

// Real message boxes on a desktop, answered as a user answers them: through the desktop's
// keyboard and pointer (xdotool on the display the test runs on), once the window manager
// has made the message box the active window. A test that runs on the desktop tests' X
// server (app_tests.OnADesktop.*) shows the fake prompter's messages as real message
// boxes this way; on the offscreen platform it keeps the fake prompter's answers alone.

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "Eventually.h"
#include "FakePrompter.h"
#include "MessageBoxPrompter.h"
#include "WindowShowWatch.h"

// Whether the test runs on a desktop: an X server with a window manager.
inline bool OnADesktop()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Registers tests (`registration` calls ::testing::RegisterTest) only where the test
// program is started on a desktop: the platform the test main starts it on, named by
// QT_QPA_PLATFORM (offscreen where none is named), read while the tests are registered,
// before the application exists. Whether it registered them.
inline bool RegisteredOnADesktop(const std::function<void()>& registration)
{
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("xcb")))
        return false;
    registration();
    return true;
}

// The desktop's keyboard and pointer.
inline bool Xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Answers every message box as it shows, once the window manager has made it the active
// window: with Return and with a click on its default button, in turn, unless a way is
// asked for the next one. Keeps the title, the text and the way of each.
class RealAnswers {
public:
    enum class Way { Return, Click };

    RealAnswers()
        : m_watch(WindowShowWatch::Kind::Modal, [this](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                answer(box);
        })
    {
    }
    RealAnswers(const RealAnswers&) = delete;
    RealAnswers& operator=(const RealAnswers&) = delete;

    // The next message box answered that way; those after it in turn again.
    void answerNextBy(Way way) { m_next = way; }
    // The way asked for, where no message box came to take it, not kept for a later one.
    void forgetNext() { m_next.reset(); }

    static const char* named(Way way) { return way == Way::Click ? "a click" : "Return"; }

    QStringList titles;
    QStringList texts;
    QList<Way> ways;

private:
    void answer(QMessageBox* shown)
    {
        const QPointer<QMessageBox> box = shown;
        titles << box->windowTitle();
        texts << box->text();
        const Way way = m_next.value_or(m_byClick ? Way::Click : Way::Return);
        m_next.reset();
        m_byClick = way == Way::Return;
        ways << way;
        EXPECT_TRUE(eventually([&] { return !box || box->isActiveWindow(); })) << "the message box was not activated";
        if (!box)
            return;
        if (way == Way::Click) {
            QAbstractButton* button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            const QPoint at = button->mapToGlobal(button->rect().center());
            EXPECT_TRUE(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                 QStringLiteral("click"), QStringLiteral("1")}));
        } else {
            EXPECT_TRUE(Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        }
        EXPECT_TRUE(eventually([&] { return !box || !box->isVisible(); })) << "the message box stayed";
    }

    WindowShowWatch m_watch;
    bool m_byClick = false;
    std::optional<Way> m_next;
};

// On a desktop, the fake prompter's messages shown as real message boxes over the
// program's windows and answered through the desktop's keyboard and pointer; elsewhere
// nothing. A message the test queues an answer for is answered by the queue, as before.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(FakePrompter& prompter)
        : m_prompter(prompter)
    {
        if (OnADesktop()) {
            m_answers.emplace();
            m_prompter.alsoShownBy = &m_boxes;
        }
    }
    ~RealMessageBoxes() { m_prompter.alsoShownBy = nullptr; }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    // The window the boxes stand over while none of the program's windows is active.
    void setMainWindow(QWidget* main) { m_boxes.setMainWindow(main); }
    // Whether a modal window is one of the boxes answered here.
    bool answers(const QWidget& modal) const { return m_answers && qobject_cast<const QMessageBox*>(&modal); }
    // The answers given; none off the desktop.
    const RealAnswers* given() const { return m_answers ? &*m_answers : nullptr; }
    RealAnswers* given() { return m_answers ? &*m_answers : nullptr; }

private:
    FakePrompter& m_prompter;
    MessageBoxPrompter m_boxes;
    std::optional<RealAnswers> m_answers;
};

// A fixture of the program's windows whose messages are real message boxes on a desktop,
// answered as a user answers them; elsewhere the fixture as it is. `Fixture` holds the
// fake `prompter` and says which modal windows the test answers itself.
template <typename Fixture>
class WithRealMessageBoxes : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        messageBoxes.emplace(this->prompter);
    }
    void TearDown() override
    {
        messageBoxes.reset();
        Fixture::TearDown();
    }
    bool answeredByTheTest(const QWidget& modal) const override
    {
        return messageBoxes && messageBoxes->answers(modal);
    }
    // The boxes stand over the main window while none of the program's windows is active.
    void boxesOver(QWidget* main)
    {
        if (messageBoxes)
            messageBoxes->setMainWindow(main);
    }

    std::optional<RealMessageBoxes> messageBoxes;
};
