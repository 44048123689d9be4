/*
 * Turns a stream of report pages into one print job with a progress window. The first addPage()
 * sets up the QPrinter, asks for a file when the PDF printer is chosen, and opens the
 * PrintDocument that takes this and the following pages. A failure or a cancel goes through
 * abort(), which drops the document and leaves an error in m_error; check() then returns that
 * error, so later pages are refused. finish() ends the document and reports whether the job went
 * through.
 */
#include "PrinterReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include "PrintDocument.h"
#include "PrintProgress.h"
#include "Printers.h"
#include "WaitMs.h"

PrinterReportOutput::PrinterReportOutput(const Printers& printers, const QString& printerName, QWidget* parent)
    : m_printers(printers), m_printerName(printerName), m_parent(parent)
{
}

PrinterReportOutput::~PrinterReportOutput()
{
    // A job left open is finished here, not dropped: pages already added are still printed.
    if (!m_finished && m_document)
        finish();
    delete m_progress;
}

ReportError PrinterReportOutput::check()
{
    if (m_error.failed())
        return m_error;
    // An empty name and a name that is not among the printers give the same error.
    if (m_printerName.isEmpty() || !m_printers.names().contains(m_printerName))
        return {ReportError::NoPrinter, QStringLiteral("Object variable or With block variable not set")};
    return {};
}

bool PrinterReportOutput::addPage(const ReportPage& page)
{
    if (const ReportError error = check(); error.failed()) {
        m_error = error;
        return false;
    }
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
        m_printer->setDocName(QStringLiteral("Tallyform"));
        if (m_printerName == Printers::pdfPrinterName()) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            m_printer->setOutputFileName(suggestedPdfFile());
            const bool chosen = printDialog ? printDialog(*m_printer) : showPrintDialog(*m_printer);
            // The dialog may have switched the printer away from PDF, so a missing file name stops
            // the job only while the output is still PDF.
            if (!chosen || (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty())) {
                abort();
                return false;
            }
        } else {
            m_printer->setPrinterName(m_printerName);
        }
        m_document = std::make_unique<PrintDocument>(*m_printer, m_printerName, dataFile, ownFiles);
        m_document->beforeKeep = beforeKeep;
        m_progress = NewPrintProgress(0, m_parent);
    }
    if (!m_document->add(page)) {
        // The text is taken before abort(), which destroys the document holding it.
        m_error = {ReportError::PrinterFailure, m_document->failure()};
        abort();
        return false;
    }
    ++m_pages;
    if (m_progress) {
        m_progress->setLabelText(QStringLiteral("Printing page %1 ...").arg(m_pages));
        // The window paints and its Cancel is read. Until it shows, what the user types or
        // clicks is held back; once it shows, anything outside it is refused.
        if (EventProcessingAllowed())
            QCoreApplication::processEvents(m_progress->isVisible() ? QEventLoop::AllEvents
                                                                    : QEventLoop::ExcludeUserInputEvents);
        // The window gone with the screen it belongs to ends the print as its Cancel does.
        if (!m_progress || m_progress->wasCanceled()) {
            abort();
            return false;
        }
    }
    return true;
}

QString PrinterReportOutput::suggestedPdfFile()
{
    // The documents folder is only a name the system gives; where it was never made, the
    // dialog would open on a folder that is not there and refuse the file.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Tallyform tax forms.pdf"));
}

bool PrinterReportOutput::showPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(QStringLiteral("Print to PDF"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterReportOutput::abort()
{
    if (m_document)
        m_document->abort();
    // The document holds a reference to the printer, so it goes first.
    m_document.reset();
    m_printer.reset();
    delete m_progress;
    m_finished = true;
    // An error already recorded is kept; with none, the stop counts as a cancel, as when the user
    // closes the print dialog.
    if (!m_error.failed())
        m_error = {ReportError::Cancelled, QStringLiteral("The print job was cancelled.")};
}

bool PrinterReportOutput::finish()
{
    // After abort() this returns false, as abort() always leaves an error; a second call repeats
    // the first result.
    if (m_finished)
        return !m_error.failed();
    m_finished = true;
    delete m_progress;
    if (!m_document)
        return !m_error.failed();
    const bool ended = m_document->finish();
    if (!ended)
        m_error = {ReportError::PrinterFailure, m_document->failure()};
    m_document.reset();
    m_printer.reset();
    return ended;
}
