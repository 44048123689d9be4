#pragma once

#include <Qt>

// A window of its own that belongs to the window it is made over (its parent): sized,
// minimised, maximised and closed as any window, and kept in front of its owner. The
// window system is told the owner only for windows of the dialog kind and their like: a
// window of the plain kind opens where the window manager chooses and goes behind the
// main window at the first click on it.
Qt::WindowFlags OwnedWindowFlags();
