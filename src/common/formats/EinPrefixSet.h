#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "TinFormats.h"

// EIN prefixes held in memory: the lookup for tests and for callers that have read the
// prefix list already.
class EinPrefixSet : public EinPrefixLookup {
public:
    EinPrefixSet() = default;
    explicit EinPrefixSet(const QStringList& prefixes);

    void add(const QString& prefix);
    bool hasPrefix(const QString& prefix) override;

private:
    QSet<QString> m_prefixes;
};
