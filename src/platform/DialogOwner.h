#pragma once

class QWidget;

// The window a message box or a dialog of the program stands over: the program's active
// window, or, when none of its windows is active (another program is, or the window that
// was has just closed), the main window. A box without an owner would be a window of its
// own, free to open behind the program's windows.
QWidget* DialogOwner(QWidget* mainWindow);
