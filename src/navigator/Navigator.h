#pragma once

#include "EntryScreen.h"
#include "ListLine.h"
#include "NavigatorLists.h"
#include "NavigatorData.h"
#include "NavigatorLink.h"
#include "NavigatorState.h"
#include "ReturnEntryScreen.h"
#include "SaveOutcome.h"
#include "StoredRows.h"
#include "SummaryEntryScreen.h"
#include "SummaryProcedures.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class DBObj;
class Prompter;
class NavigatorView;
enum class PrintedReset;
enum class SaveKind;
enum class VoidKind;

// Enabled and visible states of the panel's controls that the commands set. The
// record buttons' states live in NavigatorState (newEnabled, saveEnabled, deleteEnabled).
struct NavigatorControls {
    bool payerBoxVisible = true;        // txtCompany shown over the combo
    bool payerBoxEnabled = true;        // txtCompany
    bool payerComboEnabled = true;      // cboCompany
    bool recipientListEnabled = true;   // lstEmployee
    bool finishedListEnabled = true;    // lstFinishedW2
    bool sortEnabled = true;            // cboSort
    bool searchButtonEnabled = true;    // cmdSearch
    SearchControlsState search;         // txtSearch, optTop, optBottom (EnableSearch)
};

// The return navigator (frmDataList) without its widgets: the payer choice, the sort
// order and counters and the New, Save and Delete commands, written once against the
// entry-screen contracts (ReturnEntryScreen, SummaryEntryScreen and the capabilities a
// screen offers). The transmittal procedures come from the SummaryProcedures it is
// given. The panel widget draws from its state and forwards the user's actions; the
// recipient choice, finished-return loading and search work on the same object through
// its list accessors and click handlers.
class Navigator : public QObject, public NavigatorLink {
    Q_OBJECT
public:
    Navigator(DBObj& db, Prompter& prompter, EntryScreenSource& screens, SummaryProcedures& summaries,
              NavigatorView& view, QObject* parent = nullptr);
    ~Navigator() override;

    // NavigatorLink: what the entry screens read and press.
    const NavigatorState& State() const override { return m_state; }
    void PressNew() override;     // refused while another command runs
    void PressSave() override;    // refused while another command runs
    void ShowSummaryLists(std::vector<ListLine> upper, std::vector<ListLine> lower, const QString& count1,
                          const QString& count2) override;
    void SetCountTexts(const QString& count1, const QString& count2) override;
    void ListFinishedOfYear(const QString& year) override { ListFinishedReturns(year); }
    std::pair<qsizetype, qsizetype> ListSizes() const override { return {qsizetype(m_recipients.size()), qsizetype(m_finished.size())}; }
    void SetSummarisedFormKey(const QString& formKey) override;
    void RefreshPayees1096() override;
    void DropPayer() override;
    void SetFormKey(const QString& formKey) override;
    void SetFormLink(const QString& formKey) override;
    void DisableNewAndDelete() override;
    void PressDelete() override;  // refused while another command runs, except Undelete
    bool TakesDeletePress() const override
    {
        return !m_busy || (m_undeleteOpen && m_state.mode == NavigatorMode::Undelete);
    }
    void ScreenEditedByUser() override { EndUndeleteOffer(); }

    NavigatorState& MutableState() { return m_state; }
    const NavigatorControls& Controls() const { return m_controls; }
    NavigatorControls& MutableControls() { return m_controls; }

    // Captions drawn from the state.
    QString DeleteCaption() const;   // "&Delete", "&Cancel" or "Undelete"
    bool DeleteCaptionRed() const;   // "Undelete" is shown in red
    QString SaveCaption() const;     // "&Edit" after a save, otherwise "&Save"
    QString NewCaption() const { return QStringLiteral("&New"); }

