#include "DialogPrinterChooser.h"

#include <QPrintDialog>
#include <QPrinter>

#include "DialogOwner.h"
#include "Printers.h"

DialogPrinterChooser::DialogPrinterChooser(QWidget* mainWindow)
    : m_mainWindow(mainWindow)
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

    QPrintDialog dialog(&printer, DialogOwner(m_mainWindow));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return {QString(), copies};
    if (printer.outputFormat() != QPrinter::NativeFormat || !names.contains(printer.printerName()))
        return {QString(), copies};
    return {printer.printerName(), printer.copyCount()};
}
