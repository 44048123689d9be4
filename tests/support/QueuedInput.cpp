/*
 * Turns a widget into a point and a QWindow of its top-level window, then queues a press and a
 * release for it through Qt's platform interface. Both calls return before the events are handled,
 * so the caller has to run the event loop to see what they do.
 */
#include "QueuedInput.h"

#include <QWindow>

// Qt's platform interface, which the platform plugins feed with what the window system
// sends. Its header is not among those qt6-base-dev installs; these are the entry points
// QtGui exports for the queued delivery.
class Q_GUI_EXPORT QWindowSystemInterface {
public:
    // An empty tag that picks the delivery at compile time; its name and nesting are part of the
    // exported symbols.
    struct AsynchronousDelivery {};
    // The parameter types must match QtGui's own, since only the linker ties these declarations to
    // the library.
    template <typename Delivery>
    static bool handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                 Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
                                 Qt::MouseEventSource source);
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                               const QString& text, bool autorep, ushort count);
};


namespace {

QWindow* windowOf(QWidget& widget)
{
    // Asks the top-level widget, as a child usually has no QWindow of its own. The handle is null
    // until the native window is created.
    QWindow* window = widget.window()->windowHandle();
    Q_ASSERT(window);
    return window;
}

} // namespace

namespace QueuedInput {

void click(QWidget& widget)
{
    QWindow* window = windowOf(widget);
    // In window coordinates, because the event goes to the window and Qt finds the child under the
    // point. A 100x20 button at (10, 30) has its centre at (49, 9) and gives (59, 39).
    const QPoint local = widget.mapTo(widget.window(), widget.rect().center());
    const QPoint global = widget.mapToGlobal(widget.rect().center());
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                      QEvent::MouseButtonPress, Qt::NoModifier,
                                                      Qt::MouseEventNotSynthesized);
    // The state names the buttons still down after the event, so the release passes NoButton while
    // the button that changed stays LeftButton.
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                      QEvent::MouseButtonRelease, Qt::NoModifier,
                                                      Qt::MouseEventNotSynthesized);
}

void key(QWidget& widget, int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = windowOf(widget);
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, modifiers, text, false, 1);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
}

} // namespace QueuedInput
