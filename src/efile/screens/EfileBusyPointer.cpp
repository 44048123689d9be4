#include "EfileBusyPointer.h"

#include <QApplication>
#include <QCursor>

EfileBusyPointer::EfileBusyPointer()
{
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

EfileBusyPointer::~EfileBusyPointer()
{
    QApplication::restoreOverrideCursor();
}
