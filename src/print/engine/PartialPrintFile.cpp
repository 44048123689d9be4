#include "PartialPrintFile.h"

#include <QFile>
#include <QPrinter>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "DataFilePlacement.h"

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the empty file the printer then writes into; errno's value when it cannot.
int makeEmptyFile(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                            0666);
    if (file < 0)
        return errno;
    ::close(file);
    return 0;
}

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

PartialPrintFile::PartialPrintFile(QPrinter& printer) : m_printer(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_chosen = printer.outputFileName();
    // Beside the file a link of that name leads to: the rename then stays on its file system.
    const QString partial = FreeNameBeside(ResolvedFilePath(m_chosen), QStringLiteral(".part"));
    if (const int error = makeEmptyFile(partial); error != 0) {
        m_made = false;
        fail(FileFault::NoFileInFolder, systemReason(error));
        return;
    }
    m_partial = partial;
    printer.setOutputFileName(m_partial);
}

PartialPrintFile::~PartialPrintFile()
{
    discard();
}

bool PartialPrintFile::keep()
{
    if (m_partial.isEmpty())
        return m_made;
    if (!WrittenToItsEnd(m_partial)) {
        fail(FileFault::CutShort);
        discard();
        return false;
    }
    if (!ReplaceWithWritten(m_partial, m_chosen)) {
        fail(FileFault::NameNotTaken, systemReason(errno));
        discard();
        return false;
    }
    m_partial.clear();
    m_printer.setOutputFileName(m_chosen);
    return true;
}

void PartialPrintFile::discard()
{
    if (!m_chosen.isEmpty())
        // The next print offers the name the user chose.
        m_printer.setOutputFileName(m_chosen);
    if (m_partial.isEmpty())
        return;
    RemoveScratchFile(m_partial);
    m_partial.clear();
}

void PartialPrintFile::fail(FileFault fault, const QString& reason)
{
    m_failed = true;
    m_fault = fault;
    m_reason = reason;
}

QString PartialPrintFile::failure() const
{
    return m_failed ? FileNotWrittenText(m_chosen, m_fault, m_reason) : QString();
}
