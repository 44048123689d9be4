#include "FramedPlacement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLookEveryMs = 20;
// Longer than a window manager takes on a loaded machine; where none frames the window
// (no window manager, or one without frames) the window is placed as it is.
constexpr int kFrameComesWithinMs = 10000;

// The work area of the screen the window stands on: the one under the middle of its
// frame, else the one it opens on.
void keepInsideItsScreen(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(FrameGeometryNow(window).center());
    if (!screen)
        screen = window.screen();
    if (screen)
        KeepFrameInside(window, screen->availableGeometry(), frame);
}

// The frame's outer rectangle as the window system has it now. The window system is
// asked each time: a widget keeps the frame it learnt with its last move or resize, and
// the frame can come after both.
QRect reportedFrame(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle())
        return handle->frameGeometry();
    return window.frameGeometry();
}

// The inner area the frame is reported around.
QRect innerArea(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle())
        return handle->geometry();
    return window.geometry();
}

QMargins marginsReported(const QWidget& window, const FrameReport& report)
{
    return MarginsBetween(innerArea(window), report(window));
}

} // namespace

QMargins MarginsBetween(const QRect& inner, const QRect& outer)
{
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

QMargins FrameMargins(const QWidget& window)
{
    return marginsReported(window, reportedFrame);
}

QRect FrameGeometryNow(const QWidget& window)
{
    return window.geometry().marginsAdded(FrameMargins(window));
}

void MoveFrameTo(QWidget& window, const QPoint& corner)
{
    const QMargins frame = FrameMargins(window);
    if (!window.isVisible() || frame.isNull()) {
        window.move(corner);
        return;
    }
    // move() and pos() count the frame the widget last learnt: the inner area is placed
    // instead, by the frame there is now.
    const QPoint inner = corner + QPoint(frame.left(), frame.top());
    if (inner != window.geometry().topLeft())
        window.setGeometry(QRect(inner, window.size()));
}

void KeepFrameInside(QWidget& window, const QRect& area, const QMargins& frame)
{
    const QSize room = area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    const QSize inner = window.size().boundedTo(room);
    if (inner != window.size())
        window.resize(inner);
    const QSize outer = window.size().grownBy(frame);
    // Where the window is at least as large as the area, its top left stays in view.
    const QPoint at = FrameGeometryNow(window).topLeft();
    const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != at)
        MoveFrameTo(window, QPoint(x, y));
}

void PlaceOnceFramed(QWidget& window, std::function<void(const QMargins& frame)> place)
{
    PlaceOnceFramed(window, std::move(place), reportedFrame);
}

void PlaceOnceFramed(QWidget& window, std::function<void(const QMargins& frame)> place, FrameReport report)
{
    auto* timer = new QTimer(&window);
    timer->setInterval(kLookEveryMs);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    const QPointer<QWidget> placed(&window);
    const auto look = [timer, waited, placed, place = std::move(place), report] {
        if (!placed || !placed->isVisible()) {
            timer->deleteLater();
            timer->stop();
            return;
        }
        const QMargins frame = marginsReported(*placed, report);
        if (frame.isNull() && waited->elapsed() < kFrameComesWithinMs)
            return;
        timer->stop();
        timer->deleteLater();
        place(frame);
    };
    QObject::connect(timer, &QTimer::timeout, &window, look);
    timer->start();
    // A window framed at once (by a platform that knows its frame) is placed at once.
    if (!marginsReported(window, report).isNull())
        look();
}

void KeepInsideScreenOnceFramed(QWidget& window)
{
    QMargins frame = FrameMargins(window);
    if (frame.isNull())
        frame.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    keepInsideItsScreen(window, frame);
    const QPointer<QWidget> kept(&window);
    PlaceOnceFramed(window, [kept](const QMargins& framed) {
        if (kept)
            keepInsideItsScreen(*kept, framed);
    });
}
