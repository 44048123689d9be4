/*
 * Turns a form's twip coordinates into pixel geometry for widgets. The add methods only record an
 * entry and invalidate the layout; widgets get their positions when setGeometry runs, which fixes
 * m_origin and then walks m_items, choosing for each entry the path its fields select: rule, item
 * without a place, text control or plain place. Positions come from the band's corner and scale(),
 * not from the size of the rectangle handed in, so a larger window does not stretch the form.
 */
#include "TwipsLayout.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
// The logical DPI of a layout not yet on a widget: the usual screen's.
constexpr int kUsualDpi = 96;

} // namespace

TwipsLayout::TwipsLayout(const QRect& band, QWidget* parent)
    : QLayout(parent)
    , m_band(band)
{
    // With the style's default margins the band would start inside the widget's corner and
    // sizeHint would grow by them.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

TwipsLayout::~TwipsLayout()
{
    // QLayout leaves its items to the subclass to delete. Deleting a QWidgetItem does not delete
    // its widget, which belongs to its parent widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TwipsLayout::addAt(QWidget* widget, const QRect& place)
{
    addChildWidget(widget);
    m_items.append({new QWidgetItem(widget), place, 0, QRect(), false});
    invalidate();
}

void TwipsLayout::addText(QWidget* text, const QRect& place)
{
    addChildWidget(text);
    m_items.append({new QWidgetItem(text), place, 0, QRect(), true});
    invalidate();
}

void TwipsLayout::addRule(QWidget* line, const QPoint& from, const QPoint& to, int width)
{
    addChildWidget(line);
    // A rule is recognised by a width above 0, hence the floor of 1. The rectangle holds the two
    // end points as its corners, so it may be invalid when `to` lies left of or above `from`;
    // linePixels sorts them.
    m_items.append({new QWidgetItem(line), QRect(from, to), std::max(1, width), QRect(), false});
    invalidate();
}

void TwipsLayout::addOutline(QWidget* outline, const QRect& lines)
{
    addChildWidget(outline);
    m_items.append({new QWidgetItem(outline), lines, 1, QRect(), false, true});
    invalidate();
}

double TwipsLayout::scale() const
{
    const QWidget* on = parentWidget();
    // At 96 DPI a pixel is 15 twips, at 120 DPI it is 12.
    return (on ? on->logicalDpiX() : kUsualDpi) / kTwipsPerInch;
}

int TwipsLayout::edge(double twips) const
{
    return int(std::lround(twips * scale()));
}

int TwipsLayout::pixelAt(double twips) const
{
    // A rule on a pixel's edge lies in the pixel after it.
    return int(std::floor(twips * scale() + 1e-9));
}

QRect TwipsLayout::pixels(const QRect& place) const
{
    // Both sides are rounded from the band's edge, rather than a width being rounded, so places
    // that touch in twips touch in pixels. At 96 DPI a place from 100 to 200 twips covers pixels 7
    // to 12, and its neighbour at 200 starts at pixel 13. A tiny place still gets one pixel.
    const int left = edge(place.left() - m_band.left());
    const int top = edge(place.top() - m_band.top());
    const int right = std::max(left + 1, edge(place.left() + place.width() - m_band.left()));
    const int bottom = std::max(top + 1, edge(place.top() + place.height() - m_band.top()));
    return QRect(m_origin + QPoint(left, top), m_origin + QPoint(right - 1, bottom - 1));
}

QRect TwipsLayout::rulePixels(const QWidget* line) const
{
    for (const Placed& placed : m_items) {
        if (placed.ruleWidth > 0 && placed.item->widget() == line)
            return placed.drawn;
    }
    return {};
}

QRect TwipsLayout::linePixels(const QRect& lines) const
{
    const QPoint from = lines.topLeft() - m_band.topLeft();
    const QPoint to = lines.bottomRight() - m_band.topLeft();
    return QRect(m_origin + QPoint(pixelAt(std::min(from.x(), to.x())), pixelAt(std::min(from.y(), to.y()))),
                 m_origin + QPoint(pixelAt(std::max(from.x(), to.x())), pixelAt(std::max(from.y(), to.y()))));
}

void TwipsLayout::placeRule(Placed& rule) const
{
    const QRect pixels = linePixels(rule.twips);
    if (rule.outline) {
        rule.drawn = pixels;
        rule.item->widget()->setGeometry(pixels);
        return;
    }
    // A rule of a single point counts as across.
    const bool across = rule.twips.top() == rule.twips.bottom();
    rule.drawn = across ? QRect(pixels.topLeft(), QPoint(pixels.right(), pixels.top()))
                        : QRect(pixels.topLeft(), QPoint(pixels.left(), pixels.bottom()));
    // The extra width is split about the drawn line: 3 pixels put one on each side, while 2 put
    // the odd one below or to the right. `drawn` stays one pixel thick, and rulePixels reports
    // that.
    const int widen = (rule.ruleWidth - 1) / 2;
    rule.item->widget()->setGeometry(across ? QRect(rule.drawn.left(), rule.drawn.top() - widen, rule.drawn.width(),
                                                    rule.ruleWidth)
                                            : QRect(rule.drawn.left() - widen, rule.drawn.top(), rule.ruleWidth,
                                                    rule.drawn.height()));
}

QRect TwipsLayout::wholeText(QWidget& text, const QRect& place)
{
    auto* label = qobject_cast<QLabel*>(&text);
    const bool oneLine = !label || place.height() < 2 * text.fontMetrics().lineSpacing();
    // Set only when it changes: a label set so asks its layout to lay it out again.
    if (label && label->wordWrap() == oneLine)
        label->setWordWrap(!oneLine);
    QRect taken = place;
    if (oneLine) {
        const QSize needs = label ? text.sizeHint() : text.minimumSizeHint();
        const int wider = needs.width() - place.width();
        if (wider > 0) {
            const Qt::Alignment aligned = label ? label->alignment() : Qt::AlignLeft;
            // A text 10 pixels too wide grows 10 to the left when right-aligned, 5 each way when
            // centred and 10 to the right otherwise.
            const int leftward = aligned & Qt::AlignRight ? wider : aligned & Qt::AlignHCenter ? wider / 2 : 0;
            taken.adjust(-leftward, 0, wider - leftward, 0);
        }
        taken.setHeight(std::max(place.height(), needs.height()));
    } else {
        taken.setHeight(std::max(place.height(), text.heightForWidth(place.width())));
    }
    return taken;
}

QSize TwipsLayout::sizeHint() const
{
    const QMargins around = contentsMargins();
    return QSize(edge(m_band.width()), edge(m_band.height())).grownBy(around);
}

QSize TwipsLayout::minimumSize() const
{
    // Equal to the hint, so the layout never asks for less room than the whole band needs.
    return sizeHint();
}

QSize TwipsLayout::maximumSize() const
{
    return QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX);
}

Qt::Orientations TwipsLayout::expandingDirections() const
{
    return {};
}

void TwipsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QMargins around = contentsMargins();
    // Must be set before the loop, since pixels() and linePixels() add it to their results.
    m_origin = rect.topLeft() + QPoint(around.left(), around.top());
    for (Placed& placed : m_items) {
        // Rules are tested first because the rectangle of a rule drawn backwards is invalid and
        // would otherwise pass for an item without a place.
        if (placed.ruleWidth > 0) {
            placeRule(placed);
        } else if (!placed.twips.isValid()) {
            placed.item->setGeometry(QRect(m_origin, placed.item->sizeHint()));
        } else if (placed.text) {
            QWidget* text = placed.item->widget();
            text->setGeometry(wholeText(*text, pixels(placed.twips)));
        } else if (QWidget* widget = placed.item->widget()) {
            // Set as the form gives it, never widened to the widget's own least size.
            widget->setGeometry(pixels(placed.twips));
        } else {
            placed.item->setGeometry(pixels(placed.twips));
        }
    }
}

void TwipsLayout::addItem(QLayoutItem* item)
{
    m_items.append({item, QRect(), 0, QRect(), false});
    invalidate();
}

QLayoutItem* TwipsLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).item : nullptr;
}

QLayoutItem* TwipsLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The caller owns the returned item from here on.
    QLayoutItem* item = m_items.takeAt(index).item;
    invalidate();
    return item;
}

int TwipsLayout::count() const
{
    return int(m_items.size());
}
