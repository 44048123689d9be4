#include "SummaryProcedureTable.h"

#include "mod1094.h"
#include "Record1096.h"
#include "mod1096.h"
#include "modW3.h"

#include <utility>

namespace {

bool rebuild1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey, const SummaryStatus& status)
{
    return BuildTemp1096(db, payerKey, formKey, status) != Build1096Result::Failed;
}

bool rebuild1094B(DBObj& db, std::optional<qint64> payerKey, const QString&, const SummaryStatus& status)
{
    return Build1094B(db, payerKey, status);
}

bool rebuild1094C(DBObj& db, std::optional<qint64> payerKey, const QString&, const SummaryStatus& status)
{
    return Build1094C(db, payerKey, status);
}

bool rebuild1094CCorrected(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status)
{
    return Build1094CCorrected(db, payerKey, status);
}

bool load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString&)
{
    return Load1094B(db, prompter, payerKey);
}

bool load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString&)
{
    return Load1094C(db, prompter, payerKey);
}

bool loadW3(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, const QString&)
{
    return CreateW3All(db, prompter, payerKey);
}

std::vector<ListLine> toListLines(const std::vector<Payee1096Entry>& entries)
{
    std::vector<ListLine> lines;
    lines.reserve(entries.size());
    for (const Payee1096Entry& entry : entries) {
        ListLine line;
        line.text = entry.text;
        line.visible = entry.visible;
        line.tin = entry.tin;
        line.persId = entry.persId;
        line.clientId = entry.clientId;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<SummaryLists> lists1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                      const QString& sortText)
{
    const std::optional<Payee1096Lists> lists = List1096Payees(db, payerKey, formKey, sortText);
    if (!lists)
        return std::nullopt;
    return SummaryLists{toListLines(lists->recipients), toListLines(lists->finished)};
}

} // namespace

const std::vector<SummaryFormProcedures>& SummaryProcedureTable::Rows()
{
    static const std::vector<SummaryFormProcedures> rows = {
        {.summaryKey = QStringLiteral("1094B"), .rebuild = rebuild1094B, .load = load1094B},
        {.summaryKey = QStringLiteral("1094C"), .rebuild = rebuild1094C, .rebuildCorrected = rebuild1094CCorrected,
         .load = load1094C},
        {.summaryKey = QStringLiteral("1096"), .rebuild = rebuild1096, .load = ::Create1096Totals,
         .lists = lists1096},
        {.summaryKey = QStringLiteral("W3"), .load = loadW3},
    };
    return rows;
}

const SummaryFormProcedures* SummaryProcedureTable::Row(const QString& summaryKey)
{
    for (const SummaryFormProcedures& row : Rows()) {
        if (row.summaryKey == summaryKey)
            return &row;
    }
    return nullptr;
}

namespace {

// The row's procedure, run when the row has it; False (nothing done) otherwise.
template <typename Procedure, typename... Args>
bool runRow(const QString& summaryKey, Procedure SummaryFormProcedures::*procedure, Args&&... args)
{
    const SummaryFormProcedures* row = SummaryProcedureTable::Row(summaryKey);
    if (!row || !(row->*procedure))
        return false;
    return (row->*procedure)(std::forward<Args>(args)...);
}

} // namespace

bool SummaryProcedureTable::BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                          const SummaryStatus& status)
{
    return runRow(QStringLiteral("1096"), &SummaryFormProcedures::rebuild, db, payerKey, formKey, status);
}

std::vector<RowScope> SummaryProcedureTable::RowsOfBuildTemp1096(qint64 payerKey, const QString& formKey)
{
    return {Paper1096Rows(payerKey, formKey)};
}

bool SummaryProcedureTable::Build1094B(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status)
{
    return runRow(QStringLiteral("1094B"), &SummaryFormProcedures::rebuild, db, payerKey, QStringLiteral("1095B"),
                  status);
}

bool SummaryProcedureTable::Build1094C(DBObj& db, std::optional<qint64> payerKey, const SummaryStatus& status)
{
    return runRow(QStringLiteral("1094C"), &SummaryFormProcedures::rebuild, db, payerKey, QStringLiteral("1095C"),
                  status);
}

bool SummaryProcedureTable::Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey,
                                                const SummaryStatus& status)
{
    return runRow(QStringLiteral("1094C"), &SummaryFormProcedures::rebuildCorrected, db, payerKey, status);
}

bool SummaryProcedureTable::CreateW3All(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    return runRow(QStringLiteral("W3"), &SummaryFormProcedures::load, db, prompter, payerKey, QStringLiteral("W2"));
}

bool SummaryProcedureTable::Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    return runRow(QStringLiteral("1094B"), &SummaryFormProcedures::load, db, prompter, payerKey,
                  QStringLiteral("1095B"));
}

bool SummaryProcedureTable::Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    return runRow(QStringLiteral("1094C"), &SummaryFormProcedures::load, db, prompter, payerKey,
                  QStringLiteral("1095C"));
}

bool SummaryProcedureTable::Create1096Totals(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                                             const QString& formKey)
{
    return runRow(QStringLiteral("1096"), &SummaryFormProcedures::load, db, prompter, payerKey, formKey);
}

std::optional<SummaryLists> SummaryProcedureTable::List1096Payees(DBObj& db, std::optional<qint64> payerKey,
                                                                  const QString& formKey, const QString& sortText)
{
    const SummaryFormProcedures* row = Row(QStringLiteral("1096"));
    if (!row || !row->lists)
        return std::nullopt;
    return row->lists(db, payerKey, formKey, sortText);
}
