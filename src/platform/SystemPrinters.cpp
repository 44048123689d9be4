#include "SystemPrinters.h"

#include <QPrinterInfo>

QStringList SystemPrinters::names() const
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (!names.contains(pdfPrinterName()))
        names.append(pdfPrinterName());
    return names;
}

QString SystemPrinters::defaultName() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfPrinterName() : name;
}
