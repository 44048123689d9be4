#pragma once

#include <QString>

class Printers;

// Lets the user pick a printer and a number of copies.
class PrinterChooser {
public:
    struct Choice {
        QString printer;   // empty when the user cancelled
        int copies = 1;
    };

    virtual ~PrinterChooser() = default;

    // Offers the printers of the list with currentName chosen (the list's default
    // printer when it is empty).
    virtual Choice choose(const Printers& printers, const QString& currentName, int copies) = 0;
};
