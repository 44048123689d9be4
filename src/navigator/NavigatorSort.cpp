#include "Navigator.h"

#include "CorrectedYearChoice.h"
#include "DBObj.h"
#include "FormTypes.h"
#include "ReturnEntryScreen.h"
#include "NavigatorFormOptions.h"
#include "NavigatorView.h"
#include "NavigatorGlobals.h"
#include "NavigatorLists.h"

#include <QStringBuilder>

void Navigator::ShowPayees1096()
{
    if (auto lists = m_summaries.List1096Payees(m_db, m_state.payerKey, m_state.summarisedFormKey, m_sortText)) {
        SetRecipientLines(std::move(lists->recipients));
        SetFinishedLines(std::move(lists->finished));
    }
}

void Navigator::ShowSummaryLists(std::vector<ListLine> upper, std::vector<ListLine> lower, const QString& count1,
                                 const QString& count2)
{
    SetRecipientLines(std::move(upper));
    SetFinishedLines(std::move(lower));
    SetCountTexts(count1, count2);
}

void Navigator::SetCountTexts(const QString& count1, const QString& count2)
{
    m_count1 = count1;
    m_count2 = count2;
    NotifyChanged();
}

void Navigator::SetSummarisedFormKey(const QString& formKey)
{
    m_state.summarisedFormKey = formKey;
    NotifyChanged();
}

void Navigator::RefreshPayees1096()
{
    ShowPayees1096();
    NotifyChanged();
}

void Navigator::SetFormKey(const QString& formKey)
{
    // Another form type: the void just done is no longer the one shown.
    if (formKey != m_state.formKey)
        EndUndeleteOffer();
    m_state.formKey = formKey;
    NotifyChanged();
}

void Navigator::SetFormLink(const QString& formKey)
{
    m_state.formLink = formKey;
    NotifyChanged();
}

void Navigator::DisableNewAndDelete()
{
    m_state.newEnabled = false;
    m_state.deleteEnabled = false;
    NotifyChanged();
}

void Navigator::DropPayer()
{
    EndUndeleteOffer();
    m_state.payerText = NavigatorState::selectPayerText();
    m_state.payerKey.reset();
    gPayerChosen = false;
    NotifyChanged();
}

void Navigator::ShowSummaryList(SummaryEntryScreen& summaryScreen)
{
    if (auto lines = summaryScreen.FillSummaryList()) {
        SetRecipientLines({});
        SetFinishedLines(std::move(*lines));
    }
}

void Navigator::cboSort_Click()
{
    const QString key = m_state.formKey;
    if (!m_sortText.isEmpty())
        ListRecipientsAndClear();

    if (key == QLatin1String("W3")) {
        if (SummaryEntryScreen* summary = summaryScreen())
            ShowSummaryList(*summary);
    } else if (key == QLatin1String("1096")) {
        ShowPayees1096();
    } else if (key != QLatin1String("1094B") && key != QLatin1String("1094C")) {
        // The W-3C panel lists the W-2Cs of the year its screen shows.
        QString year;
        if (key == QLatin1String("W3C")) {
            if (CorrectedYearChoice* years = Offered<CorrectedYearChoice>(screen()))
                year = years->CorrectedYear();
        }
        ListFinishedReturns(year);
    }
    // The lists were refilled: lblFinishedIndex reads "-1", which is not empty.
    m_state.finishedIndex = -1;
    Q_EMIT changed();
}

void Navigator::ListFinishedReturns(const QString& year)
{
    // Without a payer nothing is listed, and the screen stays as it is.
    const ListSort sort = ListSortFromText(m_sortText);
    std::optional<std::vector<ListLine>> lines = ListFinished(m_db, m_state.formKey, m_state.payerKey, sort, year);
    if (!lines)
        return;
    widthSteps(true, FinishedListExtent(m_state.formKey), *lines);
    SetFinishedLines(std::move(*lines));
    m_sortText = ListSortText(sort);
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    if (options && options->listsClearScreen)
        ClearEntryScreen();
}

bool Navigator::ListRecipientLines()
{
    const ListSort sort = ListSortFromText(m_sortText);
    std::optional<std::vector<ListLine>> lines = ListRecipients(m_db, m_state.formKey, m_state.payerKey, sort);
    if (!lines)
        return false;
    widthSteps(false, RecipientListExtent(m_state.formKey), *lines);
    SetRecipientLines(std::move(*lines));
    m_sortText = ListSortText(sort);
    return true;
}

bool Navigator::ListRecipientsAndClear()
{
    if (!ListRecipientLines())
        return false;
    // A W-2C being typed stays: neither its search nor its sort asks about unsaved
    // corrections, so clearing the screen would lose them unseen.
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const EntryScreen* entryScreen = screen();
    if (options && !options->listsClearScreen && entryScreen && entryScreen->bChange())
        return true;
    ClearEntryScreen();
    return true;
}

void Navigator::widthSteps(bool finishedList, const ListExtent& extent, const std::vector<ListLine>& lines)
{
    if (extent.procedure.isEmpty())
        return;
    for (const ListLine& line : lines) {
        if (m_widths->Step(extent.procedure, m_view.TextWidth(line.text), extent.pixels))
            m_view.SetListExtent(finishedList, extent.pixels);
    }
}

void Navigator::ClearEntryScreen()
{
    const FormType* type = FormTypes::byKey(m_state.formKey);
    ReturnEntryScreen* entryScreen = Offered<ReturnEntryScreen>(screen());
    if (!type || type->Summary || !entryScreen)
        return;
    if (type->ClearKeepsPayer)
        entryScreen->RecipientClear();
    else
        entryScreen->FullClear();
}

void Navigator::ShowFormCount()
{
    const QString noun = CounterNoun(m_state.formKey);
    const auto open = static_cast<qsizetype>(m_recipients.size());
    const auto done = static_cast<qsizetype>(m_finished.size());
    if (summaryKey()) {
        // A transmittal's screen writes the counters of its lists itself.
        if (open > 0)
            m_count1 = CountCaption(open, noun);
        if (done > 0)
            m_count2 = CountCaption(done, noun);
        Q_EMIT changed();
        return;
    }
    // Each counter counts its list as it stands: a list left empty (its last return
    // voided, its last recipient given a return) shows no count, never the one it had.
    m_count1 = open > 0 ? CountCaption(open, noun) : QString();
    // A line chosen in the list of finished returns has its place in the list shown by
    // the command that chose it.
    if (done == 0)
        m_count2.clear();
    else if (!m_state.bottomList || !m_finishedSelection)
        m_count2 = CountCaption(done, open + done, noun);
    Q_EMIT changed();
}
