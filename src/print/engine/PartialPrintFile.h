#pragma once

#include <QString>

#include "JobOutcome.h"

class QPrinter;

// The file a print to a file writes while it runs: a new name beside the one chosen in
// the print dialog, which takes the chosen name only once every page is written. A print
// cancelled or failed part way so leaves nothing under the user's name, and a file that
// was there as it was. A print to a printer is left as it is.
class PartialPrintFile {
public:
    // Points `printer` at the new name when it prints to a file, and makes that file
    // there (empty), so that a folder that takes no file is known before the first page.
    explicit PartialPrintFile(QPrinter& printer);
    // What is not kept by then is removed.
    ~PartialPrintFile();
    PartialPrintFile(const PartialPrintFile&) = delete;
    PartialPrintFile& operator=(const PartialPrintFile&) = delete;

    // The chosen name; empty for a print to a printer.
    const QString& chosen() const { return m_chosen; }
    // The file the print writes now; empty for a print to a printer.
    const QString& written() const { return m_partial; }
    // False when the file could not be made in the chosen name's folder (failure() says
    // why); nothing may be painted then.
    bool made() const { return m_made; }
    // Puts the whole file, the printer's painting ended, under the chosen name (over a
    // file there, whose permissions it takes); false, with nothing left of it, when it
    // cannot or when the file was cut short of its end (a full disk).
    bool keep();
    // Removes what the print wrote.
    void discard();

    // Why the file was not made or not kept, as the user is told it ("The file … was not
    // written: …"); empty while nothing failed.
    QString failure() const;

private:
    void fail(FileFault fault, const QString& reason = {});

    QPrinter& m_printer;
    QString m_chosen;
    QString m_partial;
    bool m_made = true;
    bool m_failed = false;
    FileFault m_fault = FileFault::CutShort;
    QString m_reason;
};
