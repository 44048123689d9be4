#include "ReturnValues.h"

std::optional<qint64> KeyNumber(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::optional<qint64> ReturnValues::companyKey() const
{
    return KeyNumber(CompanyId);
}

std::optional<qint64> ReturnValues::persKey() const
{
    return KeyNumber(PersId);
}
