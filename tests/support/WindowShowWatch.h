#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// Tells a test of every window of a kind as it is shown: a modal window (a dialog run or
// opened, a message box) or a popup (a list's drop-down, a menu). The window's own show
// says that it came up, so no timer decides whether it did. The handler runs once the
// show has been handled, from the event loop that then runs (a dialog's own loop
// included), and may close the window; it is not called for a window that went or was
// hidden again meanwhile. `atShow`, where given, runs as the window is shown and says
// whether `handle` is to be called for it. Nothing is called once the watch is gone.
class WindowShowWatch : public QObject {
public:
    enum class Kind { Modal = 1, Popup = 2 };
    Q_DECLARE_FLAGS(Kinds, Kind)

    WindowShowWatch(Kinds kinds, std::function<void(QWidget*)> handle, std::function<bool(QWidget*)> atShow = {});
    ~WindowShowWatch() override;
    WindowShowWatch(const WindowShowWatch&) = delete;
    WindowShowWatch& operator=(const WindowShowWatch&) = delete;

    // Whether a window is of the kinds watched.
    bool watches(const QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Kinds m_kinds;
    std::function<void(QWidget*)> m_handle;
    std::function<bool(QWidget*)> m_atShow;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowShowWatch::Kinds)

// Runs `act` once, on the first modal window of type Window shown from now on (the dialog
// a call about to be made runs), from the event loop then running, the window's own
// included. A modal window of another type shown before it is named as a failure and
// closed, so that a test never waits on a window nobody answers.
template <typename Window>
void WhenModalShown(std::function<void(Window&)> act)
{
    auto watch = std::make_shared<QPointer<WindowShowWatch>>();
    *watch = new WindowShowWatch(WindowShowWatch::Kind::Modal, [watch, act = std::move(act)](QWidget* shown) {
        if (!*watch)
            return;   // done with
        auto* window = qobject_cast<Window*>(shown);
        if (!window) {
            ADD_FAILURE() << "a window shown modally: " << shown->metaObject()->className() << " "
                          << shown->windowTitle().toStdString();
            shown->close();
            return;
        }
        (*watch)->deleteLater();
        *watch = nullptr;
        act(*window);
    });
}
