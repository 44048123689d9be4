/*
 * Carries one print document from its first page to its end, as a printer job or as a file. The
 * first add() calls start(), which checks the target and then makes the file and the page writer;
 * later calls pass their pages to that writer. finish() or abort() closes the document, and
 * m_ended then keeps further pages out. m_failure holds the text of what went wrong.
 */
#include "PrintDocument.h"

#include <QPrinter>

#include "DataFilePlacement.h"
#include "PageWriter.h"
#include "PartialPrintFile.h"

PrintDocument::PrintDocument(QPrinter& printer, const QString& printerName, const QString& dataFile,
                             const QStringList& ownFiles)
    : m_printer(printer), m_printerName(printerName), m_dataFile(dataFile), m_ownFiles(ownFiles)
{
}

PrintDocument::~PrintDocument()
{
    // A document dropped without finish() is aborted, so half a job is not sent as if it were
    // whole.
    if (!m_ended)
        abort();
}

QString PrintDocument::refusal() const
{
    if (m_printer.outputFormat() != QPrinter::PdfFormat || m_printer.outputFileName().isEmpty())
        return QString();
    const QString file = m_printer.outputFileName();
    const WriteTarget found = CheckWriteTarget(file, m_dataFile, m_ownFiles);
    if (found == WriteTarget::Allowed)
        return QString();
    return QStringLiteral("The file %1 was not written. ").arg(file) + WriteTargetRefusal(found);
}

bool PrintDocument::start()
{
    if (const QString refused = refusal(); !refused.isEmpty()) {
        m_failure = refused;
        return false;
    }
    m_file = std::make_unique<PartialPrintFile>(m_printer);
    if (!m_file->made()) {
        m_failure = m_file->failure();
        return false;
    }
    m_writer = std::make_unique<PageWriter>(m_printer);
    return true;
}

bool PrintDocument::add(const ReportPage& page)
{
    if (m_ended || !m_failure.isEmpty())
        return false;
    if (!m_writer && !start()) {
        abort();
        return false;
    }
    if (m_writer->add(page))
        return true;
    // A file made in its folder that the printer still cannot open there (the folder
    // changed meanwhile) is the file's failure, not the printer's.
    if (m_writer->pages() == 0 && !m_file->chosen().isEmpty())
        m_failure = FileNotWrittenText(m_file->chosen(), FileFault::NoFileInFolder);
    else
        m_failure = QStringLiteral("The printer %1 did not take the page.").arg(m_printerName);
    abort();
    return false;
}

bool PrintDocument::finish()
{
    if (m_ended)
        return m_failure.isEmpty();
    // No page was ever added, so there is no file or job to end, and an empty document counts as a
    // success.
    if (!m_writer) {
        m_ended = true;
        return m_failure.isEmpty();
    }
    m_ended = true;
    const bool painted = m_writer->end();
    // The writer is let go before keep() gives the file its chosen name, so nothing is still
    // painting into it.
    m_writer.reset();
    if (!painted) {
        m_failure = m_file->chosen().isEmpty()
            ? QStringLiteral("The printer %1 did not finish the job.").arg(m_printerName)
            : FileNotWrittenText(m_file->chosen(), FileFault::CutShort);
        m_file.reset();
        return false;
    }
    if (beforeKeep && !m_file->written().isEmpty())
        beforeKeep(m_file->written(), m_file->chosen());
    if (!m_file->keep()) {
        m_failure = m_file->failure();
        m_file.reset();
        return false;
    }
    m_file.reset();
    return true;
}

void PrintDocument::abort()
{
    m_ended = true;
    if (m_writer) {
        // The printer is told to abort before the painting ends, since ending it first would hand
        // the job over as complete.
        m_printer.abort();
        m_writer->end();
        m_writer.reset();
    }
    // What was written of a file goes, and the next print offers the name chosen.
    m_file.reset();
}

int PrintDocument::pages() const
{
    // The count lives in the writer, so it is back to 0 once finish() or abort() has released it.
    return m_writer ? m_writer->pages() : 0;
}
