/*
 * Converts between pixels and twips by a widget's logical DPI and places widgets from measures in
 * twips. The panel functions take the inner sizes of both widgets in twips, have the placement
 * rules work out a position, and pass it to MoveToTwips, which turns it into pixels by the panel's
 * own DPI. Centring a window over a main window that is not its parent moves it directly instead.
 */
#include "TwipsGeometry.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr double TwipsPerInch = 1440.0;

// The frame's position relative to the parent's area.
QPoint positionInParent(const QWidget& widget)
{
    QPoint position = widget.frameGeometry().topLeft();
    // A window's frame position is in screen coordinates even when it has a parent; a child's is
    // already relative to its parent.
    if (widget.isWindow() && widget.parentWidget())
        position = widget.parentWidget()->mapFromGlobal(position);
    return position;
}

// The widget's inner size in twips, unrounded.
QSizeF innerTwips(const QWidget& widget)
{
    return {widget.width() * TwipsPerInch / widget.logicalDpiX(),
            widget.height() * TwipsPerInch / widget.logicalDpiY()};
}

} // namespace

int TwipsToPixelsX(const QWidget& widget, qint64 twips)
{
    // At 96 DPI, 100 twips are 6.67 pixels, rounded to 7, which convert back to 105 twips: a round
    // trip need not return the same value.
    return qRound(double(twips) * widget.logicalDpiX() / TwipsPerInch);
}

int TwipsToPixelsY(const QWidget& widget, qint64 twips)
{
    return qRound(double(twips) * widget.logicalDpiY() / TwipsPerInch);
}

qint64 PixelsToTwipsX(const QWidget& widget, int pixels)
{
    return qRound64(pixels * TwipsPerInch / widget.logicalDpiX());
}

qint64 PixelsToTwipsY(const QWidget& widget, int pixels)
{
    return qRound64(pixels * TwipsPerInch / widget.logicalDpiY());
}

void MoveToTwips(QWidget& widget, const PanelPlacement& placement)
{
    QPoint position(TwipsToPixelsX(widget, placement.left), TwipsToPixelsY(widget, placement.top));
    // move() takes screen coordinates for a window, so a position inside the parent is mapped
    // first.
    if (widget.isWindow() && widget.parentWidget())
        position = widget.parentWidget()->mapToGlobal(position);
    widget.move(position);
    if (placement.height) {
        // The placement's height includes the frame, while resize() sets the inner area: 300
        // pixels with 30 of frame leave 270.
        const int frameExtra = widget.frameGeometry().height() - widget.height();
        widget.resize(widget.width(), std::max(0, TwipsToPixelsY(widget, *placement.height) - frameExtra));
    }
}

void MoveToTwips(QWidget& widget, qint64 top, qint64 left)
{
    PanelPlacement placement;
    placement.top = top;
    placement.left = left;
    MoveToTwips(widget, placement);
}

qint64 TopTwips(const QWidget& widget)
{
    return PixelsToTwipsY(widget, positionInParent(widget).y());
}

qint64 LeftTwips(const QWidget& widget)
{
    return PixelsToTwipsX(widget, positionInParent(widget).x());
}

void SetWidthTwips(QWidget& widget, qint64 width)
{
    widget.resize(TwipsToPixelsX(widget, width), widget.height());
}

void PlaceFormRight(QWidget& panel, const QWidget& background)
{
    MoveToTwips(panel, PlaceFormRightTwips(innerTwips(background), innerTwips(panel)));
}

void PlaceFormBottom(QWidget& panel, const QWidget& background)
{
    MoveToTwips(panel, PlaceFormBottomTwips(innerTwips(background), innerTwips(panel)));
}

const QWidget& MainWindowOf(const QWidget& widget)
{
    const QWidget* window = widget.window();
    // window() stops at the nearest window, so the loop climbs from owner to owner until one has
    // no parent.
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return *window;
}

void CenterFormInMain(QWidget& panel, const QWidget& opener)
{
    const QWidget& mainWindow = MainWindowOf(opener);
    const PanelPlacement placement = CenterFormInMainTwips(innerTwips(mainWindow), innerTwips(panel));
    // A window of its own is placed over the main window, whichever screen opened it.
    if (panel.isWindow() && panel.parentWidget() != &mainWindow) {
        // MoveToTwips would map through the panel's own parent, which is not the main window here.
        panel.move(mainWindow.mapToGlobal(
            QPoint(TwipsToPixelsX(panel, placement.left), TwipsToPixelsY(panel, placement.top))));
        return;
    }
    MoveToTwips(panel, placement);
}
