#include "FocusLeave.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

bool LeftForAnotherControl(const QWidget& screen, const QFocusEvent& event)
{
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
        return false;
    // The focus has already moved when the box hears that it lost it.
    const QWidget* to = QApplication::focusWidget();
    return to && screen.isAncestorOf(to);
}
