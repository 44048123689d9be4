/*
 * Keeps the navigator's lists, selections, counters and payer combo, and gates its commands. A
 * button press or choice passes through runGuarded, which refuses it while m_busy is set,
 * withdraws an Undelete offer unless told to keep it, runs the command and signals changed; only
 * an Undelete arriving during a void goes round it. The plain setters signal nothing, so code
 * using them outside a command has to follow with NotifyChanged. m_undo belongs to one form key
 * and payer, and Save, Delete and NotifyChanged first drop it when the state has moved to another.
 */
#include "Navigator.h"

#include "NavigatorView.h"
#include "Prompter.h"
#include "DBObj.h"
#include "FormTypes.h"
#include "NavigatorGlobals.h"

#include <QStringBuilder>

#include <utility>

Navigator::Navigator(DBObj& db, Prompter& prompter, EntryScreenSource& screens, SummaryProcedures& summaries,
                     NavigatorView& view, QObject* parent)
    : QObject(parent), m_db(db), m_prompter(prompter), m_screens(screens), m_summaries(summaries), m_view(view)
{
    m_state.payerText = NavigatorState::selectPayerText();
    m_state.payerLabel = NavigatorState::selectPayerText();
}

Navigator::~Navigator() = default;

QString Navigator::DeleteCaption() const
{
    // There is no default case, so a compiler that checks enum switches can point out a mode added
    // later; Normal leaves the switch for the return below.
    switch (m_state.mode) {
    case NavigatorMode::New: return QStringLiteral("&Cancel");
    case NavigatorMode::Undelete: return QStringLiteral("Undelete");
    case NavigatorMode::Normal: break;
    }
    return QStringLiteral("&Delete");
}

bool Navigator::DeleteCaptionRed() const
{
    return m_state.mode == NavigatorMode::Undelete;
}

QString Navigator::SaveCaption() const
{
    return m_state.saveReadsEdit ? QStringLiteral("&Edit") : QStringLiteral("&Save");
}

void Navigator::SetRecipientLines(std::vector<ListLine> lines)
{
    m_recipients = std::move(lines);
    // A position is meaningful only for the lines it was set against, so new lines clear it.
    // Choosing the same position again then counts as a change and runs the click.
    m_recipientSelection.reset();
}

void Navigator::SetFinishedLines(std::vector<ListLine> lines)
{
    m_finished = std::move(lines);
    m_finishedSelection.reset();
}

namespace {

// With 3 lines, positions 0 to 2 pass, while 3 and -1 become no selection; an empty list accepts
// none.
std::optional<qsizetype> validIndex(std::optional<qsizetype> index, std::size_t size)
{
    if (index && *index >= 0 && static_cast<std::size_t>(*index) < size)
        return index;
    return std::nullopt;
}

} // namespace

void Navigator::SetRecipientSelection(std::optional<qsizetype> index, bool runClick)
{
    const auto next = validIndex(index, m_recipients.size());
    const bool changed = next != m_recipientSelection;
    // Stored before the click runs, because the handler takes no argument and has to find the
    // chosen line through RecipientSelection. Setting the position already held, or clearing the
    // selection, runs no click.
    m_recipientSelection = next;
    if (changed && next && runClick)
        lstEmployee_Click();
}

void Navigator::SetFinishedSelection(std::optional<qsizetype> index, bool runClick)
{
    const auto next = validIndex(index, m_finished.size());
    const bool changed = next != m_finishedSelection;
    m_finishedSelection = next;
    if (changed && next && runClick)
        lstFinishedW2_Click();
}

void Navigator::SetListClickHandlers(std::function<void()> recipientClick, std::function<void()> finishedClick)
{
    m_recipientClick = std::move(recipientClick);
    m_finishedClick = std::move(finishedClick);
}

void Navigator::lstEmployee_Click()
{
    // Calling an empty std::function throws std::bad_function_call, so an unset handler is tested
    // for first.
    if (m_recipientClick)
        m_recipientClick();
}

void Navigator::lstFinishedW2_Click()
{
    if (m_finishedClick)
        m_finishedClick();
}

void Navigator::SetCounts(const QString& count1, const QString& count2)
{
    m_count1 = count1;
    m_count2 = count2;
}

