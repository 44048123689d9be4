#pragma once

#include "Printers.h"

// A printer list given by code: for tests, and for machines without printers.
class FixedPrinters : public Printers {
public:
    explicit FixedPrinters(QStringList names = {}, QString defaultName = {});

    QStringList names() const override;
    QString defaultName() const override;

private:
    QStringList m_names;
    QString m_default;
};
