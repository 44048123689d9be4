#pragma once

#include <QSize>
#include <Qt>

#include <optional>

class QWidget;

// Windows of a fixed size (the about box, the filing deadlines, the instruction sheets,
// the notices, the search window, the payers overview) keep the size the program gives
// them on every platform: their least and greatest sizes are both that size, so the
// window system offers no frame edge to drag and no maximizing. (The window flag for a
// fixed dialog frame acts on Windows alone.)

// A dialog frame with a title and a close box, and no minimize or maximize button.
Qt::WindowFlags FixedDialogFlags();

// Fixes the window at `size`, or at the least size its contents can be laid out in where
// that is larger; the program gives it another size by calling this again.
void FixWindowSize(QWidget& window, const QSize& size);
// Fixes the window at the size its contents need: at `width` when given (the height
// its contents need at that width), else at their own width.
void FixWindowSizeToContents(QWidget& window, std::optional<int> width = std::nullopt);
