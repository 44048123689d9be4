#pragma once

#include <QStringList>

// Closes every open window of the program whose name ("frm..." object name) is not
// in `keep`: what the reference windows do when they load. Closing runs each
// window's own close steps; a window that refuses to close stays and the sweep goes on.
void CloseOtherForms(const QStringList& keep);
