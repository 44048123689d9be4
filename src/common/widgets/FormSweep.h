#pragma once

#include <QStringList>

class QWidget;

// Closes a window as the program's own step, not the user's: a window that asks about
// unsaved edits when the user closes it (from its frame, its close button, Ctrl+F4 or
// the main window's close) does not ask now. A workspace sub-window's content counts as
// closed by the program too. True when the window closed.
bool CloseByProgram(QWidget* window);
// Whether the window's close now running was started by CloseByProgram.
bool ClosedByProgram(const QWidget* window);

// A window whose close the user has already let through in a step that closes many (the
// program's exit): what it asked about is not asked again before the step ends. A
// workspace sub-window's content is marked too.
void MarkCloseAccepted(QWidget* window, bool accepted);
bool CloseAccepted(const QWidget* window);

// Closes every open window of the program whose name ("frm..." object name) is not
// in `keep`: what the reference windows do when they load. Closing runs each
// window's own close steps (as closed by the program); a window that refuses to close
// stays and the sweep goes on.
void CloseOtherForms(const QStringList& keep);