    // The two lists: lstEmployee (recipients without a return of the form type) and
    // lstFinishedW2 (finished returns), with their hidden search copies.
    const std::vector<ListLine>& RecipientLines() const { return m_recipients; }
    const std::vector<ListLine>& FinishedLines() const { return m_finished; }
    void SetRecipientLines(std::vector<ListLine> lines);  // selection cleared
    void SetFinishedLines(std::vector<ListLine> lines);   // selection cleared
    std::vector<ListLine> hiddenRecipients;
    std::vector<ListLine> hiddenFinished;

    std::optional<qsizetype> RecipientSelection() const { return m_recipientSelection; }
    std::optional<qsizetype> FinishedSelection() const { return m_finishedSelection; }
    // Selecting a line from code acts as the user's click on it: when the selection
    // changes to a line and runClick is true, the list's click handler runs. Out-of-range
    // positions clear the selection.
    void SetRecipientSelection(std::optional<qsizetype> index, bool runClick = true);
    void SetFinishedSelection(std::optional<qsizetype> index, bool runClick = true);

    // The reactions to a click on each list (recipient choice, finished-return loading),
    // provided by their owners; nothing runs while none is set.
    void SetListClickHandlers(std::function<void()> recipientClick,
                              std::function<void()> finishedClick);
    void lstEmployee_Click();
    void lstFinishedW2_Click();

    // Counters pnlCount1 (upper list) and pnlCount2 (lower list).
    QString Count1() const { return m_count1; }
    QString Count2() const { return m_count2; }
    void SetCounts(const QString& count1, const QString& count2);

    // The sort box text (cboSort): "TIN", "First Name", "Last Name", "Company Name" or
    // the prompt "Select Sort Option".
    QString SortText() const { return m_sortText; }
    void SetSortText(const QString& text) { m_sortText = text; }
    static QString SortPrompt() { return QStringLiteral("Select Sort Option"); }

    // The payer combo: its entries (LoadPayerCombo, PayerComboEntry of NavigatorData.h),
    // its text and selection.
    const std::vector<PayerComboEntry>& PayerEntries() const { return m_payerEntries; }
    void SetPayerEntries(std::vector<PayerComboEntry> entries);
    QString PayerComboText() const { return m_payerComboText; }
    void SetPayerComboText(const QString& text) { m_payerComboText = text; }
    std::optional<qsizetype> PayerComboIndex() const { return m_payerComboIndex; }
    void SetPayerComboIndex(std::optional<qsizetype> index);

    // The payer choice with the combo's current text and selection.
    void cboCompany_Click();
    // The payer choice for a combo text and, when the user picked one, the chosen entry.
    void cboCompany_Click(const QString& comboText, std::optional<qsizetype> chosenIndex);
    // A key typed into the combo: txtCompany hides so that the typed text shows.
    void cboCompany_KeyPress();
    // The combo lost the focus: txtCompany shows again while the combo holds text.
    void cboCompany_LostFocus();

    // Refills both lists in the order of the sort box; lblFinishedIndex becomes "-1".
    void cboSort_Click();
    // Writes the counters from the lists' lengths.
    void ShowFormCount();

    // The lists of a summary screen: its list filler's lines below, the upper list
    // emptied; nothing changes when the filler has none (SearchEmployeeW3, ...).
    void ShowSummaryList(SummaryEntryScreen& summaryScreen);
    // Both lists from List1096Payees for the form type the 1096 summarises.
    void ShowPayees1096();
    // The finished-return list of the form type refilled in the sort box's order (the
    // W-2C's of `year` on the W-3C panel), then the form type's entry screen cleared as
    // its clear member does it, so no return of an earlier list stays on the screen.
    void ListFinishedReturns(const QString& year = {});
    // The recipient list refilled in the sort box's order (ListRecipients), then the form
    // type's entry screen cleared as its clear member does it: the W-2C's too, whose
    // finished list clears nothing, unless it holds unsaved corrections. False when
    // nothing was listed (no payer chosen, or the rebuild failed): the list and the
    // screen stay as they are.
    bool ListRecipientsAndClear();
    // The form type's clear member: the recipient clear of the 1095 screens, the full
    // clear of the other return screens; a summary screen is left alone.
    void ClearEntryScreen();
    // The recipient list refilled in the sort box's order, without the clear; false when
    // nothing was listed.
    bool ListRecipientLines();
    // The remembered widths of the list procedures (the run's, unless a test gives its own).
    void UseListWidths(RememberedListWidths& widths) { m_widths = &widths; }

