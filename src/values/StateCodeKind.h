#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "ValueKind.h"

// A state code: two characters that are one of the known codes (the States table's), in
// any letter case, read as it spells (ValueSpelling: a direction mark or a zero-width
// space a copied address carries is nothing). Where no codes are known (a data file
// without the table), any text reads as one. It is stored as it spells where it spells two
// characters (spelled), any other text as it stands.
class StateCodeKind : public ValueKind {
public:
    StateCodeKind() = default;
    explicit StateCodeKind(const QStringList& codes);

    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override { return spelled(raw); }
    // A text that spells two characters as those two, blanks at its ends aside; any other
    // text as it stands.
    static QString spelled(const QString& raw);
    QString holds() const override;
    // A code as it spells, its blanks at the ends cut, or the text as it stands.
    bool keepsDigits() const override { return true; }

    // Whether codes are known: without, every text reads as a state code.
    bool knowsCodes() const { return !m_codes.isEmpty(); }
    // Whether a text, blanks aside, is a known code (false where none is known).
    bool isCode(QStringView text) const;

private:
    QSet<quint32> m_codes;   // the codes in upper case, two characters as one number
};
