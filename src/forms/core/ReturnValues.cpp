/*
 * Holds box texts by name and reads the hidden key texts as numbers. Built from a box table it
 * refuses unknown names; built by default it answers them with empty text, and setText adds them.
 */
#include "ReturnValues.h"

#include <stdexcept>

#include "BoxTable.h"

namespace {

[[noreturn]] void noSuchBox(const QString& box)
{
    throw std::invalid_argument(QString(QStringLiteral("no box named ") + box).toStdString());
}

} // namespace

ReturnValues::ReturnValues(const BoxTable& boxes)
    : m_strict(true)
{
    for (const QString& name : boxes.names())
        Boxes.insert(name, QString());
}

QString ReturnValues::text(const QString& box) const
{
    const auto found = Boxes.constFind(box);
    if (found != Boxes.constEnd())
        return *found;
    if (m_strict)
        noSuchBox(box);
    return QString();
}

void ReturnValues::setText(const QString& box, const QString& value)
{
    if (m_strict && !Boxes.contains(box))
        noSuchBox(box);
    Boxes.insert(box, value);
}

std::optional<qint64> KeyNumber(const QString& text)
{
    bool ok = false;
    // The whole text must be a number that fits 64 bits: " 42 " gives 42, while "1,234" and "12a"
    // give none.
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
