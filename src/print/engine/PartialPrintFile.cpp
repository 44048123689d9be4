#include "PartialPrintFile.h"

#include <QFile>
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

namespace {

// Whether a PDF was written to its end: the painter's end does not see a write the file
// system refused (a full disk), which leaves a file cut short of its trailer.
bool WrittenToItsEnd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = 64;
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains("%%EOF");
}

} // namespace

bool PartialPrintFile::keep()
{
    if (m_partial.isEmpty())
        return true;
    if (!WrittenToItsEnd(m_partial) || !ReplaceWithWritten(m_partial, m_chosen)) {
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
