#pragma once

#include <QString>

class QPrinter;

// The file a print to a file writes while it runs: a new name beside the one chosen in
// the print dialog, which takes the chosen name only once every page is written. A print
// cancelled or failed part way so leaves nothing under the user's name, and a file that
// was there as it was. A print to a printer is left as it is.
class PartialPrintFile {
public:
    // Points `printer` at the new name when it prints to a file; before the first page.
    explicit PartialPrintFile(QPrinter& printer);
    // What is not kept by then is removed.
    ~PartialPrintFile();
    PartialPrintFile(const PartialPrintFile&) = delete;
    PartialPrintFile& operator=(const PartialPrintFile&) = delete;

    // The chosen name; empty for a print to a printer.
    const QString& chosen() const { return m_chosen; }
    // Puts the whole file, the printer's painting ended, under the chosen name (over a
    // file there); false, with nothing left of it, when it cannot or when the file was
    // cut short of its end (a full disk).
    bool keep();
    // Removes what the print wrote.
    void discard();

private:
    QPrinter& m_printer;
    QString m_chosen;
    QString m_partial;
};
