/*
 * Paints a Face in two stages. The constructor measures one data font per box size and breaks the
 * captions into lines with positions relative to the body, so painting only has to shift them. For
 * each record, paint() draws the rules and these lines on blank paper, then passes each value
 * through fitted(), which picks its lines and point size, and centres the result vertically in its
 * box. Values, boxes and the box font indexes are matched by position, so their orders must agree.
 */
#include "FacePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "PrintAmount.h"
#include "TextWrap.h"

namespace {

constexpr qreal kTwipsPerPoint = 20;
constexpr qreal kDataInset = 80;      // data keeps clear of the box's rules
constexpr qreal kCaptionInset = 20;

// Gives the left edge of a text of the given width. In a rect from 100 to 1100 with an inset of
// 80, a text 300 wide starts at 180 on the left, 720 on the right and 450 centred; centring
// ignores the inset.
qreal alignedX(const QRectF& rect, qreal inset, qreal width, Qt::Alignment align)
{
    if (align & Qt::AlignRight)
        return rect.right() - inset - width;
    if (align & Qt::AlignHCenter)
        return rect.left() + (rect.width() - width) / 2;
    return rect.left() + inset;
}

} // namespace

QFont FacePainter::dataFont(qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // The painter's unit is the twip, so the size is set in pixels: 10 points become 200.
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
    // Widths are computed as character count times one advance, so kerning must not move single
    // characters.
    font.setKerning(false);
    return font;
}

QFont FacePainter::captionFont(qreal points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
    font.setBold(bold);
    return font;
}

FacePainter::FacePainter(Face face) : m_face(std::move(face))
{
    for (const FaceBox& box : m_face.boxes) {
        qsizetype index = 0;
        // Boxes of equal size share one entry, so each size is measured once.
        while (index < m_dataFonts.size() && m_dataFonts[index].points != box.size)
            ++index;
        if (index == m_dataFonts.size()) {
            DataFont data;
            data.points = box.size;
            data.font = dataFont(box.size);
            const QFontMetricsF metrics(data.font);
            data.charWidth = metrics.horizontalAdvance(QLatin1Char('0'));
            data.ascent = metrics.ascent();
            data.descent = metrics.descent();
            data.lineSpacing = metrics.lineSpacing();
            m_dataFonts.append(data);
        }
        // One index per box, in box order; the other methods look it up by box number.
        m_boxFont.append(int(index));
    }
    layOutTexts(m_face.texts, m_blankLines);
    layOutTexts(m_face.copy, m_copyLines);
}

// Adds the font if it is new. The list only grows, so indexes already stored in lines stay valid.
int FacePainter::fontIndex(qreal points, bool bold)
{
    const QFont font = captionFont(points, bold);
    const qsizetype found = m_fonts.indexOf(font);
    if (found >= 0)
        return int(found);
    m_fonts.append(font);
    return int(m_fonts.size() - 1);
}

