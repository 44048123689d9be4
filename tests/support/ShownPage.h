#pragma once

#include <QTabWidget>
#include <QWidget>

// The page of every tab widget that holds the widget, shown.
inline void ShowPageOf(QWidget& widget)
{
    for (QWidget* page = &widget; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}
