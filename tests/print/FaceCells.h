#pragma once

#include <QLineF>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include "Face.h"

// Which box of the paper form a face's box stands in, read from the face's captions and
// rules on blank paper.

// The box number a caption begins with ("12", "2a", "15b", the W-2's "a" to "h"); empty
// for any other caption.
inline QString captionNumber(const QString& caption)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2}[a-z]?|[a-h])(\\s|$)"));
    const QRegularExpressionMatch match = number.match(caption);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The box number of the cell a box stands in: the number its caption begins with, the
// caption being, of those that begin above and left of the box with no rule between the
// two (the square drawn round a mark box aside), the lowest, and of those the rightmost.
// Empty where that caption has no number (a part of a cell captioned on its own, as
// "Date certified" in box 5 of the 1099-LTC) or the box stands under no caption.
inline QString cellNumber(const Face& face, const FaceBox& box)
{
    const QPointF inBox = box.rect.topLeft() + QPointF(10, 10);
    const QRectF around = box.rect.adjusted(-60, -60, 60, 60);
    const FaceText* cell = nullptr;
    for (const FaceText& text : face.texts) {
        if (text.rect.left() > box.rect.left() + 40 || text.rect.top() > box.rect.top() + 40)
            continue;
        const QLineF between(text.rect.topLeft() + QPointF(10, 10), inBox);
        const bool ruledOff = std::any_of(face.rules.cbegin(), face.rules.cend(), [&](const FaceRule& rule) {
            const bool ownSquare = around.contains(rule.line.p1()) && around.contains(rule.line.p2());
            return !ownSquare && between.intersects(rule.line) == QLineF::BoundedIntersection;
        });
        if (ruledOff)
            continue;
        if (!cell || text.rect.top() > cell->rect.top()
            || (text.rect.top() == cell->rect.top() && text.rect.left() > cell->rect.left()))
            cell = &text;
    }
    return cell ? captionNumber(cell->text) : QString();
}

// Whether a cell's number is the box number a form's screen gives a column: the same, or
// the number of one of the lettered cells of a box the screen numbers without its letter
// ("12a" to "12d" for "12").
inline bool sameBoxNumber(const QString& cell, const QString& number)
{
    return !number.isEmpty()
           && (cell == number
               || (cell.size() == number.size() + 1 && cell.startsWith(number) && cell.back().isLetter()
                   && number.back().isDigit()));
}

