#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "Cents.h"

// Amount texts as the print tables hold them. Arithmetic is done in whole cents.

// The numeric value of an amount text as the database's Val reads it (the number at
// its start, 0 for none), in cents rounded half away from zero; no value on overflow.
std::optional<qint64> AmountValueCents(const QString& text);


// An amount text in printed form: `zeroText` for exactly "0" ("-0-" on the forms, the
// empty text on the W-3), "-0-" and the empty text unchanged, a number in the
// "###########0.00" form, any other text unchanged.
QString PrintedAmount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A count in printed form (the number of shares): as PrintedAmount, but a number in the
// "###########0" form, rounded half away from zero to a whole number.
QString PrintedWholeAmount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A count printed as it is stored (the shares of a 3921 or 3922): `zeroText` for exactly
// "0", any other text unchanged, so "1.5" shares print as 1.5 and "0.00" as 0.00.
QString PrintedStoredCount(const QString& text, const QString& zeroText = QStringLiteral("-0-"));

// A sum of counts in cents as the totals row holds it: the whole number alone when it
// has no fraction ("350"), else with its two decimals ("3.50").
QString CountSumText(qint64 cents);

// A sum of amount texts held exactly, so that fractions of a cent (shares of 0.125) add
// up before anything is rounded: each text counts with its numeric value as the
// database's Val reads it, a plain decimal number to its fifteenth decimal (a longer
// fraction rounds half away from zero there), any other text to the cent as
// AmountValueCents reads it. The sum is rounded only when it is written out.
class ExactAmountSum {
public:
    // Adds an amount text; false, with the sum as it was, when the text is too large to
    // read or the sum would grow past what it holds.
    bool add(const QString& text);
    bool add(const ExactAmountSum& other);
    // The sum rounded half away from zero, once, to whole cents or to a whole number;
    // none when that does not fit 64 bits.
    std::optional<qint64> cents() const;
    std::optional<qint64> whole() const;
    // The sum written out exactly, without separators or trailing zeros: "0.25", "350",
    // "-2.5".
    QString text() const;
    // The sum as bytes, to carry it through the database engine, and back; none for
    // bytes that hold no sum.
    QByteArray bytes() const;
    static std::optional<ExactAmountSum> fromBytes(const QByteArray& bytes);

private:
    __extension__ typedef __int128 Units;   // in 10^-15 of the amount
    Units m_units = 0;
};
