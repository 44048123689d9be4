#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "ReportOutput.h"

class PrintDocument;
class Printers;
class QPrinter;
class QProgressDialog;
class QWidget;

// Sends the pages of a command to the tax-form printer as one print job (PrintDocument),
// with a progress window whose Cancel stops the job: nothing of a stopped job is printed.
// The PDF printer first shows the print dialog, set to a PDF file; closing it without
// printing stops the job. What fails is lastError()'s text, PrinterFailure.
class PrinterReportOutput : public ReportOutput {
public:
    // `printerName` is the tax-form printer (empty when none is set); it must be one of
    // `printers`.
    PrinterReportOutput(const Printers& printers, const QString& printerName, QWidget* parent = nullptr);
    ~PrinterReportOutput() override;

    // The print dialog of the PDF printer over a printer set to a PDF file; false when
    // the user closed it without printing. By default a modal QPrintDialog; tests answer
    // it themselves.
    std::function<bool(QPrinter& printer)> printDialog;
    // Handed to the document (PrintDocument::beforeKeep): tests make a full disk or a name
    // the file cannot take between the last page and the file taking its name.
    std::function<void(const QString& written, const QString& chosen)> beforeKeep;

    // The open data file: a PDF is never written over it (by its name or a link to it),
    // nor over a file the program keeps beside it or of `ownFiles` (ProgramOwnFiles),
    // nor over a folder, a device or a pipe.
    QString dataFile;
    QStringList ownFiles;

    bool isPreview() const override { return false; }
    ReportError check() override;
    bool addPage(const ReportPage& page) override;
    void endRun() override {}
    void abort() override;
    bool finish() override;
    ReportError lastError() const override { return m_error; }

    // The file the print dialogs propose for forms printed to a file: "Tallyform tax
    // forms.pdf" in the user's documents folder, or in the home folder where that folder
    // does not exist.
    static QString suggestedPdfFile();

private:
    bool showPrintDialog(QPrinter& printer);

    const Printers& m_printers;
    QString m_printerName;
    QWidget* m_parent;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintDocument> m_document;
    QPointer<QProgressDialog> m_progress;
    ReportError m_error;
    int m_pages = 0;
    bool m_finished = false;
};
