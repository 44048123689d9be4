#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

// Steps the payer and recipient screen tests share.

// Shows a window and makes it the active one, so focus moves between its boxes.
inline bool activate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Deletes a window that is still open when the test ends.
template <typename W>
void dispose(QPointer<W>& window)
{
    if (window) {
        window->hide();
        delete window.data();
    }
}
