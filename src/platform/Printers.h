#pragma once

#include <QString>
#include <QStringList>

// The installed printers, by name.
class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultName() const = 0;
};
