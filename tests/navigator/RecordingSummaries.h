/*
 * Implements SummaryProcedures for tests by logging calls and letting a SummaryProcedureTable of
 * its own carry them out, so the answers are real and not scripted.
 */
#pragma once

#include "SummaryProcedureTable.h"

#include <QStringList>

// The summary procedures of the form modules, each call recorded first as one line
// ("BuildTemp1096:1099MISC", "Build1094C", "Load1094B", ...).
class RecordingSummaries : public SummaryProcedures {
public:
    // One list for all procedures, in call order. Nothing in the class empties it, so a test that
    // looks at a single step has to clear it first.
    QStringList calls;

    bool BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                       const SummaryStatus& status) override;
    // Passed on without a line in `calls`, unlike the other procedures, so a test that compares
    // the list does not see this call.
    std::vector<RowScope> RowsOfBuildTemp1096(qint64 payerKey, const QString& formKey) override
    {
        return m_modules.RowsOfBuildTemp1096(payerKey, formKey);
    }
    bool Build1094B(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool Build1094C(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status) override;
    bool CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey) override;
    bool Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                          const QString& formKey) override;
    std::optional<SummaryLists> List1096Payees(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                               const QString& sortText) override;

private:
    // Held by value: it lives exactly as long as the recorder.
    SummaryProcedureTable m_modules;
};
