#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// Places a top-level window once the window manager has framed it. A window is framed a
// moment after it is shown, at a time no program chooses; until then its frame is its
// inner area, and a place worked out from it puts the title bar above the screen's edge.
//
// `place` runs with the frame's margins (none where the window manager draws no frame)
// and puts the window where it belongs; call this right after show(). It runs once the
// frame is there (at once where it already is), or once after a while where no frame
// comes.
void PlaceOnceFramed(QWidget& window, std::function<void(const QMargins& frame)> place);

// The frame's outer rectangle as the window system reports it for a window.
using FrameReport = std::function<QRect(const QWidget& window)>;
// PlaceOnceFramed, the frame read from `report` in place of the window system.
void PlaceOnceFramed(QWidget& window, std::function<void(const QMargins& frame)> place, FrameReport report);

// The margins the window's frame adds around its inner area; none before it is framed.
QMargins FrameMargins(const QWidget& window);

// The margins a frame adds around a window's inner area, from the two rectangles the
// window system gives: `outer` less `inner` on each side. None where the frame does not
// hold the inner area on every side: a window manager that puts a window in its frame
// before it sizes the frame reports, for a moment, a frame smaller than the window (1 x 1
// on a busy desktop), and that frame is not there yet.
QMargins MarginsBetween(const QRect& inner, const QRect& outer);

// The window's frame as the window system has it now (its inner area where it has no frame
// yet). A widget's own frameGeometry(), pos() and move() count the frame it learnt with
// its last move or resize, and a window manager can frame a window after both.
QRect FrameGeometryNow(const QWidget& window);

// Moves a top-level window so that its frame's top left stands at `corner`, by the frame it
// has now; a window not shown or not framed yet is moved as move() moves it.
void MoveFrameTo(QWidget& window, const QPoint& corner);

// Keeps a top-level window on the screen it opens on: moves it so that its frame (its
// inner area grown by `frame`) stands inside `area`, the screen's work area, and makes it
// smaller where the frame would be larger than the area.
void KeepFrameInside(QWidget& window, const QRect& area, const QMargins& frame);

// Keeps a top-level window that has just been placed where it belongs and shown inside the
// work area of the screen it stands on (KeepFrameInside): at once, with a title bar's
// worth of frame where the window manager has not framed it yet, and again once it has,
// with the frame it has. A place inside the area stays as it is.
void KeepInsideScreenOnceFramed(QWidget& window);
