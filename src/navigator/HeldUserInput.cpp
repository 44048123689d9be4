#include "HeldUserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

namespace {

// How the kept input is sent again: made anew when it is sent (a pointer event shares its
// point with the device, which every later event moves), to a receiver that still exists.
std::function<void()> resend(QObject* receiver, const QEvent& event)
{
    QPointer<QObject> to(receiver);
    const auto send = [to](QEvent& made) {
        if (to)
            QCoreApplication::sendEvent(to, &made);
    };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        return [send, type = mouse.type(), position = mouse.position(), scene = mouse.scenePosition(),
                global = mouse.globalPosition(), button = mouse.button(), buttons = mouse.buttons(),
                modifiers = mouse.modifiers(), device = QPointer<const QPointingDevice>(mouse.pointingDevice())] {
            QMouseEvent made(type, position, scene, global, button, buttons, modifiers,
                             device ? device.data() : QPointingDevice::primaryPointingDevice());
            send(made);
        };
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        return [send, position = wheel.position(), global = wheel.globalPosition(), pixels = wheel.pixelDelta(),
                angle = wheel.angleDelta(), buttons = wheel.buttons(), modifiers = wheel.modifiers(),
                phase = wheel.phase(), inverted = wheel.inverted(), source = wheel.source()] {
            QWheelEvent made(position, global, pixels, angle, buttons, modifiers, phase, inverted, source);
            send(made);
        };
    }
    default: {
        std::shared_ptr<QEvent> copy(event.clone());
        return [send, copy] { send(*copy); };
    }
    }
}

} // namespace

HeldUserInput::HeldUserInput(Passes passes, std::function<bool()> running)
    : m_passes(std::move(passes)), m_running(std::move(running))
{
}

HeldUserInput::~HeldUserInput()
{
    if (m_holding)
        qApp->removeEventFilter(this);
}

void HeldUserInput::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    m_pressPassed = false;
    qApp->installEventFilter(this);
}

void HeldUserInput::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    qApp->removeEventFilter(this);
    if (!m_kept.empty())
        QTimer::singleShot(0, this, &HeldUserInput::handOn);
}

// Each kept input runs to its end before the next is sent, as the window system's would.
void HeldUserInput::handOn()
{
    if (m_kept.empty())
        return;
    if (m_holding || (m_running && m_running())) {
        QTimer::singleShot(10, this, &HeldUserInput::handOn);
        return;
    }
    std::vector<std::function<void()>> kept;
    kept.swap(m_kept);
    QPointer<HeldUserInput> alive(this);
    for (const std::function<void()>& send : kept) {
        send();
        if (!alive)
            return;
    }
}

bool HeldUserInput::keep(QObject* receiver, const QEvent& event)
{
    m_kept.push_back(resend(receiver, event));
    return true;
}

bool HeldUserInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    // What the command itself shows takes its answers.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // A shortcut reaches its button or action without a key event for the window.
    if (event->type() == QEvent::Shortcut)
        return m_passes(*watched, *event) ? false : keep(watched, *event);
    // The window system's input comes to a window first; it is held there, before it
    // moves the focus or reaches a widget.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_passes(*watched, *event)) {
            m_pressPassed = true;
            return false;
        }
        return keep(watched, *event);
    case QEvent::MouseButtonRelease:
        if (m_pressPassed) {
            m_pressPassed = false;
            return false;
        }
        return keep(watched, *event);
    default:
        return m_passes(*watched, *event) ? false : keep(watched, *event);
    }
}
