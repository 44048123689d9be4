#include "PrintAmount.h"

#include <QStringView>

#include <cmath>
#include <limits>

#include "SqlFunctions.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A plain decimal number, read exactly: sign, digits (thousands commas allowed after
// the first digit) and an optional fraction, nothing else.
std::optional<qint64> exactCents(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = i < n && text[i] == u'-';
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qint64 whole = 0;
    int wholeDigits = 0;
    bool anyWhole = false;
    if (i < n && isDigit(text[i])) {
        anyWhole = true;
        for (; i < n && (isDigit(text[i]) || text[i] == u','); ++i) {
            if (text[i] == u',')
                continue;
            if (++wholeDigits > 16)
                return std::nullopt;
            whole = whole * 10 + (text[i].unicode() - u'0');
        }
    }
    qint64 fractionCents = 0;
    int fractionDigits = 0;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isDigit(text[i]); ++i) {
            const int digit = text[i].unicode() - u'0';
            if (fractionDigits < 2)
                fractionCents = fractionCents * 10 + digit;
            else if (fractionDigits == 2 && digit >= 5)
                fractionCents += 1;   // the third decimal rounds half up
            ++fractionDigits;
        }
    }
    if (i != n || (!anyWhole && fractionDigits == 0))
        return std::nullopt;
    if (fractionDigits == 1)
        fractionCents *= 10;
    const qint64 cents = whole * 100 + fractionCents;
    return negative ? -cents : cents;
}

std::optional<qint64> roundedCents(double value)
{
    const double cents = std::round(value * 100.0);
    if (!std::isfinite(cents) || std::fabs(cents) > 9.0e17)
        return std::nullopt;
    return qint64(cents);
}

} // namespace

std::optional<qint64> AmountValueCents(const QString& text)
{
    const std::optional<qint64> exact = exactCents(text.trimmed());
    if (exact)
        return exact;
    const std::optional<double> value = VbVal(text);
    if (!value)
        return std::nullopt;
    return roundedCents(*value);
}

namespace {

// The cents of a text that is one number as a whole; none for anything else.
std::optional<qint64> printedCents(const QString& text)
{
    const QString trimmed = text.trimmed();
    std::optional<qint64> cents = exactCents(trimmed);
    if (!cents) {
        bool number = false;
        const double value = trimmed.toDouble(&number);
        if (number)
            cents = roundedCents(value);
    }
    return cents;
}

} // namespace

QString PrintedAmount(const QString& text, const QString& zeroText)
{
    if (text == QLatin1String("0"))
        return zeroText;
    if (text.isEmpty() || text == QLatin1String("-0-"))
        return text;
    const std::optional<qint64> cents = printedCents(text);
    return cents ? CentsText(*cents) : text;
}

QString PrintedStoredCount(const QString& text, const QString& zeroText)
{
    return text == QLatin1String("0") ? zeroText : text;
}

QString CountSumText(qint64 cents)
{
    return cents % 100 == 0 ? QString::number(cents / 100) : CentsText(cents);
}

QString PrintedWholeAmount(const QString& text, const QString& zeroText)
{
    if (text == QLatin1String("0"))
        return zeroText;
    if (text.isEmpty() || text == QLatin1String("-0-"))
        return text;
    const std::optional<qint64> cents = printedCents(text);
    if (!cents)
        return text;
    const qint64 whole = (*cents < 0 ? -*cents + 50 : *cents + 50) / 100;
    return QString::number(*cents < 0 && whole != 0 ? -whole : whole);
}
