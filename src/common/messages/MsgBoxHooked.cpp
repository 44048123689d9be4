/*
 * Shows a Yes/No or Yes/No/Cancel box under the caller's own labels and returns the prompter's
 * result unchanged.
 */
#include "MsgBoxHooked.h"

#include <QFileInfo>
#include <QPoint>

int MsgBoxHookedStyle(int iconStyle, int defaultButtonStyle, bool thirdLabelGiven)
{
    // Only the presence of a third label counts: an empty one still brings the Cancel button,
    // which then keeps its own text.
    const int buttons = thirdLabelGiven ? int(MsgButtons::YesNoCancel) : int(MsgButtons::YesNo);
    return iconStyle + defaultButtonStyle + buttons;
}

MsgResult MsgBoxHooked(Prompter& prompter, const QString& message, const QString& title,
                       int iconStyle, int defaultButtonStyle, int left, int top,
                       const std::optional<QString>& firstLabel,
                       const std::optional<QString>& secondLabel,
                       const std::optional<QString>& thirdLabel, const QString& iconFile)
{
    Message box = Message::fromStyle(
        message, MsgBoxHookedStyle(iconStyle, defaultButtonStyle, thirdLabel.has_value()), title);

    // Labels are keyed by result, so renaming a button does not change the value it returns.
    const auto relabel = [&box](MsgResult button, const std::optional<QString>& label) {
        if (label && !label->isEmpty())
            box.labels.insert(button, *label);
    };
    relabel(MsgResult::Yes, firstLabel);
    relabel(MsgResult::No, secondLabel);
    relabel(MsgResult::Cancel, thirdLabel);

    // The prompter moves the box only when left + top > 0.
    box.position = QPoint(left, top);
    // A folder of that name fails isFile() too, and box.iconFile then stays as fromStyle left it.
    if (!iconFile.isEmpty() && QFileInfo(iconFile).isFile())
        box.iconFile = iconFile;
    return prompter.show(box);
}
