#include "PrintAmount.h"

#include <QStringView>

#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

__extension__ typedef __int128 Units;

// A plain decimal number, read exactly: sign, at most sixteen digits (thousands commas
// allowed after the first digit) and an optional fraction, nothing else; in units of
// 10^-decimals, the next decimal rounding half up.
std::optional<Units> scaledDecimal(QStringView text, int decimals)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = i < n && text[i] == u'-';
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    Units whole = 0;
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
    Units fraction = 0;
    int fractionDigits = 0;
    bool roundsUp = false;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isDigit(text[i]); ++i) {
            const int digit = text[i].unicode() - u'0';
            if (fractionDigits < decimals)
                fraction = fraction * 10 + digit;
            else if (fractionDigits == decimals)
                roundsUp = digit >= 5;
            ++fractionDigits;
        }
    }
    if (i != n || (!anyWhole && fractionDigits == 0))
        return std::nullopt;
    Units scale = 1;
    for (int d = 0; d < decimals; ++d) {
        scale *= 10;
        if (d >= fractionDigits)
            fraction *= 10;
    }
    const Units value = whole * scale + fraction + (roundsUp ? 1 : 0);
    return negative ? -value : value;
}

std::optional<qint64> exactCents(QStringView text)
{
    const std::optional<Units> cents = scaledDecimal(text, 2);
    return cents ? std::optional<qint64>(qint64(*cents)) : std::nullopt;
}

std::optional<qint64> roundedCents(double value)
{
    const double cents = std::round(value * 100.0);
    if (!std::isfinite(cents) || std::fabs(cents) > 9.0e17)
        return std::nullopt;
    return qint64(cents);
}

} // namespace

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
