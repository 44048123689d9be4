#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "ReportPage.h"

class PageWriter;
class PartialPrintFile;
class QPrinter;

// One document sent to a printer, or written to a PDF file through the printer, page
// after page, and then ended: what the print screen's jobs and the preview window's own
// Print both do. A print to a file writes beside the chosen name and takes that name only
// once the file is whole (PartialPrintFile); it never writes over the open data file, a
// file the program keeps or anything that is no regular file. Whatever stops it is told
// in one wording, the file's when a file was chosen (a folder that takes no file, a full
// disk, a name the file could not take), the printer's when the printer refused it.
class PrintDocument {
public:
    // `printer` as the print dialog left it; `printerName` names it in what the user is
    // told. `dataFile` and `ownFiles` are what a PDF is never written over
    // (CheckWriteTarget).
    PrintDocument(QPrinter& printer, const QString& printerName, const QString& dataFile = {},
                  const QStringList& ownFiles = {});
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // A file the document is not allowed to write (the data file, one the program keeps,
    // a folder): why, as the user is told it; empty when it may be written or when the
    // document goes to a printer. Nothing is written to such a name.
    QString refusal() const;
    // Adds one page; false, with failure() saying why, when the document cannot go on.
    bool add(const ReportPage& page);
    // Ends the document; false, with failure() saying why, when it could not be ended
    // whole. Nothing of a file that failed stays under the chosen name.
    bool finish();
    // Drops the document: nothing more of it reaches the printer, and nothing of a file
    // stays.
    void abort();
    int pages() const;
    // What stopped the document, as the user is told it; empty while nothing failed.
    const QString& failure() const { return m_failure; }

    // Called with the file a print to a file wrote and the chosen name, once the painting
    // has ended and before the file takes that name; tests make a full disk or a name
    // that cannot be taken there.
    std::function<void(const QString& written, const QString& chosen)> beforeKeep;

private:
    bool start();

    QPrinter& m_printer;
    QString m_printerName;
    QString m_dataFile;
    QStringList m_ownFiles;
    std::unique_ptr<PartialPrintFile> m_file;
    std::unique_ptr<PageWriter> m_writer;
    QString m_failure;
    bool m_ended = false;
};