void Navigator::SetPayerEntries(std::vector<PayerComboEntry> entries)
{
    m_payerEntries = std::move(entries);
    // Only the position is dropped; the combo's text stays, since it may have been typed rather
    // than picked.
    m_payerComboIndex.reset();
}

void Navigator::SetPayerComboIndex(std::optional<qsizetype> index)
{
    m_payerComboIndex = validIndex(index, m_payerEntries.size());
    // The text follows a valid position only. Clearing the position, or passing one out of range,
    // leaves the text as it was.
    if (m_payerComboIndex)
        m_payerComboText = m_payerEntries[static_cast<std::size_t>(*m_payerComboIndex)].text;
}

QString Navigator::FormTitle(const QString& formKey)
{
    const FormType* type = FormTypes::byKey(formKey);
    return type ? type->Caption : QString();
}

QString Navigator::CounterNoun(const QString& formKey)
{
    static const QStringList employees = {QStringLiteral("W2"), QStringLiteral("W2C"), QStringLiteral("W3"),
                                          QStringLiteral("W3C"), QStringLiteral("1094C"), QStringLiteral("1095C")};
    if (employees.contains(formKey))
        return QStringLiteral(" employees");
    if (formKey == QStringLiteral("1094B") || formKey == QStringLiteral("1095B"))
        return QStringLiteral(" policy holders");
    // Keys matched by neither test, unknown ones included, get this noun.
    return QStringLiteral(" recipients");
}

QString Navigator::CountCaption(qsizetype count, const QString& noun)
{
    return QString::number(count) % noun;
}

QString Navigator::CountCaption(qsizetype position, qsizetype count, const QString& noun)
{
    return QString::number(position) % QStringLiteral(" of ") % CountCaption(count, noun);
}

// ---- shared helpers of the commands ----

struct Navigator::BusyScope {
    explicit BusyScope(Navigator& navigator) : m_navigator(navigator), m_previous(navigator.m_busy)
    {
        navigator.m_busy = true;
    }
    ~BusyScope() { m_navigator.m_busy = m_previous; }
    Navigator& m_navigator;
    bool m_previous;
};

// Looked up anew by the current form key on each call, so a pointer kept across a change of that
// key belongs to the earlier form.
EntryScreen* Navigator::screen() const
{
    return m_screens.Screen(m_state.formKey);
}

ReturnEntryScreen* Navigator::returnScreen() const
{
    return Offered<ReturnEntryScreen>(screen());
}

SummaryEntryScreen* Navigator::summaryScreen() const
{
    return Offered<SummaryEntryScreen>(screen());
}

bool Navigator::summaryKey() const
{
    const FormType* type = FormTypes::byKey(m_state.formKey);
    return type && type->Summary;
}

void Navigator::yieldOnce()
{
    Q_EMIT changed();
    // A pass of the event loop could start another action in the middle of this one.
    if (!m_db.InTransaction())
        m_view.Yield();
}

// Inside a transaction the pause is left out altogether, for the reason given in yieldOnce, so no
// caller may count on the time having passed.
void Navigator::waitMs(int milliseconds)
{
    Q_EMIT changed();
    if (!m_db.InTransaction())
        m_view.WaitMs(milliseconds);
}

SummaryStatus Navigator::progress()
{
    // The callback captures this and must not outlive the navigator.
    return [this](const QString& text) { m_view.ShowProgress(text); };
}

void Navigator::emptyListsAndCounters()
{
    SetRecipientLines({});
    SetFinishedLines({});
    m_count1.clear();
    m_count2.clear();
}

void Navigator::enableSearch(bool enabled)
{
    EnableSearch(m_controls.search, enabled);
}

// Gives back the lists, payer choice, sort and search. Whether txtCompany covers the combo, and
// the New, Save and Delete states, are left to the command.
void Navigator::enablePanelAfterCommand()
{
    m_controls.recipientListEnabled = true;
    m_controls.finishedListEnabled = true;
    m_controls.payerComboEnabled = true;
    m_controls.payerBoxEnabled = true;
    m_controls.sortEnabled = true;
    enableSearch(true);
    m_controls.searchButtonEnabled = true;
}

