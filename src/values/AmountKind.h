#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

#include "ValueKind.h"

// An amount: a number as an amount box takes one and every total reads one (AmountText:
// an optional sign, digits with thousands separators before groups of three digits, at
// most one decimal point; written as a sheet shows an amount, also a currency sign and
// parentheses around a negative amount, and a zero as an Accounting format draws it),
// blanks of any width at either end aside (a control character is no blank: a Tab or a
// line end makes a text no amount). An exponent ("1e3"), another separator ("12,34") or
// any other character makes a text no amount. Its stored form is "#########0.00": no
// separators, rounded half away from zero to whole cents, a minus sign kept, which every
// total reads as the amount the value is (ExactAmountSum). A number of 10^16 or more has
// no stored form (it is beyond any amount a box or a total takes) and stays as it stands,
// as does any text that is no amount. A value is read as it spells (ValueSpelling): a
// minus sign before a full-width 5 is -5.00.
class AmountKind : public ValueKind {
public:
    // `zeroIsEmpty`: a lone "0" is stored as no amount (the empty text), as the imports
    // store a zero of the forms that do not keep one.
    explicit AmountKind(bool zeroIsEmpty = false) : m_zeroIsEmpty(zeroIsEmpty) {}

    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    qsizetype longest(qsizetype size) const override { return size + 3; }
    QString holds() const override;

    // The stored form laid out in `out` straight from an ASCII text: its length, 0 for no
    // amount (the empty text, and "0" where it is stored so), -1 for a text that is no
    // amount or has no stored form, and for one a spreadsheet's text marker leads, which
    // `stored` reads as it spells. What `stored` gives, without a text of its own.
    int storedBytes(QLatin1StringView raw, char (&out)[48]) const;

    // What an amount holds for a check: an amount (or nothing), a text that is no number,
    // or a number with more than `digits` digits before its point in its stored form.
    enum class Fault : quint8 { None, NotNumber, TooLarge };
    static Fault fault(QStringView raw, int digits = 10);
    // The value in whole cents; none for a text that is no amount or has no stored form.
    static std::optional<qint64> cents(QStringView raw);
    // Whether a stored amount holds more than `digits` digits before its point, or is that
    // long with its point in the wrong place (one amount length rule for every form).
    static bool tooLong(const QString& stored, int digits = 10);
    // Whether a text reads as a number as the TIN test reads one: as an amount, but with
    // commas between any two digits.
    static bool readsAsNumber(QStringView text);
    // Whether a text is digits with an optional sign and at most one decimal point, blanks
    // around it aside, no separators (what a TIN's digits or a month are read by).
    static bool readsAsPlainNumber(QStringView text);
    // Whole cents as a stored amount: "-1234.50".
    static QString centsText(qint64 cents);
    // The stored form of an amount as an amount box shows it ("1,234.50", laid out when
    // the box was left): without its separators and the blanks around it.
    static QString storedFromBox(const QString& shown);

private:
    bool m_zeroIsEmpty;
};

// A whole number (a count of shares): a number read as an amount, stored rounded half away
// from zero to a whole number ("12.6" is "13"); "0" is stored as no number. A text that is
// no number stays as it stands.
class WholeNumberKind : public ValueKind {
public:
    bool reads(QStringView raw) const override;
    QString stored(const QString& raw) const override;
    QString holds() const override;
};
