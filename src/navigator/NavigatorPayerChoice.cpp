/*
 * Carries out the choice of a payer in the panel's combo box. payerChoice finds the entry behind
 * the text, takes its key, empties the lists and has the recipients listed; a return form then
 * goes through returnFormBranch, a summary form through summaryFormBranch, and payerChoiceClosing
 * sets the search controls and the counter. The branches work from the shared panel state, so
 * payer key and text must be set before them. b1096Family links one choice to the next: a return
 * form can set it, the 1096 branch needs it, and the closing step builds the 1096 work table when
 * it holds.
 */
#include "Navigator.h"

#include "CorrectedYearChoice.h"
#include "CoverageParts1095B.h"
#include "DBObj.h"
#include "FirstTabReset.h"
#include "NavigatorData.h"
#include "NavigatorFormOptions.h"
#include "NavigatorGlobals.h"
#include "NavigatorLists.h"
#include "NavigatorView.h"
#include "Prompter.h"
#include "SaveOutcome.h"
#include "W2ScreenTasks.h"
#include "W3StateSummary.h"
#include "W3WithoutTotals.h"

namespace {

const int kInformation = 64;

} // namespace

void Navigator::cboCompany_KeyPress()
{
    // Typing hides the payer box until payerChoice or cboCompany_LostFocus brings it back.
    m_controls.payerBoxVisible = false;
    m_view.ShowPayerBox(false);
    Q_EMIT changed();
}

void Navigator::cboCompany_LostFocus()
{
    // With no combo text there is no payer to show, so the box stays as it is.
    if (!m_payerComboText.isEmpty()) {
        m_controls.payerBoxVisible = true;
        m_view.ShowPayerBox(true);
        Q_EMIT changed();
    }
}

void Navigator::payerChoice(QString comboText, std::optional<qsizetype> chosenIndex)
{
    // Empty text leaves everything untouched, the previous payer included.
    if (comboText.isEmpty())
        return;
    m_payerComboText = comboText;
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    const bool summary = summaryKey();

    // Reset.
    m_controls.payerBoxVisible = false;
    m_view.ShowPayerBox(false);
    gBlinkTicks = 0;
    // Both belong to the former payer's lists. NavigatorPicks passes over a finished line as
    // already shown when its row is the earlier one and recipientTin is filled, so a leftover TIN
    // could make it pass over the new payer's line on that row.
    m_state.workingIndex.reset();
    m_state.recipientTin.clear();

    // The entry: the one the user picked; else the panel's payer while its entry reads the
    // text (a save choosing it again: payers of one name differ by their keys alone);
    // else the first whose beginning is the typed text.
    std::optional<qsizetype> located;
    // The index counts only if it is in range and its entry still reads the text; otherwise the
    // loops below decide. The test for negative values comes before the cast, which would turn -1
    // into a huge number.
    if (chosenIndex && *chosenIndex >= 0 && static_cast<std::size_t>(*chosenIndex) < m_payerEntries.size()
        && m_payerEntries[static_cast<std::size_t>(*chosenIndex)].text == comboText) {
        located = chosenIndex;
    }
    // Example: entries 0 and 1 both read "Acme", with keys 5 and 9, and the panel holds key 9.
    // This loop finds entry 1, where the loop by text alone would stop at entry 0.
    for (std::size_t i = 0; !located && m_state.payerKey && i < m_payerEntries.size(); ++i) {
        if (m_payerEntries[i].payerKey == *m_state.payerKey && m_payerEntries[i].text == comboText)
            located = static_cast<qsizetype>(i);
    }
    // The !located condition stops the loop at its first hit and skips it altogether after an
    // earlier one. Case does not count, so "ac" finds "Acme".
    for (std::size_t i = 0; !located && i < m_payerEntries.size(); ++i) {
        if (m_payerEntries[i].text.startsWith(comboText, Qt::CaseInsensitive))
            located = static_cast<qsizetype>(i);
    }
    if (located) {
        m_payerComboIndex = located;
        m_view.RememberPayerIndex(*located);
    }

    // Mode reset.
    if (!summary) {
        // In Normal mode the former payer leaves the panel before the new one is known, so a text
        // that matches no entry ends with the prompt and empty lists. In the other modes the payer
        // text and lists stay until an entry is found.
        if (m_state.mode == NavigatorMode::Normal) {
            m_state.payerText = NavigatorState::selectPayerText();
            gPayerChosen = false;
            m_controls.payerBoxVisible = true;
            emptyListsAndCounters();
            m_state.payerLabel = m_state.payerText;
            m_state.newEnabled = true;
        }
    } else {
        m_state.payerText = comboText;
        m_controls.payerBoxVisible = true;
        m_state.payerLabel = m_state.payerText;
        // A summary has no single returns to delete or start; newCommand returns at once for these
        // forms too.
        m_state.deleteEnabled = false;
        m_state.newEnabled = false;
    }
    m_view.ShowPayerBox(m_controls.payerBoxVisible);

    // The payer key travels with the entry; a text that names no entry chooses nobody.
    if (!located)
        return;
    // CheckFedID, UpdateTaxSwitch and the form branches are handed this key, so it must be set
    // before them.
    m_state.payerKey = m_payerEntries[static_cast<std::size_t>(*located)].payerKey;

    m_state.payerText = comboText;
    m_controls.payerBoxVisible = true;
    m_view.ShowPayerBox(true);
    m_state.saveEnabled = true;
    gCurrentPayer = comboText;
    // Emptied ahead of the ID check, whose early return would otherwise leave old lines under the
    // new payer's name.
    emptyListsAndCounters();

    EntryScreen* entryScreen = screen();
    // An empty ssnPayerMessage means the form type has no such check. When the check fails,
    // neither the listing, the form branch nor the closing steps run.
    if (options && !options->ssnPayerMessage.isEmpty() && !CheckFedID(m_db, m_state.payerKey)) {
        m_prompter.msgBox(options->ssnPayerMessage, kInformation, QStringLiteral("Reminder"));
        if (entryScreen)
            entryScreen->FullClear();
        return;
    }

    yieldOnce();
    ListRecipientLines();
    yieldOnce();
    if (!summary)
        UpdateTaxSwitch(m_db, m_state.formKey, m_state.payerKey);
    yieldOnce();

    // A form key without options takes neither branch but still gets the closing steps.
    if (options && !summary) {
        returnFormBranch(Offered<ReturnEntryScreen>(entryScreen));
    } else if (options) {
        // False comes only from the 1096 branch when no 1096 family is set.
        if (!summaryFormBranch(Offered<SummaryEntryScreen>(entryScreen)))
            return;
    }
    payerChoiceClosing();
}

