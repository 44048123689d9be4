#pragma once

#include <QSizeF>
#include <QtGlobal>

#include <optional>

// Where a panel goes inside the main window, in twips (1,440 to the inch), each measure
// rounded to a whole twip with halves to the even neighbour. height is set only by the
// placements that change the panel's height.
struct PanelPlacement {
    qint64 top = 0;
    qint64 left = 0;
    std::optional<qint64> height;
};

// The placement rules over inner (client-area) sizes in twips; TwipsGeometry.h applies
// them to widgets.
// Along the right edge over the full height: top 10, left = background width - panel
// width - 100, height = background height - 10.
PanelPlacement PlaceFormRightTwips(QSizeF backgroundInner, QSizeF panelInner);
// At the bottom left: top = background height - panel height - 200 (0 when negative),
// left 100.
PanelPlacement PlaceFormBottomTwips(QSizeF backgroundInner, QSizeF panelInner);
// Centred in the part of the main window left of a 6,400-twip strip and above a
// 4,000-twip strip; 0 for a side that does not fit.
PanelPlacement CenterFormInMainTwips(QSizeF mainInner, QSizeF panelInner);
