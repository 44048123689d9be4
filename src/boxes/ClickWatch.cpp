#include "ClickWatch.h"

#include <QEvent>
#include <QMouseEvent>

bool ClickWatch::clicked(QObject* watched, const QEvent& event)
{
    const auto type = event.type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonDblClick) {
        m_doubleClicked = watched;
        return false;
    }
    if (m_doubleClicked && m_doubleClicked == watched) {
        m_doubleClicked.clear();
        return false;
    }
    m_doubleClicked.clear();
    return true;
}
