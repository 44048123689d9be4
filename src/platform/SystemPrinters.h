#pragma once

#include "Printers.h"

// The printers installed on this machine, as the print system lists them, and the PDF
// printer after them; the PDF printer is the default when the system has none.
class SystemPrinters : public Printers {
public:
    QStringList names() const override;
    QString defaultName() const override;
};
