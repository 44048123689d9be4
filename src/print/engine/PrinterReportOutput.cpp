#include "PrinterReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include "DataFilePlacement.h"
#include "PageWriter.h"
#include "PartialPrintFile.h"
#include "PrintProgress.h"
#include "Printers.h"
#include "WaitMs.h"

PrinterReportOutput::PrinterReportOutput(const Printers& printers, const QString& printerName, QWidget* parent)
    : m_printers(printers), m_printerName(printerName), m_parent(parent)
{
}

PrinterReportOutput::~PrinterReportOutput()
{
    if (!m_finished && m_writer)
        finish();
    delete m_progress;
}

ReportError PrinterReportOutput::check()
{
    if (m_error.failed())
        return m_error;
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
            if (!chosen || (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty())) {
                abort();
                return false;
            }
            const QString file = m_printer->outputFileName();
            if (m_printer->outputFormat() == QPrinter::PdfFormat) {
                if (const WriteTarget found = CheckWriteTarget(file, dataFile, ownFiles); found != WriteTarget::Allowed) {
                    m_error = {ReportError::PrinterFailure,
                               QStringLiteral("The file %1 was not written. ").arg(file) + WriteTargetRefusal(found)};
                    abort();
                    return false;
                }
            }
        } else {
            m_printer->setPrinterName(m_printerName);
        }
        m_file = std::make_unique<PartialPrintFile>(*m_printer);
        m_writer = std::make_unique<PageWriter>(*m_printer);
        m_progress = NewPrintProgress(0, m_parent);
    }
    if (!m_writer->add(page)) {
        m_error = {ReportError::PrinterFailure, QStringLiteral("The printer %1 did not take the page.").arg(m_printerName)};
        abort();
        return false;
    }
    ++m_pages;
    if (m_progress) {
        m_progress->setLabelText(QStringLiteral("Printing page %1 ...").arg(m_pages));
        if (EventProcessingAllowed())
            QCoreApplication::processEvents();
        if (m_progress->wasCanceled()) {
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
    if (m_printer)
        m_printer->abort();
    if (m_writer)
        m_writer->end();
    m_writer.reset();
    m_file.reset();
    m_printer.reset();
    delete m_progress;
    m_finished = true;
    if (!m_error.failed())
        m_error = {ReportError::Cancelled, QStringLiteral("The print job was cancelled.")};
}

bool PrinterReportOutput::finish()
{
    if (m_finished)
        return !m_error.failed();
    m_finished = true;
    delete m_progress;
    if (!m_writer)
        return !m_error.failed();
    bool ended = m_writer->end();
    m_writer.reset();
    if (ended && !m_file->keep()) {
        ended = false;
        m_error = {ReportError::PrinterFailure, QStringLiteral("The file %1 was not written.").arg(m_file->chosen())};
    }
    m_file.reset();
    m_printer.reset();
    if (!ended && !m_error.failed())
        m_error = {ReportError::PrinterFailure, QStringLiteral("The printer %1 did not finish the job.").arg(m_printerName)};
    return ended;
}
