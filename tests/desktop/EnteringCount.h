#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include "FocusLeave.h"

// Counts the focus a box gets that the focus watcher takes for the user's entering.
class EnteringCount : public QObject {
public:
    int entered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && EnteredByUser(*static_cast<QFocusEvent*>(event)))
            ++entered;
        return false;
    }
};
