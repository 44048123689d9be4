#include "ListingPainter.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "FacePainter.h"
#include "PrintAmount.h"
#include "TextWrap.h"

namespace {

constexpr qreal kMargin = 720;
constexpr qreal kTitleTop = 720;
constexpr qreal kHeadTop = 1260;
constexpr qreal kHeadGap = 120;
constexpr qreal kRowHeight = 240;
constexpr qreal kFooterHeight = 480;
constexpr qreal kCellInset = 40;

} // namespace

ListingPainter::ListingPainter(Listing listing, const QList<QStringList>& rows)
    : m_listing(std::move(listing)),
      m_titleFont(FacePainter::captionFont(12, true)),
      m_headFont(FacePainter::captionFont(8, true)),
      m_rowFont(FacePainter::captionFont(8, false))
{
    const QSizeF points = pageLayout().fullRect(QPageLayout::Point).size();
    m_paper = QSizeF(points.width() * 20, points.height() * 20);

    const QFontMetricsF head(m_headFont);
    const QFontMetricsF row(m_rowFont);
    qsizetype headLines = 1;
    for (qsizetype i = 0; i < m_listing.columns.size(); ++i) {
        const ListingColumn& column = m_listing.columns[i];
        qreal width = column.width;
        for (const QString& word : column.head.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, std::ceil(head.horizontalAdvance(word)) + 2 * kCellInset);
        for (const QStringList& values : rows)
            width = std::max(width, std::ceil(row.horizontalAdvance(shown(i, values.value(i)))) + 2 * kCellInset);
        m_widths.append(width);
        const QStringList lines = WrapWords(column.head, width - 2 * kCellInset, 4,
                                            [&head](const QString& text) { return head.horizontalAdvance(text); });
        headLines = std::max(headLines, lines.size());
        m_heads.append(lines);
    }
    m_firstRow = kHeadTop + headLines * head.lineSpacing() + kHeadGap;
    const qreal rowsHeight = m_paper.height() - m_firstRow - kMargin - kFooterHeight;
    m_rowsPerPage = std::max(1, int(rowsHeight / kRowHeight));
}

QString ListingPainter::shown(qsizetype column, const QString& value) const
{
    if (m_listing.columns[column].format == BoxFormat::Amount)
        return PrintedAmount(value.trimmed(), QString());
    return value;
}

QPageLayout ListingPainter::pageLayout() const
{
    QPageLayout layout(QPageSize(QPageSize::Letter), m_listing.orientation, QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

int ListingPainter::pageCount(qsizetype rows) const
{
    return std::max<int>(1, int((rows + m_rowsPerPage - 1) / m_rowsPerPage));
}

QString ListingPainter::cut(const QString& text, const QFont& font, qreal width) const
{
    const QFontMetricsF metrics(font);
    QString shown = text;
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > width)
        shown.chop(1);
    return shown;
}

void ListingPainter::paint(QPainter& painter, const QList<QStringList>& rows, int page, int pages) const
{
    painter.setPen(Qt::black);
    painter.setFont(m_titleFont);
    const QFontMetricsF title(m_titleFont);
    const QString titleText = cut(m_listing.title, m_titleFont, m_paper.width() - 2 * kMargin);
    painter.drawText(QPointF((m_paper.width() - title.horizontalAdvance(titleText)) / 2, kTitleTop + title.ascent()),
                     titleText);

    const QFontMetricsF head(m_headFont);
    const QFontMetricsF row(m_rowFont);
    auto cellX = [](qreal left, qreal width, qreal textWidth, Qt::Alignment align) {
        if (align & Qt::AlignRight)
            return left + width - kCellInset - textWidth;
        if (align & Qt::AlignHCenter)
            return left + (width - textWidth) / 2;
        return left + kCellInset;
    };

    // A listing wider than the page is drawn condensed across so that every column shows.
    qreal total = 0;
    for (qreal width : m_widths)
        total += width;
    const qreal room = m_paper.width() - 2 * kMargin;
    painter.save();
    if (total > room) {
        painter.translate(kMargin, 0);
        painter.scale(room / total, 1);
        painter.translate(-kMargin, 0);
    }

    painter.setFont(m_headFont);
    qreal x = kMargin;
    for (qsizetype i = 0; i < m_listing.columns.size(); ++i) {
        const ListingColumn& column = m_listing.columns[i];
        qreal baseline = kHeadTop + head.ascent();
        for (const QString& line : m_heads[i]) {
            painter.drawText(QPointF(cellX(x, m_widths[i], head.horizontalAdvance(line), column.align), baseline), line);
            baseline += head.lineSpacing();
        }
        x += m_widths[i];
    }
    QPen pen(Qt::black);
    pen.setWidthF(10);
    painter.setPen(pen);
    painter.drawLine(QLineF(kMargin, m_firstRow - 60, x, m_firstRow - 60));
    painter.setPen(Qt::black);

    painter.setFont(m_rowFont);
    qreal y = m_firstRow;
    for (const QStringList& values : rows) {
        x = kMargin;
        for (qsizetype i = 0; i < m_listing.columns.size(); ++i) {
            const ListingColumn& column = m_listing.columns[i];
            const QString text = cut(shown(i, values.value(i)), m_rowFont, m_widths[i] - 2 * kCellInset);
            if (!text.isEmpty())
                painter.drawText(QPointF(cellX(x, m_widths[i], row.horizontalAdvance(text), column.align),
                                         y + row.ascent()),
                                 text);
            x += m_widths[i];
        }
        y += kRowHeight;
    }

    painter.restore();

    painter.setFont(m_rowFont);
    const QString footer = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages);
    painter.drawText(QPointF((m_paper.width() - row.horizontalAdvance(footer)) / 2,
                             m_paper.height() - kMargin - row.descent()),
                     footer);
}