bool Navigator::runGuarded(const std::function<void()>& command, OfferUse offer)
{
    if (m_busy)
        return false;
    // Withdrawn only after the busy test, so a refused press leaves the offer standing, and before
    // the command starts, so the command does not find the mode still at Undelete.
    if (offer == OfferUse::Withdraws)
        EndUndeleteOffer();
    BusyScope busy(*this);
    try {
        command();
    } catch (const std::exception& failure) {
        // Exceptions derived from std::exception end here as a message, and the call still returns
        // true: the result says that the command was started, not that it succeeded.
        m_prompter.msgBox(QStringLiteral("The command could not be completed: ")
                              % QString::fromUtf8(failure.what()),
                          16, FormTitle(m_state.formKey));
    }
    // The busy scope is still open here, so a directly connected slot that presses a button is
    // refused.
    Q_EMIT changed();
    return true;
}

void Navigator::PressNew()
{
    cmdNew_Click();
}

void Navigator::PressSave()
{
    cmdSave_Click();
}

void Navigator::PressDelete()
{
    cmdDelete_Click();
}

void Navigator::cmdNew_Click()
{
    runGuarded([this] { newCommand(); });
}

void Navigator::cmdSave_Click()
{
    // The emptied screen of a void is no return to save: while its Undelete stands, Save
    // leaves it standing and the command does nothing.
    dropOfferOfAnotherPanel();
    runGuarded([this] { saveCommand(); }, OfferUse::Keeps);
}

void Navigator::cmdDelete_Click()
{
    // The Undelete of a void may arrive while the void refreshes the panel.
    if (m_busy && m_undeleteOpen && m_state.mode == NavigatorMode::Undelete) {
        // Closed before the command runs, so a second press during the same void no longer meets
        // the test above and is refused by runGuarded. That function cannot serve the first press,
        // as the void still holds m_busy; hence the separate try block.
        m_undeleteOpen = false;
        try {
            deleteCommand();
        } catch (const std::exception& failure) {
            m_prompter.msgBox(QStringLiteral("The command could not be completed: ")
                                  % QString::fromUtf8(failure.what()),
                              16, FormTitle(m_state.formKey));
        }
        Q_EMIT changed();
        return;
    }
    dropOfferOfAnotherPanel();
    runGuarded([this] { deleteCommand(); }, OfferUse::Keeps);
}

void Navigator::NotifyChanged()
{
    dropOfferOfAnotherPanel();
    Q_EMIT changed();
}

void Navigator::dropOfferOfAnotherPanel()
{
    // While a command runs, the form key and payer may be changing under it, so the comparison
    // waits until none does.
    if (m_undo && !m_busy && (m_undo->formKey != m_state.formKey || m_undo->payerKey != m_state.payerKey))
        EndUndeleteOffer();
}

void Navigator::EndUndeleteOffer()
{
    if (!m_undo)
        return;
    // Copied because the reset destroys the record that owns the string. The key of the void is
    // used, not the state's, since the panel may already show another form while the caption to
    // put back is on the old one.
    const QString formKey = m_undo->formKey;
    // Emptied before the screen and the listeners are told, so a call that comes back in from them
    // returns at the first test.
    m_undo.reset();
    // In another mode, such as New, the buttons already belong to that mode, so only the kept rows
    // go.
    if (m_state.mode == NavigatorMode::Undelete) {
        m_state.mode = NavigatorMode::Normal;
        showOfferOnScreen(formKey, false);
    }
    Q_EMIT changed();
}

void Navigator::showOfferOnScreen(const QString& formKey, bool offered)
{
    if (auto* entryScreen = Offered<ReturnEntryScreen>(m_screens.LoadedScreen(formKey)))
        entryScreen->SetDeleteCaption(offered ? QStringLiteral("Undelete") : QStringLiteral("&Delete"));
}

void Navigator::ChooseSort(const QString& sortText)
{
    // The sort text is set inside the guarded command, so a refused choice does not leave a text
    // that disagrees with the order of the lists.
    runGuarded([&] {
        SetSortText(sortText);
        cboSort_Click();
    });
}

void Navigator::cboCompany_Click()
{
    cboCompany_Click(m_payerComboText, m_payerComboIndex);
}

void Navigator::cboCompany_Click(const QString& comboText, std::optional<qsizetype> chosenIndex)
{
    runGuarded([&] { payerChoice(comboText, chosenIndex); });
}
