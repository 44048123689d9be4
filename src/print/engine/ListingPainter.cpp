/*
 * Lays out and draws a tabular report in twips, splitting a record over several lines, called
 * tiers here, when its columns don't fit across the page. Column widths come first: they are
 * either measured from all the rows or handed in ready-made, and both constructors pass them to
 * layOut. That step fixes widths, wrapped heads, tiers and rows per page once. pageCount and paint
 * then only read these results, so every page of a report has the same columns.
 */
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
constexpr qreal kTierIndent = 360;   // a record's further lines start this far in
constexpr qreal kTierGap = 60;       // between the heads of two tiers
constexpr qreal kRecordGap = 80;     // between two records of more than one line
constexpr qsizetype kMeasuredKept = 4096;   // values of a column whose widths are kept

} // namespace

// Measures with the same 8-point regular font that paints the rows, so a width found here is
// enough for the value when it is drawn.
ListingPainter::ValueWidths::ValueWidths(const Listing& listing)
    : m_listing(listing), m_metrics(FacePainter::captionFont(8, false)), m_widths(listing.columns.size(), 0),
      m_measured(listing.columns.size())
{
    m_widestCharacter = m_metrics.maxWidth();
}

void ListingPainter::ValueWidths::add(const QStringList& values)
{
    // The loop runs over the columns, not the values: a short row counts as empty text in its
    // missing columns, and surplus values are ignored.
    for (qsizetype i = 0; i < m_widths.size(); ++i) {
        const QString value = values.value(i);
        // A text whose every character could be the font's widest and still not pass the
        // widest so far needs no measuring. An amount is measured as it prints, and a
        // character the font may lack is drawn from another font, wider perhaps.
        if (m_listing.columns[i].format != BoxFormat::Amount
            && qreal(value.size()) * m_widestCharacter + 2 * kCellInset <= m_widths[i]
            && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() <= 0xff; }))
            continue;
        QHash<QString, qreal>& measured = m_measured[i];
        auto found = measured.constFind(value);
        if (found == measured.cend()) {
            // Dropping the kept widths bounds the memory for columns of mostly distinct values.
            // The maximum in m_widths stays, so a value seen again is at worst measured twice.
            if (measured.size() >= kMeasuredKept)
                measured.clear();
            found = measured.insert(value, std::ceil(m_metrics.horizontalAdvance(shown(m_listing.columns[i], value)))
                                               + 2 * kCellInset);
        }
        m_widths[i] = std::max(m_widths[i], *found);
    }
}

ListingPainter::ListingPainter(Listing listing, const QList<QStringList>& rows)
    : m_listing(std::move(listing)),
      m_titleFont(FacePainter::captionFont(12, true)),
      m_headFont(FacePainter::captionFont(8, true)),
      m_rowFont(FacePainter::captionFont(8, false))
{
    // Reads the member because the parameter has already been moved from.
    ValueWidths widths(m_listing);
    for (const QStringList& values : rows)
        widths.add(values);
    layOut(widths.widths());
}

// Takes widths in column order with the cell insets already included, as ValueWidths yields them,
// so the rows need not all be in memory at once.
ListingPainter::ListingPainter(Listing listing, const QList<qreal>& valueWidths)
    : m_listing(std::move(listing)),
      m_titleFont(FacePainter::captionFont(12, true)),
      m_headFont(FacePainter::captionFont(8, true)),
      m_rowFont(FacePainter::captionFont(8, false))
{
    layOut(valueWidths);
}

// Appends to the tier, head and width lists, so it must run just once per object, after m_listing
// and the fonts are set.
void ListingPainter::layOut(const QList<qreal>& valueWidths)
{
    // A point is 20 twips: portrait Letter, 612 by 792 points, becomes 12240 by 15840.
    const QSizeF points = pageLayout().fullRect(QPageLayout::Point).size();
    m_paper = QSizeF(points.width() * 20, points.height() * 20);

    const QFontMetricsF head(m_headFont);
    const qreal room = m_paper.width() - 2 * kMargin;
    for (qsizetype i = 0; i < m_listing.columns.size(); ++i) {
        const ListingColumn& column = m_listing.columns[i];
        qreal width = column.width;
        const QStringList words = column.head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Heads wrap between words, so the column must hold at least its longest word.
        for (const QString& word : words)
            width = std::max(width, std::ceil(head.horizontalAdvance(word)) + 2 * kCellInset);
        // A head that begins with its box number keeps the number on its first word's line.
        if (words.size() > 1 && words.first().front().isDigit())
            width = std::max(width, std::ceil(head.horizontalAdvance(words[0] + QLatin1Char(' ') + words[1]))
                                        + 2 * kCellInset);
        // A list with too few widths gives 0 here, which leaves the width set by the column and
        // its head.
        width = std::max(width, valueWidths.value(i));
        // Only a value wider than a whole line of the page is cut.
        width = std::min(width, room - kTierIndent);
        m_widths.append(width);
        m_heads.append(WrapWords(column.head, width - 2 * kCellInset, 4,
                                 [&head](const QString& text) { return head.horizontalAdvance(text); }));
    }

    // The columns in order, as many on each line of a record as fit across the page.
    qreal used = 0;
    // On portrait Letter the first tier has 10800 twips and later ones 10440. Widths 6000, 4000
    // and 3000 put the first two columns on tier one (10000) and the third, which would reach
    // 13000, on tier two.
    for (qsizetype i = 0; i < m_widths.size(); ++i) {
        const qreal lineRoom = m_tiers.size() <= 1 ? room : room - kTierIndent;
        if (m_tiers.isEmpty() || (used + m_widths[i] > lineRoom && !m_tiers.last().isEmpty())) {
            m_tiers.append(QList<qsizetype>());
            used = 0;
        }
        m_tiers.last().append(i);
        used += m_widths[i];
    }
    // A listing without columns still gets one empty tier, which keeps the record height at 240
    // rather than 0 for the division below.
    if (m_tiers.isEmpty())
        m_tiers.append(QList<qsizetype>());

    qreal top = kHeadTop;
    for (const QList<qsizetype>& tier : m_tiers) {
        m_headTops.append(top);
        qsizetype lines = 1;
        for (qsizetype column : tier)
            lines = std::max(lines, m_heads[column].size());
        top += lines * head.lineSpacing() + kTierGap;
    }
    // The gap added after the last tier is taken back and replaced by the larger one that holds
    // the rule.
    m_firstRow = top - kTierGap + kHeadGap;
    m_recordHeight = m_tiers.size() * kRowHeight + (m_tiers.size() > 1 ? kRecordGap : 0);
    const qreal rowsHeight = m_paper.height() - m_firstRow - kMargin - kFooterHeight;
    // At least one record goes on a page even if it is taller than the room left, and pageCount
    // can divide by the result.
    m_rowsPerPage = std::max(1, int(rowsHeight / m_recordHeight));
}

