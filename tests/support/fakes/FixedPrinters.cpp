/*
 * Hands back the names and default given at construction, without checking the default against the
 * list.
 */
#include "FixedPrinters.h"

#include <utility>

FixedPrinters::FixedPrinters(QStringList names, QString defaultName)
    : m_names(std::move(names))
    , m_default(std::move(defaultName))
{
}

QStringList FixedPrinters::names() const
{
    return m_names;
}

QString FixedPrinters::defaultName() const
{
    return m_default;
}
