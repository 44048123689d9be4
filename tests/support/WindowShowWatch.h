#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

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
