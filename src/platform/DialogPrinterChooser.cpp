#include "DialogPrinterChooser.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "Printers.h"

DialogPrinterChooser::DialogPrinterChooser(QWidget* parent)
    : m_parent(parent)
{
}

PrinterChooser::Choice DialogPrinterChooser::choose(const Printers& printers,
                                                    const QString& currentName, int copies)
{
    const QStringList names = printers.names();
    const QString preferred = currentName.isEmpty() ? printers.defaultName() : currentName;

    QPrinter printer;
    if (names.contains(preferred))
        printer.setPrinterName(preferred);
    printer.setCopyCount(qMax(1, copies));

    QPrintDialog dialog(&printer, m_parent ? m_parent.data() : QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return {QString(), copies};
    if (printer.outputFormat() != QPrinter::NativeFormat || !names.contains(printer.printerName()))
        return {QString(), copies};
    return {printer.printerName(), printer.copyCount()};
}
