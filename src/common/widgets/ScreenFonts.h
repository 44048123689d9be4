#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "ScreenFace.h"

// The faces of the screens as this system draws them. A face is drawn in its own family
// where the system has it, else in the nearest family of the same width and kind; a
// system that has no narrow family draws the narrow face condensed.
namespace ScreenFonts {

// The family of `installed` (the system's families, as QFontDatabase names them) that
// draws `face`: the face itself, else the nearest of its kind; empty when none is there.
QString NearestFamily(ScreenFace face, const QStringList& installed);
// `font` drawn in `face` on a system that has the families `installed`, its size and
// weight kept.
QFont inFace(QFont font, ScreenFace face, const QStringList& installed);
// `font` drawn in `face` on this system.
QFont inFace(QFont font, ScreenFace face);
// A font of `face` at `points` (the application's size when 0), bold when asked.
QFont font(ScreenFace face, qreal points = 0, bool bold = false);

} // namespace ScreenFonts
