#include "NavigatorLists.h"

ListSort ListSortFromText(const QString& text)
{
    if (text == QStringLiteral("First Name"))
        return ListSort::FirstName;
    if (text == QStringLiteral("Last Name"))
        return ListSort::LastName;
    if (text == QStringLiteral("Company Name"))
        return ListSort::CompanyName;
    return ListSort::Tin;
}

QString ListSortText(ListSort sort)
{
    switch (sort) {
    case ListSort::FirstName: return QStringLiteral("First Name");
    case ListSort::LastName: return QStringLiteral("Last Name");
    case ListSort::CompanyName: return QStringLiteral("Company Name");
    case ListSort::Tin: break;
    }
    return QStringLiteral("TIN");
}

std::optional<std::vector<ListLine>> ListRecipients(DBObj&, const QString&, std::optional<qint64>, ListSort)
{
    return std::nullopt;
}

std::optional<std::vector<ListLine>> ListFinished(DBObj&, const QString&, std::optional<qint64>, ListSort,
                                                  const QString&)
{
    return std::nullopt;
}
