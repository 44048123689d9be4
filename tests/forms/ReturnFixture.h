#pragma once

#include <QSet>
#include <QString>

#include "NavigatorLink.h"
#include "PayerDataFile.h"
#include "ReturnValues.h"
#include "TinFormats.h"

// The navigator beside a screen: a state the test sets, buttons that do nothing.
class StillNavigator : public NavigatorLink {
public:
    const NavigatorState& State() const override { return state; }
    void PressNew() override {}
    void PressSave() override {}
    void PressDelete() override {}
    NavigatorState state;
};

// EIN prefixes from a fixed set.
class FixedPrefixes : public EinPrefixLookup {
public:
    explicit FixedPrefixes(QSet<QString> prefixes = {QStringLiteral("12"), QStringLiteral("45")})
        : m_prefixes(std::move(prefixes)) {}
    bool hasPrefix(const QString& prefix) override { return m_prefixes.contains(prefix); }

private:
    QSet<QString> m_prefixes;
};

// A complete 1099-MISC on the screen: payer 5, recipient 3, an SSN, rents, one state line.
ReturnValues SampleReturn();

// A data file with every table, holding payer 5 ("Acme Supply") and payer 6.
class ReturnDataFile : public PayerDataFile {
protected:
    void SetUp() override;
    // A [1099MISC] row with the given keys and extra columns.
    void addReturn(qint64 companyId, qint64 persId, const QString& idClient, const QString& tin,
                   const QVariantMap& columns = {});
    // The value of a column of one [1099MISC] row.
    QVariant returnColumn(qint64 companyId, qint64 persId, const QString& idClient, const QString& column);
};
