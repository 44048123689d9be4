#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "ScreenFace.h"

// How a control draws its text: in a face and at a point size where they are given (none,
// 0: the face and size it takes from its screen), bold or not, underlined or not.
struct TextLook {
    std::optional<ScreenFace> Face;
    qreal Points = 0;
    bool Bold = false;
    bool Underline = false;

    bool operator==(const TextLook&) const = default;
};

// The face every screen draws its boxes' text in where neither the box nor its form names
// another: the face of the forms' own print.
inline constexpr ScreenFace kBoxTextFace = ScreenFace::Arial;

// The look a form gives one of its screen's controls other than a box (the year, a notice,
// the SSN box, a command button), in place of the one the screens usually give it.
struct ControlLook {
    QString Name;   // the control's name: "lblFormYear"
    TextLook Look;
};

// The looks the forms give their frames most often.
namespace FrameLooks {

// The tax year, bold at `points`.
inline ControlLook Year(qreal points)
{
    return {QStringLiteral("lblFormYear"), {std::nullopt, points, true, false}};
}

// The instruction link in Arial 9 bold, not underlined: a form whose link is blue bold text.
inline ControlLook BoldLink()
{
    return {QStringLiteral("lblInstruction"), {ScreenFace::Arial, 9, true, false}};
}

// The four command buttons in `face` at `points`.
inline QList<ControlLook> Buttons(ScreenFace face, qreal points)
{
    QList<ControlLook> looks;
    for (const char* button : {"cmdDelete", "cmdCompPrint", "cmdNew", "cmdSave"})
        looks.append({QString::fromLatin1(button), {face, points, false, false}});
    return looks;
}

} // namespace FrameLooks
