/*
 * Computes panel positions from inner sizes in twips, without reference to a widget. Sums are done
 * in floating point and rounded once at the end, so a half twip is settled by the half-to-even
 * rule.
 */
#include "PanelPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
qint64 roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto whole = qint64(floor);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        ++whole;
    return whole;
}

} // namespace

PanelPlacement PlaceFormRightTwips(QSizeF backgroundInner, QSizeF panelInner)
{
    PanelPlacement placement;
    placement.height = roundHalfEven(backgroundInner.height() - 10);
    // With a background 12,000 wide and a panel 4,500 wide, left is 7,400.
    placement.left = roundHalfEven(backgroundInner.width() - panelInner.width() - 100);
    placement.top = 10;
    return placement;
}

PanelPlacement PlaceFormBottomTwips(QSizeF backgroundInner, QSizeF panelInner)
{
    PanelPlacement placement;
    placement.top = std::max<qint64>(
        0, roundHalfEven(backgroundInner.height() - panelInner.height() - 200));
    placement.left = 100;
    return placement;
}

PanelPlacement CenterFormInMainTwips(QSizeF mainInner, QSizeF panelInner)
{
    PanelPlacement placement;
    // With a main window 9,000 high and a panel 3,000 high, top is (9,000 - 4,000 - 3,000) / 2 =
    // 1,000.
    placement.top = std::max<qint64>(
        0, roundHalfEven((mainInner.height() - 4000 - panelInner.height()) / 2));
    placement.left = std::max<qint64>(
        0, roundHalfEven((mainInner.width() - 6400 - panelInner.width()) / 2));
    return placement;
}