    // The record commands. A press while another command runs is refused (nothing
    // happens), except Delete while a void reloads the panel, which runs the Undelete
    // there and then. Once the void has ended its Undelete stays offered until another
    // command, pick or edit (UndeleteOffered); Save while it stands does nothing at all
    // and leaves it offered.
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();

    // A command is running: further presses are refused.
    bool Busy() const { return m_busy; }

    // After a void of a W-2 or of a regular return the Delete button reads "Undelete" in
    // red, and the screen's own Delete button "Undelete", until the user does anything
    // else with the panel, the screen or the data; a press in that time puts the voided
    // return back as it was stored. Save writes, changes and shows nothing then. Every
    // other command, pick, search and choice, and
    // any edit of the screen, withdraws the offer first (the rows kept for it are
    // dropped) and both buttons read "&Delete" again.
    bool UndeleteOffered() const { return m_undo.has_value() && m_state.mode == NavigatorMode::Undelete; }
    void EndUndeleteOffer();
    // The sort box's choice: the lists refilled in that order.
    void ChooseSort(const QString& sortText);

    // The title of the navigator's messages for a form key ("1099-MISC"); empty for an
    // unknown key.
    static QString FormTitle(const QString& formKey);
    // The counter noun of a form key, with its leading blank (" recipients").
    static QString CounterNoun(const QString& formKey);
    // A counter's caption: `count` and the noun ("3 recipients"), or `position` of `count`
    // and the noun ("2 of 3 recipients"); the noun is the same for every count ("1
    // recipients", "1 of 1 employees").
    static QString CountCaption(qsizetype count, const QString& noun);
    static QString CountCaption(qsizetype position, qsizetype count, const QString& noun);

    // Tells the panel that its visible state changed. A form type or payer written into
    // the state from outside withdraws the Undelete of a void made under another.
    void NotifyChanged();

Q_SIGNALS:
    void changed();

private:
    // The width step after each line a listing added to a list.
    void widthSteps(bool finishedList, const ListExtent& extent, const std::vector<ListLine>& lines);
    struct BusyScope;

    // What a command does with an open Undelete offer: a Delete press keeps it (it is
    // the Undelete), every other command withdraws it before it starts.
    enum class OfferUse { Withdraws, Keeps };
    bool runGuarded(const std::function<void()>& command, OfferUse offer = OfferUse::Withdraws);
    EntryScreen* screen() const;
    // The screen of the form key as a return screen or a summary screen; null when it is
    // not one.
    ReturnEntryScreen* returnScreen() const;
    SummaryEntryScreen* summaryScreen() const;
    bool summaryKey() const;
    void yieldOnce();
    void waitMs(int milliseconds);
    // What the rebuilds write, into the main window's progress display.
    SummaryStatus progress();
    void emptyListsAndCounters();
    void enableSearch(bool enabled);
    void enablePanelAfterCommand();

    // payer choice; the text is taken as a copy, since the choice resets the state's own
    // payer text that a caller may be passing
    void payerChoice(QString comboText, std::optional<qsizetype> chosenIndex);
    void returnFormBranch(ReturnEntryScreen* entryScreen);
    bool summaryFormBranch(SummaryEntryScreen* entryScreen);
    void payerChoiceClosing();

