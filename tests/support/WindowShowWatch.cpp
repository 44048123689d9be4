/*
 * Watches the whole application for Show events, picks the windows of the wanted kinds and queues
 * a call of the handler for each. The application object must exist for as long as a watch does,
 * since both constructor and destructor use it.
 */
#include "WindowShowWatch.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

WindowShowWatch::WindowShowWatch(Kinds kinds, std::function<void(QWidget*)> handle,
                                 std::function<bool(QWidget*)> atShow)
    : m_kinds(kinds)
    , m_handle(std::move(handle))
    , m_atShow(std::move(atShow))
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowShowWatch::~WindowShowWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowShowWatch::watches(const QWidget& window) const
{
    if (!window.isWindow())
        return false;
    if ((m_kinds & Kind::Popup) && window.windowType() == Qt::Popup)
        return true;
    return (m_kinds & Kind::Modal) && window.windowModality() != Qt::NonModal;
}

bool WindowShowWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // The atShow check runs inside the show event itself, and only for a window that matched.
        if (watches(*window) && (!m_atShow || m_atShow(window))) {
            // Queued on the watch itself: a watch that goes first takes its calls along.
            QMetaObject::invokeMethod(
                this,
                [this, shown = QPointer<QWidget>(window)] {
                    // The QPointer is null if the window was deleted before the queued call came.
                    if (shown && shown->isVisible())
                        m_handle(shown);
                },
                Qt::QueuedConnection);
        }
    }
    // Returning true would keep the Show event from the window.
    return false;
}
