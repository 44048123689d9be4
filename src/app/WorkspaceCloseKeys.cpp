/*
 * Watches key events across the application and closes the workspace window holding the object
 * that receives Ctrl+F4 or Ctrl+W.
 */
#include "WorkspaceCloseKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

bool isCloseKey(const QKeyEvent& key)
{
    // The keypad flag is dropped, but other modifiers still count: Ctrl+Shift+W does not match.
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    return pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_F4)
           || pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

} // namespace

WorkspaceCloseKeys::WorkspaceCloseKeys(QMdiArea& area, QObject* parent)
    : QObject(parent)
    , m_area(&area)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QMdiSubWindow* WorkspaceCloseKeys::windowOf(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The climb stops at a top-level widget, so a dialog parented to a workspace window yields
    // null instead of that window.
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget))
            return window->mdiArea() == m_area ? window : nullptr;
    }
    return nullptr;
}

bool WorkspaceCloseKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isCloseKey(*key))
        return false;
    QMdiSubWindow* window = windowOf(watched);
    if (!window)
        return false;
    // Taken ahead of the shortcuts (the override) and of the box with the focus (the key
    // press itself), so that one press closes the window once.
    key->accept();
    // A held key's repeats are swallowed without closing, otherwise they could go on to close the
    // next window that takes the focus.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        window->close();
    return true;
}