// Used for both measuring and painting, so that an amount is measured in the form it prints.
QString ListingPainter::shown(const ListingColumn& column, const QString& value)
{
    if (column.format == BoxFormat::Amount)
        return PrintedAmount(value.trimmed(), QString());
    return value;
}

QPageLayout ListingPainter::pageLayout() const
{
    // Zero margins and full page mode put the origin at the paper's corner; kMargin alone keeps
    // the content off the edges.
    QPageLayout layout(QPageSize(QPageSize::Letter), m_listing.orientation, QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

int ListingPainter::pageCount(qsizetype rows) const
{
    // Rounds up: 45 rows at 20 a page give 64 / 20 = 3 pages. No rows still give one page, with
    // title, heads and footer.
    return std::max<int>(1, int((rows + m_rowsPerPage - 1) / m_rowsPerPage));
}

QString ListingPainter::cut(const QString& text, const QFont& font, qreal width) const
{
    const QFontMetricsF metrics(font);
    QString shown = text;
    // Drops characters from the end with no mark of the cut; the result is empty if not even one
    // character fits.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > width)
        shown.chop(1);
    return shown;
}

// Draws every row it is given, so the caller passes just the rows of this page, at most
// m_rowsPerPage. The page number counts from 0.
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
    // For a cell at 720, 1440 wide, with text of 500, right alignment starts the text at 1620,
    // centring at 1190 and left alignment at 760.
    auto cellX = [](qreal left, qreal width, qreal textWidth, Qt::Alignment align) {
        if (align & Qt::AlignRight)
            return left + width - kCellInset - textWidth;
        if (align & Qt::AlignHCenter)
            return left + (width - textWidth) / 2;
        return left + kCellInset;
    };

    // Where each tier's columns begin.
    auto tierLeft = [](qsizetype tier) { return tier == 0 ? kMargin : kMargin + kTierIndent; };
    // Grows to the right end of the widest tier, which is how far the rule under the heads runs.
    qreal right = kMargin;

    painter.setFont(m_headFont);
    for (qsizetype t = 0; t < m_tiers.size(); ++t) {
        qreal x = tierLeft(t);
        for (qsizetype i : m_tiers[t]) {
            const ListingColumn& column = m_listing.columns[i];
            qreal baseline = m_headTops[t] + head.ascent();
            for (const QString& line : m_heads[i]) {
                painter.drawText(QPointF(cellX(x, m_widths[i], head.horizontalAdvance(line), column.align), baseline),
                                 line);
                baseline += head.lineSpacing();
            }
            x += m_widths[i];
        }
        right = std::max(right, x);
    }
    QPen pen(Qt::black);
    pen.setWidthF(10);
    painter.setPen(pen);
    // Lies halfway down the 120 twips between the heads and the first row.
    painter.drawLine(QLineF(kMargin, m_firstRow - 60, right, m_firstRow - 60));
    painter.setPen(Qt::black);

    painter.setFont(m_rowFont);
    qreal y = m_firstRow;
    for (const QStringList& values : rows) {
        for (qsizetype t = 0; t < m_tiers.size(); ++t) {
            qreal x = tierLeft(t);
            const qreal lineTop = y + t * kRowHeight;
            for (qsizetype i : m_tiers[t]) {
                const ListingColumn& column = m_listing.columns[i];
                const QString text = cut(shown(column, values.value(i)), m_rowFont, m_widths[i] - 2 * kCellInset);
                if (!text.isEmpty())
                    painter.drawText(QPointF(cellX(x, m_widths[i], row.horizontalAdvance(text), column.align),
                                             lineTop + row.ascent()),
                                     text);
                x += m_widths[i];
            }
        }
        // The record height includes the gap after a record of several tiers, matching the count
        // made in layOut.
        y += m_recordHeight;
    }

    painter.setFont(m_rowFont);
    const QString footer = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages);
    painter.drawText(QPointF((m_paper.width() - row.horizontalAdvance(footer)) / 2,
                             m_paper.height() - kMargin - row.descent()),
                     footer);
}
