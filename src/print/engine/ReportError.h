#pragma once

#include <QString>

// A failed report run: the error number the runners' messages show and its text.
// Number 0 is no failure.
struct ReportError {
    // Numbers the runners tell apart.
    static constexpr int TypeMismatch = 13;      // an alignment text that is no number
    static constexpr int FaceNotFound = 53;      // no layout of that name in the folder
    static constexpr int NoPrinter = 91;         // no tax-form printer is set
    static constexpr int FaceDamaged = 321;      // a layout that cannot be read
    static constexpr int PrinterFailure = 482;   // the device refused a page
    static constexpr int Cancelled = 20533;      // the user stopped the document

    int number = 0;
    QString text;

    bool failed() const { return number != 0; }
};
