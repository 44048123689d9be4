#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

#include "ValueKind.h"

// A telephone number. A number of ten digits among the characters a number is written
// with (blanks, dashes, points, brackets), read as it spells (ValueSpelling), is stored
// (ddd) ddd-dddd; any other value ("555-1234", "X") is no number the layout could give
// back, and is stored as it stands rather than made into another.
class PhoneKind : public ValueKind {
public:
    bool reads(QStringView) const override { return true; }
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return std::max<qsizetype>(size, 14); }
    QString holds() const override { return QString(); }
    // A number is laid out from exactly ten digits into "(ddd) ddd-dddd", which has room
    // for all ten; any other value is stored as it stands.
    bool keepsDigits() const override { return true; }
};
