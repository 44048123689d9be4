#pragma once

#include "Printers.h"

// The printers installed on this machine, as the print system lists them.
class SystemPrinters : public Printers {
public:
    QStringList names() const override;
    QString defaultName() const override;
};
