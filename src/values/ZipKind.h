#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

#include "ValueKind.h"

// A ZIP code: five digits, or nine with or without a dash or a blank after the fifth, or
// four (the leading zero a spreadsheet dropped); blanks at either end aside, and read as it
// spells (ValueSpelling: a full-width digit is its digit, an en dash a dash). It is stored
// without those blanks, a ZIP code as it spells, and a text of four characters with its
// leading zero given back.
class ZipKind : public ValueKind {
public:
    // `givesLeadingZero` off: a code of four digits is stored as it is, as the import
    // stages it before the recipient's save gives it its zero.
    explicit ZipKind(bool givesLeadingZero = true) : m_givesLeadingZero(givesLeadingZero) {}

    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return m_givesLeadingZero ? std::max<qsizetype>(size, 5) : size; }
    QString holds() const override;
    // The code as it spells or as it stands, its blanks at the ends cut; the leading zero
    // given back is a digit the value did not spell.
    bool keepsDigits() const override { return !m_givesLeadingZero; }

private:
    bool m_givesLeadingZero;
};
