#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include <optional>

#include "FocusLeave.h"

// Notes what a widget's own filter is told of the focus it gets: whether the focus watcher
// takes it for an entering.
class EnteringWatch : public QObject {
public:
    std::optional<bool> entered;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            entered = EnteredByUser(*static_cast<QFocusEvent*>(event));
        return false;
    }
};
