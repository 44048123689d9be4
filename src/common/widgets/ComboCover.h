#pragma once

#include <QRect>

class QComboBox;
class QWidget;

// A box laid over a list's text area, as the screens that show a chosen line in a box of
// its own do: it becomes a child of the list and follows its size, and leaves the list's
// drop-down arrow free.
namespace ComboCover {

// The list's text area, in the list's own coordinates.
QRect TextArea(const QComboBox& combo);
// Lays `cover` over the text area of `combo`, now and whenever the list changes its size.
void Cover(QComboBox& combo, QWidget& cover);

} // namespace ComboCover
