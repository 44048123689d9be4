#pragma once

#include <QtGlobal>

#include "PanelPlacement.h"

class QWidget;

// Window geometry in twips (1,440 to the inch), converted with the widget's logical DPI.

int TwipsToPixelsX(const QWidget& widget, qint64 twips);
int TwipsToPixelsY(const QWidget& widget, qint64 twips);
qint64 PixelsToTwipsX(const QWidget& widget, int pixels);
qint64 PixelsToTwipsY(const QWidget& widget, int pixels);

// Moves the widget's frame to top, left of its parent's area (of the screen for a
// window without a parent); the height too when the placement has one.
void MoveToTwips(QWidget& widget, const PanelPlacement& placement);
void MoveToTwips(QWidget& widget, qint64 top, qint64 left);
// The widget's position inside its parent's area, in twips.
qint64 TopTwips(const QWidget& widget);
qint64 LeftTwips(const QWidget& widget);
// Sets the width, keeping the height.
void SetWidthTwips(QWidget& widget, qint64 width);

// The panel placement rules applied to widgets. The reference window's inner size is
// its width() and height(); the panel's inner size is its width() and height(), and its
// outer (frame) position and height are set, inside its parent widget. Pixels and twips
// are converted with each widget's logical DPI.
void PlaceFormRight(QWidget& panel, const QWidget& background);
void PlaceFormBottom(QWidget& panel, const QWidget& background);
// CenterFormInMain places the panel over the main window of `opener`: the outermost
// window of its parents, also when the screen that opens the panel is a window of its
// own (the import screen over the payers overview over the main window).
void CenterFormInMain(QWidget& panel, const QWidget& opener);
// The outermost window of the widget's parents (the widget's own window without one).
const QWidget& MainWindowOf(const QWidget& widget);
