#pragma once

class QWidget;

// The least width of a top-level window's frame in which the window manager shows its
// title whole. The window manager draws the title bar in a face of its own, which the
// program knows only where the platform tells it (the title-bar face); elsewhere the
// application's face in bold stands for it. Beside the title a window manager draws the
// window's icon and its minimise, maximise and close buttons, each about as wide as the
// bar is high, with some room at either end of the title: five bars' heights in all.
int FrameWidthShowingTitle(const QWidget& window);
