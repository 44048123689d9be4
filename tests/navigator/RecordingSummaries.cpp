/*
 * Each procedure here appends one line to `calls`, then hands its arguments unchanged to the
 * procedure of the same name in `m_modules` and returns that answer as it is. A test can so check
 * the order of the calls while the real work is still done on the `db` it passed. The line goes in
 * before the work starts, so a call that answers false or an empty optional is on record too.
 */
#include "RecordingSummaries.h"

bool RecordingSummaries::BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                       const SummaryStatus& status)
{
    // Payer and status are not in the line, so two calls for one form that differ only there read
    // alike.
    calls << QStringLiteral("BuildTemp1096:") + formKey;
    return m_modules.BuildTemp1096(db, payerKey, formKey, status);
}

bool RecordingSummaries::Build1094B(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status)
{
    calls << QStringLiteral("Build1094B");
    return m_modules.Build1094B(db, payerKey, status);
}

bool RecordingSummaries::Build1094C(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status)
{
    calls << QStringLiteral("Build1094C");
    return m_modules.Build1094C(db, payerKey, status);
}

bool RecordingSummaries::Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey,
                                             const SummaryStatus& status)
{
    // Begins with the whole line of Build1094C, so only a comparison of full lines tells the two
    // apart.
    calls << QStringLiteral("Build1094CCorrected");
    return m_modules.Build1094CCorrected(db, payerKey, status);
}

bool RecordingSummaries::CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    calls << QStringLiteral("CreateW3All");
    return m_modules.CreateW3All(db, prompter, payerKey);
}

bool RecordingSummaries::Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    calls << QStringLiteral("Load1094B");
    return m_modules.Load1094B(db, prompter, payerKey);
}

bool RecordingSummaries::Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    calls << QStringLiteral("Load1094C");
    return m_modules.Load1094C(db, prompter, payerKey);
}

bool RecordingSummaries::Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                                          const QString& formKey)
{
    calls << QStringLiteral("Create1096Totals:") + formKey;
    return m_modules.Create1096Totals(db, prompter, payerKey, formKey);
}

std::optional<SummaryLists> RecordingSummaries::List1096Payees(DBObj& db, std::optional<qint64> payerKey,
                                                               const QString& formKey, const QString& sortText)
{
    // The sort text is left out: listing again in another order adds an identical line.
    calls << QStringLiteral("List1096Payees:") + formKey;
    return m_modules.List1096Payees(db, payerKey, formKey, sortText);
}