void Navigator::returnFormBranch(ReturnEntryScreen* entryScreen)
{
    // Not tested for null: payerChoice calls this only when the form key has options and is no
    // summary.
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(m_state.formKey);
    // The totals run as one unit of work with a failure message of its own. Its result is not used
    // here, so the listing below follows either way.
    if (options->w3TaskOnChoice) {
        if (W2ScreenTasks* tasks = Offered<W2ScreenTasks>(entryScreen))
            RunUnitOfWork(m_db, m_prompter, QStringLiteral("The W-3 totals of this payer could not be brought up to date."),
                          options->title, [tasks] { return tasks->W3Task(); });
    }
    if (options->deleteReset)
        m_state.mode = NavigatorMode::Normal;
    if (options->screenDeleteReset && entryScreen)
        entryScreen->SetDeleteCaption(QStringLiteral("&Delete"));
    if (options->noEfile && entryScreen) {
        entryScreen->SetScreenCaption(options->noEfileCaption());
        entryScreen->EnableNoticeTimer();
    }
    if (options->fullClearOnChoice && entryScreen) {
        if (FirstTabReset* tabs = Offered<FirstTabReset>(entryScreen))
            tabs->ShowFirstTab();
        entryScreen->FullClear();
    }
    // An absent family1096 leaves the flag as an earlier choice set it; a present true or false
    // overwrites it.
    if (options->family1096)
        m_state.b1096Family = *options->family1096;

    ListFinishedReturns();
    if (entryScreen)
        entryScreen->EnableNew();
    yieldOnce();
    // Done after the full clear, so that what it fills in stands.
    if (options->populatePayerPartIII) {
        if (CoverageParts1095B* parts = Offered<CoverageParts1095B>(entryScreen))
            parts->PopulatePayerInPartIII();
    }
}

