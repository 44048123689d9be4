#include "EinPrefixSet.h"

EinPrefixSet::EinPrefixSet(const QStringList& prefixes)
    : m_prefixes(prefixes.cbegin(), prefixes.cend())
{
}

void EinPrefixSet::add(const QString& prefix)
{
    m_prefixes.insert(prefix);
}

bool EinPrefixSet::hasPrefix(const QString& prefix)
{
    return m_prefixes.contains(prefix);
}
