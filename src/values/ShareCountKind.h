#pragma once

#include <QString>
#include <QStringView>

#include "ValueKind.h"

// A count of shares transferred, as the option returns' boxes hold one: a whole number of
// digits, without a sign. It is read as an amount's digits are (AmountText: blanks at
// either end aside, thousands separators before groups of three digits, and read as it
// spells, ValueSpelling: full-width or other digits are their digits), and a point may
// follow it with zeros alone, as a sheet shows a whole number with decimals ("2,000.00").
// A sign, a currency sign, parentheses, a fraction ("2,000.5") or any other character
// makes a text no share count: a count is never rounded, and never negative. Its stored
// form is its digits without separators or leading zeros ("00042" is "42", "0" stays
// "0"); the empty text is no count, stored empty. A text that is no share count stays as
// it stands, for its route to name.
class ShareCountKind : public ValueKind {
public:
    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    QString holds() const override;
};
