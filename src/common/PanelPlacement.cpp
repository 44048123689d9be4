/*
 * Places panels against a background or main window by working in twips. Each widget-level
 * function converts both inner sizes from pixels to twips, lets the matching ...Twips function
 * compute a PanelPlacement, and has apply turn that back into pixels and move the panel. The rules
 * themselves touch no widget, so they depend on sizes alone.
 */
#include "PanelPlacement.h"

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

// Rounds to the nearest whole number, halves to the even neighbour.
qint64 roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto whole = qint64(floor);
    // 2.5 stays 2 and 3.5 becomes 4. The test is != 0 because an odd negative number leaves -1:
    // -2.5 has floor -3 and goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        ++whole;
    return whole;
}

QSizeF innerTwips(const QWidget& widget)
{
    // width() and height() leave out the window frame. At 96 dpi, 800 pixels are 12,000 twips.
    return {widget.width() * TwipsPerInch / widget.logicalDpiX(),
            widget.height() * TwipsPerInch / widget.logicalDpiY()};
}

int pixelsX(const QWidget& widget, qint64 twips)
{
    return qRound(double(twips) * widget.logicalDpiX() / TwipsPerInch);
}

int pixelsY(const QWidget& widget, qint64 twips)
{
    return qRound(double(twips) * widget.logicalDpiY() / TwipsPerInch);
}

// Moves the panel's frame to top, left of its parent's area (of the screen for a
// window without a parent), then gives its frame the height when one is placed.
void apply(QWidget& panel, const PanelPlacement& placement)
{
    QPoint position(pixelsX(panel, placement.left), pixelsY(panel, placement.top));
    // move() takes screen coordinates for a window but parent coordinates for a child widget, so
    // only a window with a parent needs mapping.
    if (panel.isWindow() && panel.parentWidget())
        position = panel.parentWidget()->mapToGlobal(position);
    panel.move(position);
    if (placement.height) {
        // The placed height is that of the frame, while resize() sets the inner height. For 8,990
        // twips at 96 dpi the frame gets 599 pixels; with 30 pixels of frame the inside gets 569.
        const int frameExtra = panel.frameGeometry().height() - panel.height();
        panel.resize(panel.width(), std::max(0, pixelsY(panel, *placement.height) - frameExtra));
    }
}

} // namespace

PanelPlacement PlaceFormRightTwips(QSizeF backgroundInner, QSizeF panelInner)
{
    PanelPlacement placement;
    placement.height = roundHalfEven(backgroundInner.height() - 10);
    placement.left = roundHalfEven(backgroundInner.width() - panelInner.width() - 100);
    placement.top = 10;
    return placement;
}

PanelPlacement PlaceFormBottomTwips(QSizeF backgroundInner, QSizeF panelInner)
{
    PanelPlacement placement;
    // The template argument is spelled out because the literal 0 is an int and the rounded value a
    // qint64.
    placement.top = std::max<qint64>(
        0, roundHalfEven(backgroundInner.height() - panelInner.height() - 200));
    placement.left = 100;
    return placement;
}

PanelPlacement CenterFormInMainTwips(QSizeF mainInner, QSizeF panelInner)
{
    PanelPlacement placement;
    placement.top = std::max<qint64>(
        0, roundHalfEven((mainInner.height() - 4000 - panelInner.height()) / 2));
    placement.left = std::max<qint64>(
        0, roundHalfEven((mainInner.width() - 6400 - panelInner.width()) / 2));
    return placement;
}

void PlaceFormRight(QWidget& panel, const QWidget& background)
{
    apply(panel, PlaceFormRightTwips(innerTwips(background), innerTwips(panel)));
}

void PlaceFormBottom(QWidget& panel, const QWidget& background)
{
    apply(panel, PlaceFormBottomTwips(innerTwips(background), innerTwips(panel)));
}

void CenterFormInMain(QWidget& panel, const QWidget& mainWindow)
{
    apply(panel, CenterFormInMainTwips(innerTwips(mainWindow), innerTwips(panel)));
}
