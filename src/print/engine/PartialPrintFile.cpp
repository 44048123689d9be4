#include "PartialPrintFile.h"

#include <QPrinter>

#include "DataFilePlacement.h"

PartialPrintFile::PartialPrintFile(QPrinter& printer) : m_printer(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_chosen = printer.outputFileName();
    // Beside the file a link of that name leads to: the rename then stays on its file system.
    m_partial = FreeNameBeside(ResolvedFilePath(m_chosen), QStringLiteral(".part"));
    printer.setOutputFileName(m_partial);
}

PartialPrintFile::~PartialPrintFile()
{
    discard();
}

bool PartialPrintFile::keep()
{
    if (m_partial.isEmpty())
        return true;
    if (!ReplaceWithWritten(m_partial, m_chosen)) {
        discard();
        return false;
    }
    m_partial.clear();
    m_printer.setOutputFileName(m_chosen);
    return true;
}

void PartialPrintFile::discard()
{
    if (m_partial.isEmpty())
        return;
    RemoveScratchFile(m_partial);
    m_partial.clear();
    // The next print offers the name the user chose.
    m_printer.setOutputFileName(m_chosen);
}
