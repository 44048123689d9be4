#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "DesktopTest.h"

class NavigatorScreens;
class QProcess;
class RunningProgram;
class QDialog;
class QMessageBox;
class QWidget;
class frmMain;
class frmDataList;
class EntryScreenWidget;

// The program's own windows, made inside the test and shown on a desktop of their own,
// for the rules a window manager and real message boxes decide. The test starts the
// desktop session and the testing data file, then runs itself again in a second process
// on that desktop (Qt on X11, under openbox). There the test builds the main window as
// the program does, with real message boxes; clicks and keys come through the X server
// (UserHands), and what the boxes hold, select and say is read from the widgets
// themselves.
class ScreensOnADesktop : public DesktopTest {
protected:
    ScreensOnADesktop();
    ~ScreensOnADesktop() override;
    void SetUp() override;
    void TearDown() override;
    bool onTestingData() const override { return true; }
    QStringList clientsNeeded() const override { return {QStringLiteral("xdotool")}; }

    // In the test's own process: `prepare` runs (on the data file, the program not yet
    // running), then the test runs on the desktop in the second process, whose failures
    // are reported here; false. In the second process: true, the main window loaded and
    // active.
    bool onTheDesktop(const std::function<void()>& prepare = {});

    frmMain& mainWindow() const;
    NavigatorScreens& screens() const;
    // Tax Forms > the entry screen of `formKey`, its navigator's first payer chosen: the
    // navigator panel and the screen, or false (a failure reported) where they did not
    // come.
    bool openWithFirstPayer(const QString& formKey, frmDataList*& panel, EntryScreenWidget*& screen);

private:
    std::unique_ptr<RunningProgram> m_program;
};

// What a user does on the desktop the process runs on, through its X server (xdotool). A
// widget clicked is scrolled into view first; keys are xdotool's names ("Tab",
// "shift+Tab", "Return"); text is typed key by key.
class UserHands {
public:
    static ::testing::AssertionResult click(QWidget& target);
    // A click on a point of a widget, in the widget's own coordinates (a line of a list's
    // viewport).
    static ::testing::AssertionResult clickAt(QWidget& target, const QPoint& at);
    // The pointer moved onto the middle of a widget, no button pressed.
    static ::testing::AssertionResult moveOnto(QWidget& target);
    static ::testing::AssertionResult press(const QString& keys);
    // Waits until the window manager holds the widget's window the active one: the
    // window its own keys (Alt+F4) go to, which a busy machine makes active later than
    // the program learns of its focus.
    static ::testing::AssertionResult waitUntilActive(const QWidget& target);
    static ::testing::AssertionResult type(const QString& text, int delayMs = 30);

    // From its making on, waits for this process to handle what the X server has sent it
    // so far and what that set off (DesktopSession::handled, with this process's windows):
    // the wait runs beside the event loop, which answers it, whatever loop runs then (a
    // dialog's own). A key or click sent before it that has not come once it is done does
    // not come.
    class Handled {
    public:
        explicit Handled(const QWidget& window);
        ~Handled();
        Handled(const Handled&) = delete;
        Handled& operator=(const Handled&) = delete;
        // Whether the wait is over; a wait that failed is named as a failure.
        bool done();

    private:
        std::unique_ptr<QProcess> m_tool;
        bool m_reported = false;
    };
    // Waits, letting the events run, until this process has handled what the X server has
    // sent it so far.
    static ::testing::AssertionResult handled(const QWidget& window);
};

// Answers each message box, and each other modal window that tells the user something,
// that comes up, as the user answers it: once the window is the active one with one of its
// buttons holding the focus, Return, or a click on that button. It looks each time a window
// is activated or a widget takes the focus, once that event is over. It notes what each
// window it answered said: a message box's text, another window's kind (its class name).
class MessageBoxAnswers : public QObject {
public:
    enum class Way { Return, Click };

    MessageBoxAnswers();
    ~MessageBoxAnswers() override;
    void answerBy(Way way) { m_way = way; }
    // What the user does while a box is up, before answering it.
    void beforeAnswering(std::function<void(QMessageBox&)> step) { m_before = std::move(step); }

    QStringList answered;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Answers the modal window that waits for the user, where one does.
    void answerWaiting();

    Way m_way = Way::Return;
    std::function<void(QMessageBox&)> m_before;
    QPointer<QDialog> m_last;
};
