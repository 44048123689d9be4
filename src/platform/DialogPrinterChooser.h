#pragma once

#include <QPointer>
#include <QWidget>

#include "PrinterChooser.h"

// The real printer chooser: a modal QPrintDialog. Printing to a file is not a
// printer, and neither is a printer missing from the offered list: both answer
// as a cancel. The dialog stands over the program's active window, or over the main
// window while none is active.
class DialogPrinterChooser : public PrinterChooser {
public:
    explicit DialogPrinterChooser(QWidget* mainWindow = nullptr);

    Choice choose(const Printers& printers, const QString& currentName, int copies) override;

private:
    QPointer<QWidget> m_mainWindow;
};
