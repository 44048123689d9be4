#include "TypeAhead.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <utility>

namespace {

xcb_connection_t* X11Connection()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application)
        return nullptr;
    const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The key code of a character a key typed: its capital for a letter, itself otherwise.
int KeyOf(QChar typed)
{
    return typed.isLetter() ? typed.toUpper().unicode() : typed.unicode();
}

bool IsKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

} // namespace

void TypeAhead::OpenHoldingKeys(QString opening, QObject* context, std::function<void()> open)
{
    const QPointer<TypeAhead> holding = new TypeAhead(std::move(opening));
    const QPointer<QObject> alive(context);
    // The keys already on their way to the box come in first, and are held.
    QTimer::singleShot(0, holding, [holding, alive, open = std::move(open)] {
        if (alive)
            open();
        // The window has closed again.
        if (holding)
            holding->finish();
    });
}

TypeAhead::TypeAhead(QString opening)
    : m_opening(std::move(opening))
    , m_from(QGuiApplication::focusWindow())
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TypeAhead::windowActive);
    QCoreApplication::instance()->installEventFilter(this);
    if (X11Connection()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filtering = true;
    }
}

TypeAhead::~TypeAhead()
{
    if (m_filtering)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TypeAhead::windowActive(QWindow* window)
{
    if (m_to || m_stage != Stage::Holding || !window || window == m_from)
        return;
    m_to = window;
    // Once the window's own steps for its activation (the box it opens in entered) are done.
    QTimer::singleShot(0, this, &TypeAhead::deliver);
}

void TypeAhead::deliver()
{
    if (m_stage != Stage::Holding || !m_to)
        return;
    m_stage = Stage::Replaying;
    QObject* box = QGuiApplication::focusObject();
    if (box && !m_opening.isEmpty()) {
        const QChar first = m_opening.at(0);
        QKeyEvent press(QEvent::KeyPress, KeyOf(first), Qt::NoModifier, m_opening);
        QCoreApplication::sendEvent(box, &press);
    }
    for (const std::unique_ptr<QKeyEvent>& held : std::exchange(m_heldEvents, {})) {
        // The box the new window holds the focus in now (a key may move it); none once a
        // key has closed the window.
        if (!m_to || QGuiApplication::focusWindow() != m_to)
            break;
        if (QObject* now = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(now, held.get());
    }
    for (QByteArray& key : std::exchange(m_heldKeys, {}))
        resend(std::move(key));
    if (m_inFlight == 0)
        finish();
}

void TypeAhead::resend(QByteArray key)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !m_to || QGuiApplication::focusWindow() != m_to)
        return;
    auto* event = reinterpret_cast<xcb_key_press_event_t*>(key.data());
    const auto window = xcb_window_t(m_to->winId());
    event->event = window;
    event->child = XCB_NONE;
    const uint32_t mask =
        (event->response_type & 0x7f) == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
    xcb_send_event(connection, false, window, mask, key.constData());
    xcb_flush(connection);
    ++m_inFlight;
}

void TypeAhead::finish()
{
    if (m_stage == Stage::Done)
        return;
    m_stage = Stage::Done;
    // The window never opened: what was held for it goes with it.
    m_heldEvents.clear();
    m_heldKeys.clear();
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    if (m_stage != Stage::Holding || !IsKey(*event) || !watched->isWidgetType())
        return false;
    m_heldEvents.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
}

bool TypeAhead::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
    if (m_stage == Stage::Done || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // A key the window system was asked to send (the top bit of its type) is one of those
    // held, come back for the new window.
    if ((event->response_type & 0x80) != 0) {
        if (m_stage == Stage::Replaying && --m_inFlight <= 0)
            QTimer::singleShot(0, this, &TypeAhead::finish);
        return false;
    }
    QByteArray key(sizeof(xcb_key_press_event_t), Qt::Uninitialized);
    std::memcpy(key.data(), event, sizeof(xcb_key_press_event_t));
    if (m_stage == Stage::Holding) {
        m_heldKeys.push_back(std::move(key));
        return true;
    }
    // Typed after the held keys: it follows them, while the new window holds the keyboard.
    if (!m_to || QGuiApplication::focusWindow() != m_to)
        return false;
    resend(std::move(key));
    return true;
}
