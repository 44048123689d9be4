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
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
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
        m_boxFont.append(int(index));
    }
    layOutTexts(m_face.texts, m_blankLines);
    layOutTexts(m_face.copy, m_copyLines);
}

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

QStringList FacePainter::fit(int box, const QString& value) const
{
    const FaceBox& faceBox = m_face.boxes.at(box);
    const QString text = faceBox.format == BoxFormat::Amount ? PrintedAmount(value.trimmed(), QString())
                                                             : value;
    if (text.trimmed().isEmpty())
        return {};
    const qreal charWidth = m_dataFonts[m_boxFont[box]].charWidth;
    const qreal width = faceBox.rect.width() - 2 * kDataInset;
    const int perLine = std::max(1, int(std::floor((width + 0.5) / charWidth)));
    if (faceBox.lines == 1)
        return {text.trimmed().left(perLine)};
    return WrapWords(text, width, faceBox.lines, [charWidth](const QString& s) { return qreal(s.size()) * charWidth; });
}

void FacePainter::paint(QPainter& painter, QPointF at, const QStringList& values, FacePaper paper) const
{
    if (paper == FacePaper::Blank) {
        QPen pen(Qt::black);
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
    int current = -1;
    const qsizetype count = std::min(values.size(), m_face.boxes.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (values[i].isEmpty())
            continue;
        const QStringList lines = fit(int(i), values[i]);
        if (lines.isEmpty())
            continue;
        const FaceBox& box = m_face.boxes[i];
        const DataFont& data = m_dataFonts[m_boxFont[i]];
        if (m_boxFont[i] != current) {
            current = m_boxFont[i];
            painter.setFont(data.font);
        }
        const qreal block = lines.size() * data.lineSpacing - (data.lineSpacing - data.ascent - data.descent);
        qreal baseline = box.rect.top() + std::max<qreal>(0, (box.rect.height() - block) / 2) + data.ascent;
        for (const QString& line : lines) {
            const qreal x = alignedX(box.rect, kDataInset, line.size() * data.charWidth, box.align);
            painter.drawText(QPointF(x, baseline) + at, line);
            baseline += data.lineSpacing;
        }
    }
}
