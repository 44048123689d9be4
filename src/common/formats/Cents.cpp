#include "Cents.h"

namespace {

quint64 magnitudeOf(qint64 cents)
{
    return cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
}

QString withSign(qint64 cents, const QString& digits)
{
    return cents < 0 ? QStringLiteral("-") + digits : digits;
}

QString fraction(quint64 magnitude)
{
    return QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString CentsText(qint64 cents)
{
    const quint64 magnitude = magnitudeOf(cents);
    return withSign(cents, QString::number(magnitude / 100) + QLatin1Char('.') + fraction(magnitude));
}

QString GroupedCentsText(qint64 cents)
{
    const quint64 magnitude = magnitudeOf(cents);
    const QString whole = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.append(QLatin1Char(','));
        grouped.append(whole.at(i));
    }
    return withSign(cents, grouped + QLatin1Char('.') + fraction(magnitude));
}

std::optional<qint64> AddCents(qint64 sum, qint64 cents)
{
    qint64 result = 0;
    if (qAddOverflow(sum, cents, &result))
        return std::nullopt;
    return result;
}
