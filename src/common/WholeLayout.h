#pragma once

#include <QSize>

class QWidget;

// The smallest size at which a screen shows its whole layout when it is `width` pixels
// wide (or as wide as its layout's minimum, when `width` is less): the layout's minimum
// width and the height its rows, wrapped captions included, need at that width. An empty
// size for a screen without a layout.
QSize WholeLayoutMinimum(const QWidget& screen, int width);
// The same at the screen's present width.
QSize WholeLayoutMinimum(const QWidget& screen);
