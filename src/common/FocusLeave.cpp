#include "FocusLeave.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

bool MovedByWindowOrPopup(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

bool LeftForAnotherControl(const QWidget& screen, const QFocusEvent& event)
{
    if (MovedByWindowOrPopup(event))
        return false;
    // The focus has already moved when the box hears that it lost it.
    const QWidget* to = QApplication::focusWidget();
    return to && screen.isAncestorOf(to);
}

bool EnteredByUser(const QFocusEvent& event)
{
    return !MovedByWindowOrPopup(event);
}
