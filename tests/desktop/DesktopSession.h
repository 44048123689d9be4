#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// An X server of its own (Xvfb, on the first free display of a range) with a window
// manager (openbox) that activates windows as every desktop does, and the user's hands
// on it (xdotool). The session waits for what it needs by its signs: the server says its
// display once it takes connections, the window manager owns the screen and answers a
// request, a program answers a ping once it has handled what came before. Every wait has
// a time limit that holds on a busy machine; what it started is killed by its process id
// when it goes.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The programs a session needs that are not installed (Xvfb, openbox, xdotool, xprop).
    static QStringList MissingPrograms();

    // Starts the server and the window manager; false, saying why in error(), when they
    // do not come up in time.
    bool start();
    QString display() const { return m_display; }
    QString error() const { return m_error; }

    struct Window {
        QString id;
        QString name;
        bool operator==(const Window&) const = default;
    };
    // The windows on the screen now.
    QList<Window> windows() const;
    // The first window on the screen whose name is `name`, other than those in `besides`,
    // waited for up to `timeoutMs`.
    std::optional<Window> waitForWindow(const QString& name, int timeoutMs,
                                        const QList<Window>& besides = {}) const;
    // The first window on the screen now whose name is `name`, other than those in
    // `besides`: once handled() has answered, a window that came of what was sent.
    std::optional<Window> window(const QString& name, const QList<Window>& besides = {}) const;
    // Whether a window named `name`, other than those in `besides`, is on the screen now.
    bool shows(const QString& name, const QList<Window>& besides = {}) const;
    // Waits until the window manager and the program of each window have handled what the
    // display sent them so far, keys and clicks included, and what that set off between
    // them (a window shown, the activation handed back, a step the program queued); false
    // when an answer does not come in time. What has not come by then does not come of
    // what was sent: a test that looks then for a window that should not come looks once.
    bool handled(const QList<Window>& programs) const;
    // Makes the window the active one (as a click on it would) and waits until it is.
    bool activate(const Window& window) const;
    // Key strokes to the active window: xdotool's key names ("alt+F4", "Return", "Tab").
    bool keys(const QStringList& names) const;
    // Text typed into the active window.
    bool type(const QString& text) const;
    // A left click of the pointer at that point of the screen, or at a point of a window
    // from its inner top-left corner. A click comes apart from the one before as two
    // clicks of a hand do, more than a double click's interval after it: a quicker one
    // would be the second click of a double click, which a list that has just opened on
    // the first does not take as a choice.
    bool click(const QPoint& at) const;
    bool clickIn(const Window& window, const QPoint& at) const;
    // A click at that point of the screen with keys typed at full speed right behind it,
    // sent as one: the keys come to the program with the click, as a quick hand's do
    // before the program has done what the click set off.
    bool clickAndType(const QPoint& at, const QString& text) const;
    // The same with keys pressed (xdotool's key names: "BackSpace").
    bool clickAndPress(const QPoint& at, const QStringList& keys) const;
    // A window's inner area on the screen, as xwininfo tells it; an empty one when it
    // cannot.
    QRect innerArea(const Window& window) const;

    // Runs xdotool (or another X client) on this display; its output, or none when it
    // failed or took too long.
    std::optional<QString> run(const QString& program, const QStringList& arguments) const;
    std::optional<QString> run(const QString& program, const QStringList& arguments, int timeoutMs) const;

private:
    bool startServer(int displayNumber);
    bool waitForWindowManager(int timeoutMs);
    // Sends the session's first key, and waits until the window manager has taken its key
    // bindings anew after the keyboard change that key brings.
    bool settleTheKeyboard();

    // A click at that point, and in the same xdotool run the commands `next`.
    bool clickThen(const QPoint& at, const QStringList& next) const;
    // Waits, where the last click was less than a double click's interval ago, for the
    // rest of it.
    void apartFromTheLastClick() const;

    std::unique_ptr<QProcess> m_server;
    mutable QElapsedTimer m_sinceClick;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_error;
};

// Stops a process by its id and waits for it: asked to end first, then killed.
void EndProcess(QProcess& process);
// Makes the process that `process` starts end with the test program, should the test
// program itself be killed (by the run's time limit) before it can end it.
void EndsWithTheTest(QProcess& process);
