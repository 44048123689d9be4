#pragma once

#include <QPainter>

#include "ReportPage.h"

class QPagedPaintDevice;

// Paints pages one after another on a paged device (a printer or a PDF writer): the
// first page begins the painter, each further one starts a new sheet in its own page
// layout, and every page is drawn in twips from the paper's corner.
class PageWriter {
public:
    explicit PageWriter(QPagedPaintDevice& device) : m_device(device) {}
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // False when the device would not begin or refused the new sheet.
    bool add(const ReportPage& page);
    // Ends the painter; false when the device reported a failure.
    bool end();
    int pages() const { return m_pages; }

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    int m_pages = 0;
};
