#include "BoxEventFilter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include "BoxKind.h"

namespace {

// The character a key event types, as a key-press handler sees it: none for keys that
// type nothing (arrows, Delete, function keys) and for Tab, which moves the focus.
QChar typedCharacter(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return {};
    if (event->key() == Qt::Key_Backspace)
        return QChar(kBackspace);
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() == 0x7f)
        return {};
    return text.at(0);
}

} // namespace

BoxEventFilter::BoxEventFilter(BoxEventSink& sink, QObject* parent)
    : QObject(parent)
    , m_sink(sink)
{
}

void BoxEventFilter::watch(QWidget* box)
{
    box->installEventFilter(this);
}

void BoxEventFilter::refocus(QWidget* box)
{
    m_refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    m_refocusing = false;
}

bool BoxEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const QChar typed = typedCharacter(static_cast<QKeyEvent*>(event));
        return !typed.isNull() && m_sink.boxKeyTyped(box, typed);
    }
    case QEvent::FocusIn:
        if (!m_refocusing)
            m_sink.boxEntered(box);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_refocusing)
            m_sink.boxLeft(box);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_sink.boxClicked(box);
        break;
    default:
        break;
    }
    return false;
}
