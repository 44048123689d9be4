#pragma once

#include <QSizeF>
#include <QString>

#include "PanelPlacement.h"

// What the about box shows and where it stands.

// The release as major, minor and revision joined by points, each without leading
// zeros ("15.01.0008" -> "15.1.8"); parts that are not numbers stay as they are.
QString ReleaseText(const QString& version);

// Centred over the main window, 3,000 twips higher than the middle: top = (main height
// - 3000 - box height) / 2, left = (main width - box width) / 2, outer sizes in twips,
// each rounded to a whole twip and 0 when negative.
PanelPlacement AboutBoxPlacementTwips(QSizeF mainOuter, QSizeF boxOuter);