    // New
    void newCommand();
    // Delete
    void deleteCommand();
    void cancelBranch(ReturnEntryScreen* entryScreen);
    void undeleteBranch(ReturnEntryScreen* entryScreen);
    void voidBranch(EntryScreen* entryScreen, const QString& title, const QString& question);
    // The void of the shown return, titled `title` in what it tells. False when the data
    // file did not take it: nothing was changed, the screen shows the return as stored
    // and the user was told what was not done and why.
    bool voidReturn(ReturnEntryScreen& entryScreen, VoidKind kind, const QString& title);
    void refreshAfterVoid(ReturnEntryScreen* entryScreen);
    // The rows kept for the Undelete of a void: as they were before the void wrote
    // anything, and as the void left them once it had ended.
    struct VoidUndo {
        QString formKey;
        std::optional<qint64> payerKey;
        std::optional<qint64> persId;
        std::optional<qint64> clientId;
        QString count1;   // the counters before the void
        QString count2;
        std::vector<StoredRows> before;
        std::vector<StoredRows> after;   // empty until the void has ended
    };
    // Reads the rows the void of the shown return can change; none when the screen
    // cannot tell them or a read failed (the void then offers no Undelete).
    std::optional<VoidUndo> keepVoidedRows(ReturnEntryScreen& entryScreen);
    // Opens the offer once the void has ended and changed the return's rows.
    void openUndeleteOffer();
    // The Delete button of the form type's screen says what its press does: "Undelete"
    // while the offer stands, "&Delete" once it has ended.
    void showOfferOnScreen(const QString& formKey, bool offered);
    // Withdraws the offer when the panel no longer serves the form type and payer of the
    // void.
    void dropOfferOfAnotherPanel();
    // Why the kept rows cannot be put back (another panel, a change since they were
    // kept), which ends the offer; empty when they can, with the rows the scopes hold now
    // in `now`.
    QString restoreRefusal(const VoidUndo& undo, std::vector<StoredRows>& now);
    // Turns the rows from `now` back into those kept before the void, in one unit of work
    // (which reads them itself where `now` could not be read). False when that was not
    // done: with the reason that ends the offer in `refusal` where the rows have changed
    // since; otherwise the data file did not take it, nothing was changed, the user was
    // told what was not done and why, and the offer stands.
    bool restoreVoided(const VoidUndo& undo, const std::vector<StoredRows>& now, const QString& title,
                       QString& refusal);
    // False when its statement failed.
    bool resetTaxSwitch();
    // Save
    void saveCommand();
    bool saveOutsideNewMode(EntryScreen* entryScreen, bool& stored);
    bool saveReturn(ReturnEntryScreen& entryScreen, SaveKind kind, PrintedReset reset);
    bool saveInNewMode(ReturnEntryScreen* entryScreen);
    bool storeW2CNew(ReturnEntryScreen& entryScreen);
    bool checkRecipientOnFile(const ReturnEntryScreen& entryScreen, const QString& tin, bool& onFile);
    // False when the statement failed.
    bool resetPrinted(ReturnEntryScreen& entryScreen, PrintedReset reset);
    // The 1096 and 1094 rebuilds after a save, as one unit of work between the tail's
    // two pauses; `testCorrected` rebuilds the corrected 1094-C row only for a return
    // marked corrected.
    WorkOutcome rebuildSummaries(EntryScreen* entryScreen, bool testCorrected);
    void leaveNewModeAfterSave();
    void commonTail();

    DBObj& m_db;
    Prompter& m_prompter;
    EntryScreenSource& m_screens;
    SummaryProcedures& m_summaries;
    NavigatorView& m_view;
    RememberedListWidths* m_widths = &RememberedListWidths::ForTheRun();

    NavigatorState m_state;
    NavigatorControls m_controls;
    std::vector<ListLine> m_recipients;
    std::vector<ListLine> m_finished;
    std::optional<qsizetype> m_recipientSelection;
    std::optional<qsizetype> m_finishedSelection;
    std::function<void()> m_recipientClick;
    std::function<void()> m_finishedClick;
    QString m_count1;
    QString m_count2;
    QString m_sortText = SortPrompt();
    std::vector<PayerComboEntry> m_payerEntries;
    QString m_payerComboText;
    std::optional<qsizetype> m_payerComboIndex;
    bool m_busy = false;
    bool m_undeleteOpen = false;   // a void is refreshing the panel: Undelete may come in
    std::optional<VoidUndo> m_undo;  // the rows an Undelete puts back
};
