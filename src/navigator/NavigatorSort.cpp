#include "Navigator.h"

#include "DBObj.h"
#include "NavigatorFormOptions.h"
#include "NavigatorLists.h"
#include "mod1096.h"

#include <QStringBuilder>

namespace {

std::vector<ListLine> toListLines(const std::vector<Payee1096Entry>& entries)
{
    std::vector<ListLine> lines;
    lines.reserve(entries.size());
    for (const Payee1096Entry& entry : entries) {
        ListLine line;
        line.text = entry.text;
        line.tin = entry.tin;
        line.persId = entry.persId;
        line.clientId = entry.clientId;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

void Navigator::showPayees1096()
{
    if (auto lists = List1096Payees(m_db, m_state.payerKey, m_state.summarisedFormKey, m_sortText)) {
        SetRecipientLines(toListLines(lists->recipients));
        SetFinishedLines(toListLines(lists->finished));
    }
}

void Navigator::fillSummaryList(EntryScreen* summaryScreen)
{
    if (!summaryScreen)
        return;
    if (auto lines = summaryScreen->FillSummaryList()) {
        SetRecipientLines({});
        SetFinishedLines(std::move(*lines));
    }
}

void Navigator::cboSort_Click()
{
    const QString key = m_state.formKey;
    const ListSort sort = ListSortFromText(m_sortText);
    if (!m_sortText.isEmpty()) {
        if (auto lines = ListRecipients(m_db, key, m_state.payerKey, sort)) {
            SetRecipientLines(std::move(*lines));
            m_sortText = ListSortText(sort);
        }
    }

    if (key == QLatin1String("W3")) {
        fillSummaryList(screen());
    } else if (key == QLatin1String("1096")) {
        showPayees1096();
    } else if (key != QLatin1String("1094B") && key != QLatin1String("1094C")) {
        // The W-3C panel lists the W-2Cs of the year its screen shows.
        QString year;
        if (key == QLatin1String("W3C")) {
            if (EntryScreen* summary = screen())
                year = summary->CorrectedYear();
        }
        if (auto lines = ListFinished(m_db, key, m_state.payerKey, sort, year)) {
            SetFinishedLines(std::move(*lines));
            m_sortText = ListSortText(sort);
        }
    }
    m_state.finishedIndex.reset();
    Q_EMIT changed();
}

void Navigator::ShowFormCount()
{
    const QString noun = CounterNoun(m_state.formKey);
    const auto open = static_cast<qsizetype>(m_recipients.size());
    const auto done = static_cast<qsizetype>(m_finished.size());
    if (open > 0)
        m_count1 = QString::number(open) % noun;
    if (!m_state.bottomList && done > 0)
        m_count2 = QString::number(done) % QStringLiteral(" of ") % QString::number(open + done) % noun;
    if (summaryKey() && done > 0)
        m_count2 = QString::number(done) % noun;
    Q_EMIT changed();
}
