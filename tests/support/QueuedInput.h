#pragma once

#include <QString>
#include <QWidget>

// The user's input as the window system hands it to the program: put into the queue of
// window-system events, to come in with the next pass of the event loop that takes user
// input (a pass with ExcludeUserInputEvents leaves it waiting there). QTest's clicks and
// keys are delivered at once, which hides what a command's own event passes do with a
// click that comes while they run.
namespace QueuedInput {

// A left click in the middle of the widget (shown, in a shown window).
void click(QWidget& widget);
// A key press and its release with the text X11 sends, for the focus of the widget's window.
void key(QWidget& widget, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace QueuedInput