bool Navigator::summaryFormBranch(SummaryEntryScreen* entryScreen)
{
    const QString& key = m_state.formKey;
    // Text and key are dropped together, so that the prompt does not stand over a key still in
    // use. gSummaryPayerName, set earlier in each branch, keeps the name.
    auto dropPayer = [this] {
        m_state.payerText = NavigatorState::selectPayerText();
        m_state.payerKey.reset();
    };

    if (key == QLatin1String("W3")) {
        gSummaryPayerName = m_state.payerText;
        emptyListsAndCounters();
        gW3FilingMethod = QStringLiteral("A");
        if (entryScreen) {
            entryScreen->SetFilingMethod(QStringLiteral("All"));
            ShowSummaryList(*entryScreen);
            entryScreen->FullClear();
            // Written after the clear, so that the name stays on the screen.
            entryScreen->SetSummaryName(gSummaryPayerName);
        }
        const bool haveTotals = m_summaries.CreateW3All(m_db, m_prompter, m_state.payerKey);
        if (!haveTotals) {
            // A screen that offers W3WithoutTotals shows this case in its own way; another screen
            // is just emptied.
            if (W3WithoutTotals* none = Offered<W3WithoutTotals>(entryScreen))
                none->ShowWithoutTotals();
            else if (entryScreen)
                entryScreen->FullClear();
            dropPayer();
        }
        yieldOnce();
        // The steps build on each other: the totals exist before the record is bound, and the
        // duplicates can be removed only once FillStateList has filled the list.
        if (haveTotals && entryScreen) {
            W3StateSummary* states = Offered<W3StateSummary>(entryScreen);
            if (states)
                states->DisplayStateInfoAll();
            yieldOnce();
            entryScreen->BindRecord();
            yieldOnce();
            if (states)
                states->FillStateList();
            yieldOnce();
            if (states)
                states->RemoveDuplicateStates();
        }
        m_state.b1096Family = false;
        return true;
    }
    if (key == QLatin1String("W3C")) {
        gSummaryPayerName = m_state.payerText;
        // No totals are loaded here, for the finished W-3C list also depends on the corrected
        // year, which is still to be chosen on the screen.
        if (entryScreen) {
            if (CorrectedYearChoice* years = Offered<CorrectedYearChoice>(entryScreen))
                years->ClearYearChoice();
            entryScreen->FullClear();
        }
        m_state.b1096Family = false;
        return true;
    }
    if (key == QLatin1String("1094B") || key == QLatin1String("1094C")) {
        const bool formB = key == QLatin1String("1094B");
        gSummaryPayerName = m_state.payerText;
        emptyListsAndCounters();
        if (entryScreen) {
            ShowSummaryList(*entryScreen);
            entryScreen->FullClear();
        }
        m_state.payerLabel = m_state.payerText;
        if (entryScreen)
            entryScreen->SetSummaryName(gSummaryPayerName);
        yieldOnce();
        const bool loaded = formB ? m_summaries.Load1094B(m_db, m_prompter, m_state.payerKey)
                                  : m_summaries.Load1094C(m_db, m_prompter, m_state.payerKey);
        if (loaded) {
            if (entryScreen)
                entryScreen->BindRecord();
        } else {
            if (entryScreen)
                entryScreen->FullClear();
            // Without data the 1094-B goes back to the payer prompt, while the 1094-C keeps its
            // payer.
            if (formB) {
                dropPayer();
            } else {
                SetFinishedLines({});
                // The 1094-C screen binds over the empty work row as well, so that its
                // display step turns off the lines an empty line 19 rules out.
                if (entryScreen)
                    entryScreen->BindRecord();
            }
        }
        yieldOnce();
        m_state.b1096Family = false;
        return true;
    }
    if (key == QLatin1String("1096")) {
        // The flag has to come from an earlier payer choice on a return form. Without it the
        // screen is emptied and false stops payerChoice before its closing steps.
        if (!m_state.b1096Family) {
            if (entryScreen) {
                entryScreen->FullClear();
                entryScreen->SetFilingMethod(QString());
            }
            return false;
        }
        gSummaryPayerName = m_state.payerText;
        m_state.payerLabel = m_state.payerText;
        if (entryScreen)
            entryScreen->FullClear();
        ShowPayees1096();
        if (entryScreen) {
            entryScreen->SetSummaryName(gSummaryPayerName);
            entryScreen->SetFilingMethod(QString());
        }
        // Stays true so that payerChoiceClosing builds the 1096 work table; the W-3, W-3C and 1094
        // branches set it to false, which keeps that step out.
        m_state.b1096Family = true;
        return true;
    }
    return true;
}

void Navigator::payerChoiceClosing()
{
    m_view.RestoreMousePointer();
    yieldOnce();
    // A copy taken before the two pauses and written back after them, so that the chosen name
    // stands whatever changes the panel meanwhile.
    const QString name = m_state.payerText;
    if (NavigatorState::namesPayer(name)) {
        yieldOnce();
        yieldOnce();
        m_payerComboText = name;
        m_state.payerText = name;
    }
    if (!m_payerComboText.isEmpty())
        gPayerChosen = true;
    if (m_state.b1096Family)
        m_summaries.BuildTemp1096(m_db, m_state.payerKey, m_state.formKey, progress());
    m_state.payerLabel = m_state.payerText;
    if (!summaryKey())
        enableSearch(true);
    // One line in either list is enough to enable the search button and both side options; with
    // two empty lists there is nothing to search.
    const bool anyLine = !m_recipients.empty() || !m_finished.empty();
    m_controls.searchButtonEnabled = anyLine;
    m_controls.search.optTop = anyLine;
    m_controls.search.optBottom = anyLine;
    yieldOnce();
    ShowFormCount();
}
