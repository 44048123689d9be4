#include "DateText.h"

#include <QStringList>

namespace {

std::optional<int> digitsValue(const QString& part, qsizetype minimum, qsizetype maximum)
{
    if (part.size() < minimum || part.size() > maximum)
        return std::nullopt;
    int value = 0;
    for (QChar c : part) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<QDate> ReadDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> month = digitsValue(parts.at(0), 1, 2);
    const std::optional<int> day = digitsValue(parts.at(1), 1, 2);
    std::optional<int> year;
    if (parts.at(2).size() == 2) {
        year = digitsValue(parts.at(2), 2, 2);
        if (year)
            *year += *year < 30 ? 2000 : 1900;
    } else {
        year = digitsValue(parts.at(2), 4, 4);
    }
    if (!month || !day || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString ShownDate(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}
