#pragma once

#include <QString>
#include <QStringList>

// The installed printers, by name. The system's list always ends with the PDF printer,
// which writes the pages to a PDF file chosen in the print dialog, so a machine without
// a printer can still print.
class Printers {
public:
    virtual ~Printers() = default;

    // The name the PDF printer is listed and remembered under.
    static QString pdfPrinterName() { return QStringLiteral("Print to PDF"); }

    virtual QStringList names() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultName() const = 0;
};