void FacePainter::layOutTexts(const QList<FaceText>& texts, QList<Line>& into)
{
    for (const FaceText& text : texts) {
        const int font = fontIndex(text.size, text.bold);
        const QFontMetricsF metrics(m_fonts[font]);
        const qreal width = text.rect.width() - 2 * kCaptionInset;
        // The extra twip forgives rounding: a rect 299 high with a line spacing of 100 still gets
        // three lines. A rect lower than one line gets one.
        const int maxLines = std::max(1, int((text.rect.height() + 1) / metrics.lineSpacing()));
        const QStringList lines = WrapWords(text.text, width, maxLines,
                                       [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
        qreal baseline = text.rect.top() + metrics.ascent();
        for (const QString& line : lines) {
            const qreal x = alignedX(text.rect, kCaptionInset, metrics.horizontalAdvance(line), text.align);
            into.append({QPointF(x, baseline), line, font});
            baseline += metrics.lineSpacing();
        }
    }
}

int FacePainter::lineCharacters(int box) const
{
    const qreal width = m_face.boxes.at(box).rect.width() - 2 * kDataInset;
    // The half twip keeps a rounding error from costing a character. A box 1360 wide leaves 1200
    // between the insets, which is 10 characters at 120 each.
    return std::max(1, int(std::floor((width + 0.5) / m_dataFonts[m_boxFont[box]].charWidth)));
}

FacePainter::Fitted FacePainter::fitted(int box, const QString& value) const
{
    const FaceBox& faceBox = m_face.boxes.at(box);
    const QString text = faceBox.format == BoxFormat::Amount ? PrintedAmount(value.trimmed(), QString())
                                                             : value;
    const DataFont& data = m_dataFonts[m_boxFont[box]];
    Fitted result;
    result.points = data.points;
    // A blank text answers no lines, and paint() then skips the box.
    if (text.trimmed().isEmpty())
        return result;
    const qreal width = faceBox.rect.width() - 2 * kDataInset;
    // The data font is monospaced: a character's width follows the point size.
    const qreal widthPerPoint = data.charWidth / data.points;
    if (faceBox.lines == 1) {
        const QString line = text.trimmed();
        result.lines = {line};
        const qreal needed = qreal(line.size()) * data.charWidth;
        // Rounding down to whole twips keeps the line from growing past the box. With 1200 usable
        // and 12 characters at 120 for 10 points, 1440 are needed; 1200 / (12 * 12) is 8.33
        // points, which becomes 8.3.
        if (needed > width + 0.5)
            result.points = std::floor(width / (qreal(line.size()) * widthPerPoint) * kTwipsPerPoint) / kTwipsPerPoint;
        return result;
    }
    // More lines: the largest size at which the words wrap into the box's lines whole.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Each try is about 5 percent smaller, rounded down to a twentieth of a point: 10, 9.5, 9 and
    // so on. The rounding makes every step smaller by at least one twip, so the loop ends.
    for (qreal points = data.points;; points = std::floor(points * 0.95 * kTwipsPerPoint) / kTwipsPerPoint) {
        const qreal charWidth = widthPerPoint * points;
        const QStringList lines = WrapWords(text, width, faceBox.lines,
                                            [charWidth](const QString& s) { return qreal(s.size()) * charWidth; });
        // The wrapped lines are joined and split again; a lost or broken word makes the two lists
        // differ and leads to a smaller size. At one twip the wrap is taken as it is.
        if (lines.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts) == words
            || points * kTwipsPerPoint <= 1) {
            result.lines = lines;
            result.points = points;
            return result;
        }
    }
}

void FacePainter::paint(QPainter& painter, QPointF at, const QStringList& values, FacePaper paper) const
{
    if (paper == FacePaper::Blank) {
        QPen pen(Qt::black);
        // Flat ends stop the rule exactly at its end points; QPen's default cap would add half the
        // pen width at each end.
        pen.setCapStyle(Qt::FlatCap);
        for (const FaceRule& rule : m_face.rules) {
            pen.setWidthF(rule.pen);
            painter.setPen(pen);
            painter.drawLine(rule.line.translated(at));
        }
        painter.setPen(Qt::black);
        int current = -1;
        for (const QList<Line>* lines : {&m_blankLines, &m_copyLines}) {
            for (const Line& line : *lines) {
                if (line.font != current) {
                    current = line.font;
                    painter.setFont(m_fonts[current]);
                }
                painter.drawText(line.at + at, line.text);
            }
        }
    }
    painter.setPen(Qt::black);
    // Starts over because the index now refers to the data fonts, not the caption fonts.
    int current = -1;
    // Surplus values and boxes without a value are passed over.
    const qsizetype count = std::min(values.size(), m_face.boxes.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (values[i].isEmpty())
            continue;
        const Fitted value = fitted(int(i), values[i]);
        if (value.lines.isEmpty())
            continue;
        const FaceBox& box = m_face.boxes[i];
        const DataFont& data = m_dataFonts[m_boxFont[i]];
        // A value drawn smaller than its box's font: the font and its measures scaled.
        const qreal scale = value.points / data.points;
        if (scale < 1) {
            painter.setFont(dataFont(value.points));
            // The reduced font is not in the list, so the next box has to set its own font again.
            current = -1;
        } else if (m_boxFont[i] != current) {
            current = m_boxFont[i];
            painter.setFont(data.font);
        }
        const qreal ascent = data.ascent * scale;
        const qreal lineSpacing = data.lineSpacing * scale;
        // The gap below the last line does not count: two lines with spacing 230, ascent 150 and
        // descent 50 take 460 - 30 = 430.
        const qreal block = value.lines.size() * lineSpacing - (lineSpacing - ascent - data.descent * scale);
        // In a box 630 high that block starts 100 below the top, with its first baseline at 250. A
        // block higher than its box starts at the top edge.
        qreal baseline = box.rect.top() + std::max<qreal>(0, (box.rect.height() - block) / 2) + ascent;
        for (const QString& line : value.lines) {
            const qreal x = alignedX(box.rect, kDataInset, line.size() * data.charWidth * scale, box.align);
            painter.drawText(QPointF(x, baseline) + at, line);
            baseline += lineSpacing;
        }
    }
}
