/*
 * Sets the override cursor on construction and restores it exactly once, in release() or the
 * destructor, whichever comes first.
 */
#include "BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

BusyPointer::BusyPointer(Qt::CursorShape shape) : m_shown(true)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

BusyPointer::~BusyPointer()
{
    release();
}

void BusyPointer::release()
{
    if (!m_shown)
        return;
    m_shown = false;
    QGuiApplication::restoreOverrideCursor();
}
