#pragma once

#include <QString>

class QCheckBox;
class QLabel;

// The looks the guidance windows share.

// A "do not show" box: its caption bold and red while ticked, normal and black otherwise.
void ShowTickedAsWarning(QCheckBox& box);
// A label in red (RGB 255, 0, 0), bold when asked.
QLabel* NewRedLabel(const QString& text, bool bold = false);
