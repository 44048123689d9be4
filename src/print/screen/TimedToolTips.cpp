/*
 * Shows and clears tool tips by watching mouse movement through an event filter. Movements reach
 * moved, which arms the tips, shows one and starts the timer; the timer's slot disarms and clears
 * them again. The armed flag is shared, so moving to another control while armed shows its tip at
 * once.
 */
#include "TimedToolTips.h"

#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

TimedToolTips::TimedToolTips(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void TimedToolTips::add(QWidget* control, const QString& text, Clearing clearing, QWidget* source)
{
    Tip tip{control, source ? source : control, text, clearing};
    control->setToolTip(QString());
    // Without mouse tracking a widget reports movement only while a button is held down.
    tip.source->setMouseTracking(true);
    tip.source->installEventFilter(this);
    m_tips.append(tip);
}

void TimedToolTips::Timer1_Timer()
{
    // The timer repeats until a movement stops it, so later timeouts end here.
    if (!m_armed)
        return;
    m_armed = false;
    for (const Tip& tip : m_tips) {
        if (tip.clearing == Clearing::ByTimer && !tip.control->toolTip().isEmpty()) {
            tip.control->setToolTip(QString());
            QToolTip::hideText();
        }
    }
}

void TimedToolTips::moved(const Tip& tip, const QPoint& position)
{
    m_timer.stop();
    if (!m_armed) {
        m_armed = true;
        return;
    }
    // In a source 100 wide, x from 1 to 99 counts as inside.
    const QSize size = tip.source->size();
    if (position.x() <= 0 || position.y() <= 0 || position.x() >= size.width() || position.y() >= size.height())
        return;
    tip.control->setToolTip(tip.text);
    if (!tip.text.isEmpty())
        m_timer.start();
}

bool TimedToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (const Tip& tip : m_tips) {
            if (tip.source == watched) {
                moved(tip, static_cast<QMouseEvent*>(event)->position().toPoint());
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
