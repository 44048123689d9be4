#include "PrintAmount.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "SqlFunctions.h"

namespace {

// A plain decimal number, read exactly: sign, digits (thousands commas allowed) and
// an optional fraction.
std::optional<qint64> exactCents(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d[\\d,]*)?(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    QString whole = match.captured(2);
    whole.remove(QLatin1Char(','));
    if (whole.size() > 16)
        return std::nullopt;
    const QString fraction = match.captured(3);
    qint64 cents = whole.toLongLong() * 100;
    if (!fraction.isEmpty())
        cents += QStringView(fraction).left(2).toString().leftJustified(2, QLatin1Char('0')).toLongLong();
    if (fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5'))
        cents += 1;
    return match.captured(1) == QLatin1String("-") ? -cents : cents;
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

QString FormatCents(qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString digits = QString::number(magnitude / 100) + QLatin1Char('.')
        + QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString PrintedAmount(const QString& text, const QString& zeroText)
{
    if (text == QLatin1String("0"))
        return zeroText;
    if (text.isEmpty() || text == QLatin1String("-0-"))
        return text;
    const QString trimmed = text.trimmed();
    std::optional<qint64> cents = exactCents(trimmed);
    if (!cents) {
        bool number = false;
        const double value = trimmed.toDouble(&number);
        if (number)
            cents = roundedCents(value);
    }
    return cents ? FormatCents(*cents) : text;
}
