#pragma once

#include <QApplication>
#include <QWidget>

// The window of that type the program shows now, a top-level one or one inside a
// top-level window; null when none.
template <typename Window>
Window* ShownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(top); found && found->isVisible())
            return found;
        if (auto* inside = top->findChild<Window*>(); inside && inside->isVisible())
            return inside;
    }
    return nullptr;
}
