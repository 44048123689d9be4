/*
 * Holds a short, unordered list of pages, each with its layout and its last picture. paper() and
 * image() both go through layOut(), which reuses a held entry or asks the page source for a new
 * one; image() then draws it unless the scale is unchanged. Entries are dropped only by
 * keepAround(), so the caller runs it after moving to another page.
 */
#include "PreviewPageImages.h"

#include <QPainter>

#include <cmath>

#include "ReportPages.h"

namespace {

constexpr qreal kTwipsPerPoint = 20;

QSizeF paperTwips(const QPageLayout& layout)
{
    return layout.fullRect(QPageLayout::Point).size() * kTwipsPerPoint;
}

} // namespace

PreviewPageImages::PreviewPageImages(std::shared_ptr<ReportPages> pages) : m_pages(std::move(pages)) {}

int PreviewPageImages::count() const
{
    return m_pages->count();
}

PreviewPageImages::Held* PreviewPageImages::find(int index)
{
    for (Held& held : m_held) {
        if (held.index == index)
            return &held;
    }
    return nullptr;
}

// The pointer leads into m_held and is good only until the list is next added to or trimmed. A
// page that failed is not held, so the next request tries it again.
PreviewPageImages::Held* PreviewPageImages::layOut(int index, ReportError& error)
{
    if (index < 0 || index >= count()) {
        error = {ReportError::FaceDamaged, QStringLiteral("The preview has no page %1.").arg(index + 1)};
        return nullptr;
    }
    if (Held* held = find(index))
        return held;
    std::optional<ReportPage> page = m_pages->page(index, error);
    if (!page)
        return nullptr;
    m_held.append({index, std::move(*page), {}, 0});
    return &m_held.last();
}

std::optional<QSizeF> PreviewPageImages::paper(int index, ReportError& error)
{
    const Held* held = layOut(index, error);
    if (!held)
        return std::nullopt;
    return paperTwips(held->page.layout);
}

QImage PreviewPageImages::image(int index, qreal scale, qreal ratio, ReportError& error)
{
    Held* held = layOut(index, error);
    if (!held)
        return {};
    // At scale 0.1 and ratio 2, paper 12240 twips wide makes an image of 2448 pixels, shown 1224
    // wide.
    const qreal deviceScale = scale * ratio;
    if (!held->image.isNull() && held->scale == deviceScale)
        return held->image;
    const QSizeF paper = paperTwips(held->page.layout);
    QImage image(std::max(1, int(std::lround(paper.width() * deviceScale))),
                 std::max(1, int(std::lround(paper.height() * deviceScale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(deviceScale, deviceScale);
        held->page.draw(painter);
    }
    // Set after drawing: a painter begun on an image of ratio 2 would double the scale again.
    image.setDevicePixelRatio(ratio);
    held->image = image;
    held->scale = deviceScale;
    ++m_drawn;
    return image;
}

void PreviewPageImages::keepAround(int index, int reach)
{
    // With index 5 and reach 1, pages 4 to 6 stay.
    m_held.removeIf([index, reach](const Held& held) { return std::abs(held.index - index) > reach; });
}

bool PreviewPageImages::holds(int index) const
{
    for (const Held& held : m_held) {
        // A page only laid out, as paper() leaves it, has no picture yet and counts as not held.
        if (held.index == index)
            return !held.image.isNull();
    }
    return false;
}

qint64 PreviewPageImages::heldBytes() const
{
    qint64 bytes = 0;
    for (const Held& held : m_held)
        bytes += held.image.sizeInBytes();
    return bytes;
}
