#pragma once

#include <QString>

#include <optional>

#include "Prompter.h"

// The message-box style of a box whose buttons carry the caller's labels: icon style
// + default-button style + 3 (Yes, No, Cancel) when a third label is given, + 4
// (Yes, No) otherwise. Question (32), third default (512) and three labels give 547.
int MsgBoxHookedStyle(int iconStyle, int defaultButtonStyle, bool thirdLabelGiven);

// Shows a message box whose Yes, No and Cancel buttons carry firstLabel, secondLabel
// and thirdLabel (a missing or empty label keeps the button's own text), at the screen
// position left, top when left + top > 0, with the small window icon iconFile when that
// file exists. Returns the pressed button: Yes (6) for the first label, No (7) for the
// second, Cancel (2) for the third.
MsgResult MsgBoxHooked(Prompter& prompter, const QString& message, const QString& title,
                       int iconStyle, int defaultButtonStyle, int left, int top,
                       const std::optional<QString>& firstLabel = std::nullopt,
                       const std::optional<QString>& secondLabel = std::nullopt,
                       const std::optional<QString>& thirdLabel = std::nullopt,
                       const QString& iconFile = QString());
