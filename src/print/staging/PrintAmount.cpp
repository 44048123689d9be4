#include "PrintAmount.h"

namespace {

// The cents of a text that is an amount as every total reads a stored amount
// (StoredAmountCents); none for anything else, which prints as it stands.
std::optional<qint64> printedCents(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return StoredAmountCents(text);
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
