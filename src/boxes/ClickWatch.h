#pragma once

#include <QPointer>

class QEvent;
class QObject;

// Tells a box's clicks from the mouse events that make them. A click is a release of the
// left button; a double click is one click, not two: the release that ends it (the one
// after the double-click event) is no second click, so a mark toggled by a click changes
// once. A screen's event filter keeps one and asks it about every event of its boxes.
class ClickWatch {
public:
    // Whether `event` on `watched` is a click of the left button.
    bool clicked(QObject* watched, const QEvent& event);

private:
    QPointer<QObject> m_doubleClicked;  // the box whose double click is still going on
};
