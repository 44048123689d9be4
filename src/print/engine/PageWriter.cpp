/*
 * Feeds pages to one painter kept open over the whole document: add() begins it with the first
 * page, and end(), or at the latest the destructor, closes it.
 */
#include "PageWriter.h"

#include <QPagedPaintDevice>

namespace {
constexpr qreal kTwipsPerInch = 1440;
}

PageWriter::~PageWriter()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PageWriter::add(const ReportPage& page)
{
    if (m_pages == 0) {
        // Set before begin(), as further down before newPage(): a paged device takes a layout for
        // the sheet it starts next.
        m_device.setPageLayout(page.layout);
        if (!m_painter.begin(&m_device))
            return false;
    } else {
        if (m_device.pageLayout() != page.layout)
            m_device.setPageLayout(page.layout);
        if (!m_device.newPage())
            return false;
    }
    ++m_pages;
    m_painter.save();
    m_painter.scale(m_device.logicalDpiX() / kTwipsPerInch, m_device.logicalDpiY() / kTwipsPerInch);
    page.draw(m_painter);
    m_painter.restore();
    return true;
}

bool PageWriter::end()
{
    if (!m_painter.isActive())
        return m_pages == 0;
    return m_painter.end();
}
