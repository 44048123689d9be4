/*
 * Passes pages through a PageWriter to a PDF writer, both made by the first addPage() and torn
 * down by finish() or abort().
 */
#include "PdfReportOutput.h"

#include <QFile>

namespace {
// One device unit a twip: the drawing needs no scaling.
constexpr int kResolution = 1440;
}

PdfReportOutput::PdfReportOutput(const QString& path) : m_path(path) {}

PdfReportOutput::~PdfReportOutput()
{
    // After abort() m_finished is set already, so a removed file is not written again here.
    if (!m_finished && m_pages && m_pages->pages() > 0)
        finish();
}

bool PdfReportOutput::addPage(const ReportPage& page)
{
    if (m_error.failed())
        return false;
    if (!m_writer) {
        m_writer = std::make_unique<QPdfWriter>(m_path);
        m_writer->setResolution(kResolution);
        m_writer->setCreator(QStringLiteral("Tallyform"));
        m_pages = std::make_unique<PageWriter>(*m_writer);
    }
    if (m_pages->add(page)) {
        ++m_pageCount;
        return true;
    }
    m_error = {ReportError::PrinterFailure, QStringLiteral("The file %1 could not be written.").arg(m_path)};
    // The error is set before this call: abort() puts in Cancelled only where no failure stands
    // yet.
    abort();
    return false;
}

void PdfReportOutput::abort()
{
    if (m_pages)
        m_pages->end();
    // The PageWriter goes before the device it paints on, and the file is removed once both are
    // closed.
    m_pages.reset();
    m_writer.reset();
    QFile::remove(m_path);
    m_finished = true;
    m_pageCount = 0;
    if (!m_error.failed())
        m_error = {ReportError::Cancelled, QStringLiteral("The document was stopped.")};
}

bool PdfReportOutput::finish()
{
    if (m_finished)
        return !m_error.failed();
    m_finished = true;
    // Without a page no writer was made, so there is nothing to end and no file.
    if (!m_pages)
        return !m_error.failed();
    const bool ended = m_pages->end();
    m_pages.reset();
    m_writer.reset();
    if (!ended)
        m_error = {ReportError::PrinterFailure, QStringLiteral("The file %1 could not be written.").arg(m_path)};
    return ended;
}
