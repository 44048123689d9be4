#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

#include "ValueKind.h"

// A ZIP code: five digits, or nine with or without a dash or a blank after the fifth, or
// four (the leading zero a spreadsheet dropped); blanks at either end aside. It is stored
// without those blanks, a code of four characters with its leading zero given back.
class ZipKind : public ValueKind {
public:
    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 5); }
    QString holds() const override;
};
