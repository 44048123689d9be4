#include "DialogOwner.h"

#include <QApplication>
#include <QWidget>

QWidget* DialogOwner(QWidget* mainWindow)
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return mainWindow;
}
