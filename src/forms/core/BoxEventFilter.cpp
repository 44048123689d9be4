/*
 * Turns the Qt events of watched boxes into calls on the sink. eventFilter and refocus share two
 * fields: m_refocusing mutes the focus events that setFocus raises, and m_refocused lets a
 * focus-out still being handled see that its own box got the focus back.
 */
#include "BoxEventFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "FocusLeave.h"
#include "TypedKey.h"

BoxEventFilter::BoxEventFilter(BoxEventSink& sink, QWidget* screen)
    : QObject(screen)
    , m_sink(sink)
    , m_screen(*screen)
{
}

void BoxEventFilter::watch(QWidget* box)
{
    box->installEventFilter(this);
}

void BoxEventFilter::refocus(QWidget* box, bool selected)
{
    m_refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (selected)
            line->selectAll();
        else
            line->deselect();
    }
    m_refocusing = false;
    // Set last and kept after the call, because eventFilter reads it once boxLeft returns.
    m_refocused = box;
}

bool BoxEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const TypedKey typed = KeyTyped(*static_cast<QKeyEvent*>(event));
        // True ends the event here, so the box never sees a key the sink used up.
        return !typed.none() && m_sink.boxKeyTyped(box, typed.unit());
    }
    case QEvent::FocusIn:
        if (!m_refocusing && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            m_sink.boxEntered(box);
        break;
    case QEvent::FocusOut: {
        if (!m_refocusing && LeftForAnotherControl(m_screen, *static_cast<QFocusEvent*>(event))) {
            // Cleared before boxLeft, or an older refocus of this box would pass for a refusal
            // now.
            m_refocused = nullptr;
            m_sink.boxLeft(box);
            // The box refused and took the focus back: what its focus-out would do to it
            // (a line edit drops its selection) is undone by the refocus before it.
            if (m_refocused == box) {
                m_refocused = nullptr;
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (m_clicks.clicked(box, *event))
            KeepEntrySelection(box, [this, box] { m_sink.boxClicked(box); });
        break;
    default:
        break;
    }
    return false;
}
