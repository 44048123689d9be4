#pragma once

#include <QString>

class EntryScreenWidget;
class QFrame;
class QLabel;
class QWidget;

// The pieces a form's layout places its boxes in, drawn like the paper form: captions
// in the form's red ink, one framed cell per box with its number and caption above it.
namespace FormCells {

// A caption in red ink, wrapped; bold and a point size when given.
QLabel* ink(QWidget* parent, const QString& text, bool bold = false, qreal points = 0);
// The framed cell of a box of the screen: its box number and caption (from the box
// table) above, then a "$" for an amount, then the control itself.
QFrame* cell(EntryScreenWidget& screen, const QString& box);
// A framed cell holding any widget under a caption (a block of several boxes).
QFrame* framed(QWidget* parent, const QString& caption, QWidget* content);

} // namespace FormCells
