/*
 * Carries out picks in the navigator's two lists and the search over them. A click or search
 * enters through runGuarded, which keeps a second one out while the first runs; recipientChoice
 * and finishedLoading then settle the selection, ask the database whether the return exists, have
 * the entry screen load or empty itself, and end with buttons and counters. Differences between
 * form types sit in the kPickFacts table, except for the W-2C, which has members of its own. A
 * search narrows what a list shows, while the hidden copies in Navigator keep the whole list for
 * the next search or pick.
 */
#include "NavigatorPicks.h"

#include "DBObj.h"
#include "FirstTabReset.h"
#include "FormTypes.h"
#include "Navigator.h"
#include "NavigatorData.h"
#include "NavigatorFormOptions.h"
#include "NavigatorGlobals.h"
#include "NavigatorLists.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "ReturnEntryScreen.h"
#include "W2ScreenTasks.h"

#include <QObject>

#include <algorithm>
#include <exception>

namespace {

// How a pick treats the screen's corrected box.
enum class CorrectedStep {
    Never,           // not at all
    Closing,         // in the screen's closing steps
    FirstAndClosing, // before the query and again in the closing steps
};

// What the two picks do differently per return form type.
struct PickFacts {
    // The one field without a default, so each row has to name its form key.
    const char* key;
    // recipient choice
    CorrectedStep recipientCorrected = CorrectedStep::FirstAndClosing;
    // The search reads this as well, to choose which clear follows a narrowed list.
    bool clearsRecipientOnly = false;   // 1095-B, 1095-C: their clear member is the recipient clear
    bool newRecordNumberOne = false;    // lblIDClient "1" for a new return
    bool dateAfterRecipientLoad = false;
    bool clearBeforeLoad = false;       // W-2G: the full clear before the record binder
    bool keepsIndex = false;            // W-2G: the existing-return path leaves lblIndex
    const char* recipientFocus = "txtAcct";
    // finished-return loading
    CorrectedStep finishedCorrected = CorrectedStep::FirstAndClosing;
    bool dateAfterFinishedLoad = false;
    const char* finishedFocus = "txtAcct";   // "" for none
    bool finishedIndexStep = true;           // the closing steps hand lblIndex to txtIndex
    bool finishedEnablesNew = false;         // 1099-MISC
    bool enablesDeleteBeforeQuestion = false;// 1098
    bool w2StateMessage = false;             // W-2
};

// A row names only what differs from the defaults in PickFacts. The 1098 row, for example, enables
// the corrected box twice, focuses txtAcct and adds just the early Delete button. Designated
// initializers must follow the order in which the fields are declared, so moving a field in
// PickFacts means reordering the rows.
const PickFacts kPickFacts[] = {
    {.key = "W2", .recipientCorrected = CorrectedStep::Never, .newRecordNumberOne = true,
     .recipientFocus = "txtControl", .finishedCorrected = CorrectedStep::Never, .finishedFocus = "",
     .finishedIndexStep = false, .w2StateMessage = true},
    {.key = "W2G", .recipientCorrected = CorrectedStep::Closing, .dateAfterRecipientLoad = true,
     .clearBeforeLoad = true, .keepsIndex = true, .recipientFocus = "txtAmt", .dateAfterFinishedLoad = true,
     .finishedFocus = "", .finishedIndexStep = false},
    {.key = "1095B", .recipientCorrected = CorrectedStep::Never, .clearsRecipientOnly = true,
     .newRecordNumberOne = true, .recipientFocus = "txt_FName", .finishedCorrected = CorrectedStep::Never,
     .finishedFocus = "", .finishedIndexStep = false},
    {.key = "1095C", .recipientCorrected = CorrectedStep::Never, .clearsRecipientOnly = true,
     .newRecordNumberOne = true, .recipientFocus = "txt_FName", .finishedCorrected = CorrectedStep::Never,
     .finishedFocus = "", .finishedIndexStep = false},
    {.key = "1098", .enablesDeleteBeforeQuestion = true},
    {.key = "1098E"},
    {.key = "1098T"},
    {.key = "1099A", .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "1099B"},
    {.key = "1099C", .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "1099CAP", .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "1099DIV"},
    {.key = "1099G"},
    {.key = "1099INT"},
    {.key = "1099LTC", .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "1099MISC", .finishedEnablesNew = true},
    {.key = "1099MSA"},
    {.key = "1099OID"},
    {.key = "1099PATR"},
    {.key = "1099Q"},
    {.key = "1099R"},
    {.key = "1099S", .recipientCorrected = CorrectedStep::Closing, .newRecordNumberOne = true,
     .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "3921", .recipientCorrected = CorrectedStep::Closing, .newRecordNumberOne = true,
     .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "3922", .recipientCorrected = CorrectedStep::Closing, .newRecordNumberOne = true,
     .dateAfterRecipientLoad = true, .dateAfterFinishedLoad = true},
    {.key = "5498", .dateAfterFinishedLoad = true},
    {.key = "5498ESA"},
    {.key = "5498MSA"},
};

// Null for the W-2C, the summaries and unknown keys. Callers use that as the test for whether the
// table-driven members apply.
const PickFacts* pickFacts(const QString& formKey)
{
    for (const PickFacts& facts : kPickFacts) {
        if (formKey == QLatin1String(facts.key))
            return &facts;
    }
    return nullptr;
}

const QString kW2C = QStringLiteral("W2C");
const QString kSave = QStringLiteral("&Save");

// The counter noun of the picks: employees on the W-2 and 1095-C panels.
QString pickNoun(const QString& formKey)
{
    if (formKey == QLatin1String("W2") || formKey == QLatin1String("1095C"))
        return QStringLiteral(" employees");
    return QStringLiteral(" recipients");
}

// Turns a zero-based row into the position shown: row 4 gives 5, and no selection gives -1 + 1 =
// 0.
QString positionCaption(std::optional<qsizetype> position, std::size_t count, const QString& formKey)
{
    const qsizetype shown = position.value_or(-1) + 1;
    return Navigator::CountCaption(shown, static_cast<qsizetype>(count), pickNoun(formKey));
}

// The recipient number of an upper-list line: the pool number for a recipient from the
// pool (equal to PERSID for the payer's own recipients), PERSID in the W-2C listing.
std::optional<qint64> recipientKey(const ListLine& line)
{
    // The pool number goes first, because PERSID is 0 for a pool recipient and could not tell two
    // of them apart.
    if (line.tempId)
        return line.tempId;
    return line.persId;
}

// The text a search matches: the line without its last ten characters (the keys).
QString matchedPart(const ListLine& line)
{
    // The lower bound of 0 matters for short lines, as QString::left returns the whole string for
    // a negative length. A line of 25 characters gives its first 15; one of 7 gives an empty text,
    // not its keys.
    return line.text.left(std::max<qsizetype>(0, line.text.size() - 10));
}

// Comparing the text alone would not do, for two lines can read alike and still carry different
// keys.
bool sameLine(const ListLine& a, const ListLine& b)
{
    return a.text == b.text && a.tin == b.tin && a.persId == b.persId && a.clientId == b.clientId
           && a.tempId == b.tempId && a.payerKey == b.payerKey;
}

// The four-iterator form of std::equal also gives false for lists of different length, so no size
// test is needed.
bool sameLines(const std::vector<ListLine>& a, const std::vector<ListLine>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameLine);
}

// Keeps a hidden copy in step with its visible list. While the visible lines are exactly what the
// last search left, the hidden copy keeps the full list; any other content means the narrowing is
// over, and the hidden copy takes the visible lines. With 20 lines narrowed to 3, the copy stays
// at 20 until the list is filled anew.
void followList(const std::vector<ListLine>& visible, std::vector<ListLine>& hidden,
                std::optional<std::vector<ListLine>>& narrowed)
{
    if (narrowed && sameLines(visible, *narrowed))
        return;
    narrowed.reset();
    if (!sameLines(visible, hidden))
        hidden = visible;
}

} // namespace

// Holds the running flag up for one scope and lowers it on each way out, exceptions included. It
// does not remember an earlier value, so it may be entered only while the flag is down; an inner
// scope would lower it too early.
struct NavigatorPicks::RunScope {
    explicit RunScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunScope() { m_flag = false; }
    bool& m_flag;
};

// The navigator, database, prompter and screen source are held by reference and must outlive this
// object.
NavigatorPicks::NavigatorPicks(Navigator& navigator, DBObj& db, Prompter& prompter, EntryScreenSource& screens)
    : m_navigator(navigator)
    , m_db(db)
    , m_prompter(prompter)
    , m_screens(screens)
{
    m_navigator.SetListClickHandlers([this] { lstEmployee_Click(); }, [this] { lstFinishedW2_Click(); });
    // The connection has no receiver object that would end it, so it is kept and cut in the
    // destructor. The sync below makes the first copies, since lists filled earlier send no signal
    // here.
    m_changedConnection = QObject::connect(&m_navigator, &Navigator::changed, [this] { syncHiddenCopies(); });
    syncHiddenCopies();
}

// Both the connection and the click handlers capture this object and would call into it after its
// end if they were left in place.
NavigatorPicks::~NavigatorPicks()
{
    QObject::disconnect(m_changedConnection);
    m_navigator.SetListClickHandlers({}, {});
}

// Runs on each changed signal of the navigator, so a refill made elsewhere also reaches the hidden
// copies and ends a narrowing.
void NavigatorPicks::syncHiddenCopies()
{
    followList(m_navigator.RecipientLines(), m_navigator.hiddenRecipients, m_narrowedTop);
    followList(m_navigator.FinishedLines(), m_navigator.hiddenFinished, m_narrowedBottom);
}

void NavigatorPicks::SetYield(std::function<void()> yield)
{
    m_yield = std::move(yield);
}

void NavigatorPicks::SetBusyPointer(std::function<void(bool)> show)
{
    m_busyPointer = std::move(show);
}

// The busy pointer over the load of a pick, from after the questions the pick asks
// (unsaved edits, the search's messages) until it has ended, whatever ends it.
class NavigatorPicks::BusyWhileLoading {
public:
    // An unset function is allowed and simply shows nothing. Copying is ruled out below, so that
    // one load sends true once and false once.
    explicit BusyWhileLoading(const std::function<void(bool)>& show) : m_show(show)
    {
        if (m_show)
            m_show(true);
    }
    ~BusyWhileLoading()
    {
        if (m_show)
            m_show(false);
    }
    BusyWhileLoading(const BusyWhileLoading&) = delete;
    BusyWhileLoading& operator=(const BusyWhileLoading&) = delete;

private:
    // A reference, not a copy: the function passed in must live as long as this object. Both users
    // pass the member m_busyPointer and keep the object on the stack.
    const std::function<void(bool)>& m_show;
};

// Looked up by the current form key at each call. The result can be null, and the members below
// test it before use.
ReturnEntryScreen* NavigatorPicks::screen() const
{
    return Offered<ReturnEntryScreen>(m_screens.Screen(m_navigator.State().formKey));
}

// The common entrance of list clicks and searches. It admits one run at a time, so a click that
// arrives during a pause of a running pick is dropped.
void NavigatorPicks::runGuarded(void (NavigatorPicks::*run)())
{
    if (m_running)
        return;
    // A pick or search of the user's (not one a navigator command runs) withdraws the
    // Undelete a void offered.
    if (!m_navigator.Busy())
        m_navigator.EndUndeleteOffer();
    {
        RunScope running(m_running);
        try {
            (this->*run)();
        } catch (const std::exception&) {
            // A failure ends the pick or search quietly; what was done stays done.
        }
    }
    // Outside the inner block, so the flag is down again when listeners react, and they are told
    // even when the run ended with an exception.
    m_navigator.NotifyChanged();
}

// Exactly one of the two state flags is up afterwards; m_side repeats the choice for the search.
void NavigatorPicks::chooseSide(SearchSide side)
{
    NavigatorState& state = m_navigator.MutableState();
    state.topList = side == SearchSide::Top;
    state.bottomList = side == SearchSide::Bottom;
    m_side = side;
}

// Three outcomes: true for a row, false for none, and no value when the query did not open.
// Callers must keep the last two apart, since false lets a new return be started and no value
// leaves the screen's data alone.
std::optional<bool> NavigatorPicks::rowExists(const QString& sql, const QVariantList& values)
{
    RecordSet snap;
    if (!m_db.OpenSnap(snap, sql, values))
        return std::nullopt;
    // A snapshot that is at its end right after opening holds no row. This is read before
    // CloseSnap.
    const bool exists = !snap.IsEOF();
    m_db.CloseSnap(snap);
    return exists;
}

// Delete is not enabled here, unlike in finishedButtons, for a line of the upper list may stand
// for a recipient without a return.
void NavigatorPicks::recipientButtons(ReturnEntryScreen* entryScreen)
{
    if (!entryScreen)
        return;
    entryScreen->EnableSave();
    entryScreen->EnableNew();
    entryScreen->SetSaveCaption(kSave);
}

void NavigatorPicks::finishedButtons(ReturnEntryScreen* entryScreen, bool enableNew)
{
    if (!entryScreen)
        return;
    entryScreen->SetSaveCaption(kSave);
    entryScreen->EnableSave();
    if (enableNew)
        entryScreen->EnableNew();
    entryScreen->EnableDelete();
}

// Does nothing until SetYield has supplied a function. Input can be handled during it, so state
// read before a pause may have changed afterwards.
void NavigatorPicks::pause()
{
    if (m_yield)
        m_yield();
}

bool NavigatorPicks::summaryKey() const
{
    const FormType* type = FormTypes::byKey(m_navigator.State().formKey);
    return type && type->Summary;
}

// Run at the start of a pick, so that the hand-over table holds only what that pick puts in.
void NavigatorPicks::clearTempInfo()
{
    m_db.Execute(QStringLiteral("DELETE FROM TempInfo"), QStringLiteral("Clear TempInfo"));
}

// ---- Recipient choice -------------------------------------------------------------------

void NavigatorPicks::lstEmployee_Click()
{
    runGuarded(&NavigatorPicks::recipientChoice);
}

// Takes up the chosen line of the upper list. It first protects unsaved edits, then refreshes the
// lists and finds the recipient again, and only then has the screen show the return or start a new
// one. recipientMember or recipientMemberW2C does the last part.
void NavigatorPicks::recipientChoice()
{
    NavigatorState& state = m_navigator.MutableState();
    chooseSide(SearchSide::Top);
    m_proceed = true;

    if (summaryKey()) {
        m_navigator.SetRecipientSelection(std::nullopt, false);
        return;
    }
    const std::optional<qsizetype> row = m_navigator.RecipientSelection();
    if (!row)
        return;   // no chosen line: nothing to take up
    // A copy, because the refill below can replace the list the line stands in.
    const ListLine chosen = m_navigator.RecipientLines()[static_cast<std::size_t>(*row)];
    const QString formKey = state.formKey;
    const PickFacts* facts = pickFacts(formKey);

    // Unsaved edits keep the user on the screen and the earlier line chosen.
    if (state.workingIndex && facts) {
        // workingIndex is set once an earlier recipient pick went through, so a first pick asks
        // nothing. The W-2C has no table row and is not tested here.
        ReturnEntryScreen* entryScreen = screen();
        if (W2ScreenTasks* tasks = entryScreen && formKey == u"W2" ? Offered<W2ScreenTasks>(entryScreen) : nullptr)
            tasks->ClearStateNotice();
        if (entryScreen && entryScreen->DataEdited()) {
            m_proceed = false;
            // Goes back to the earlier line before TempInfo or the lists are touched, so that list
            // and screen still agree.
            m_navigator.SetRecipientSelection(*state.workingIndex, false);
            return;
        }
    }

    const BusyWhileLoading busy(m_busyPointer);
    const std::optional<qint64> payerKey = state.payerKey;
    clearTempInfo();

    // A chosen finished return and no search text: both lists are refilled first.
    const bool searching = !m_searchText.trimmed().isEmpty() && m_searchText != SearchPrompt();
    // During a search the refill is left out, as it would undo the narrowing the user is picking
    // from.
    if (m_navigator.FinishedSelection() && !searching)
        m_navigator.cboSort_Click();
    std::vector<ListLine> finished;
    // The lower list is rebuilt from its hidden copy, which also takes back a narrowing made
    // there.
    RestoreFinishedList(finished, m_navigator.hiddenFinished);
    m_navigator.SetFinishedLines(std::move(finished));

    // The recipient stays chosen in the (possibly refilled) list: the last line with its key.
    const std::optional<qint64> key = recipientKey(chosen);
    state.recipientTin = chosen.tin;
    pause();
    const std::vector<ListLine>& lines = m_navigator.RecipientLines();
    std::optional<qsizetype> chosenRow = m_navigator.RecipientSelection();
    // No break on a hit, so the last line with the key wins: with keys 7, 9, 7 and key 7 the
    // result is row 2. If no line matches, the list's own selection stays.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (recipientKey(lines[i]) == key)
            chosenRow = static_cast<qsizetype>(i);
    }
    m_navigator.SetRecipientSelection(chosenRow, false);
    // Remembered for the next pick, which returns to this row if the screen then has unsaved
    // edits; -1 stands for no row.
    state.workingIndex = chosenRow.value_or(-1);
    pause();

    if (m_proceed && key) {
        ReturnEntryScreen* entryScreen = screen();
        if (formKey == kW2C)
            recipientMemberW2C(entryScreen, *key);
        else if (facts && payerKey)
            recipientMember(entryScreen, chosen, *key);
    }
    recipientClosing();
}

// Looks for a return of this recipient, payer and form type and either shows it or prepares an
// empty one. Both table lookups are dereferenced untested, so the form key must have a row in
// kPickFacts and a form type, and the payer key must be set.
void NavigatorPicks::recipientMember(ReturnEntryScreen* entryScreen, const ListLine& chosen, qint64 key)
{
    NavigatorState& state = m_navigator.MutableState();
    const PickFacts& facts = *pickFacts(state.formKey);
    const FormType& type = *FormTypes::byKey(state.formKey);
    if (entryScreen && facts.recipientCorrected == CorrectedStep::FirstAndClosing)
        entryScreen->EnableCorrected();

    // Table and column names cannot be bound as parameters, so they come from the FormType entry;
    // the values are bound.
    const QString sql = QStringLiteral("SELECT ") % type.TinColumn % QStringLiteral(" FROM [") % type.Table
                        % QStringLiteral("] WHERE ") % type.TinColumn
                        % QStringLiteral(" = ? AND PERSID = ? AND COMPFEDID = ?");
    // The condition tests whether the query opened, *exists whether it found a row. If it did not
    // open, the current recipient stays as it was and only the closing steps run.
    if (const std::optional<bool> exists = rowExists(sql, {chosen.tin, key, *state.payerKey})) {
        m_currentTin = state.recipientTin;
        m_currentPersId = key;
        state.persId = key;
        if (!*exists) {
            // No return of the type yet: the screen is emptied and shows payer and recipient.
            if (entryScreen)
                entryScreen->SetTin(m_currentTin);
            CollectInfo(m_db, state.payerKey, m_currentTin, CollectSource::RecipientList);
            // The clear has to come between collecting and loading: a clear after LoadRecipient
            // would empty the boxes it has just filled.
            if (entryScreen) {
                if (facts.clearsRecipientOnly)
                    entryScreen->RecipientClear();
                else
                    entryScreen->FullClear();
                entryScreen->LoadRecipient();
            }
            pause();
            // Written after the load and the pause, so that neither of them replaces the number.
            if (entryScreen && facts.newRecordNumberOne)
                entryScreen->SetRecordNumberText(QStringLiteral("1"));
            if (entryScreen)
                entryScreen->FocusBox(QLatin1String(facts.recipientFocus));
        } else {
            // The recipient's return is shown: the one of the record number last loaded.
            if (!facts.keepsIndex)
                m_indexForScreen = state.workingIndex;
            if (entryScreen) {
                // The TIN goes to the screen before BindRecord, so that the record bound is this
                // recipient's. For the W-2G the clear must also come first, or it would empty the
                // bound record's boxes.
                entryScreen->SetTin(m_currentTin);
                if (facts.clearBeforeLoad)
                    entryScreen->FullClear();
                entryScreen->BindRecord();
            }
            pause();
            if (entryScreen) {
                if (facts.dateAfterRecipientLoad)
                    entryScreen->DisplayDate();
                entryScreen->FocusBox(QLatin1String(facts.recipientFocus));
            }
        }
    }

    // The screen's closing steps, also when the query did not open.
    if (entryScreen) {
        // Without a remembered row the screen gets an empty text and not a 0, which would read as
        // the first row.
        entryScreen->SetIndexText(m_indexForScreen ? QString::number(*m_indexForScreen) : QString());
        if (facts.recipientCorrected != CorrectedStep::Never)
            entryScreen->EnableCorrected();
    }
    recipientButtons(entryScreen);
    if (facts.w2StateMessage) {
        if (W2ScreenTasks* tasks = Offered<W2ScreenTasks>(entryScreen))
            tasks->StateInfoMessage();
    }
}

// The W-2C counterpart of recipientMember. It identifies the recipient by PERSID and not by TIN,
// both in its query and in the value handed to SetTin.
void NavigatorPicks::recipientMemberW2C(ReturnEntryScreen* entryScreen, qint64 key)
{
    NavigatorState& state = m_navigator.MutableState();
    m_currentTin = state.recipientTin;
    m_currentPersId = key;
    state.persId = key;

    // Stays without a value when no payer is chosen or the query does not open; then only the
    // buttons are set. A value therefore also guarantees that payerKey is filled where the insert
    // uses it.
    std::optional<bool> exists;
    if (state.payerKey)
        exists = rowExists(QStringLiteral("SELECT PERSID FROM W2C WHERE PERSID = ? AND COMPFEDID = ?"),
                           {key, *state.payerKey});
    if (exists) {
        if (!*exists) {
            // The hand-over row comes from the payer's own recipient record.
            m_db.Execute(QStringLiteral(
                             "INSERT INTO TempInfo (Name, E_Name2, Address1, Address2, City, State, Zip, PersID, "
                             "CompanyID, Comp_ID, SSN, LName, MName, FName, SUFFIX, EE_Address1, EE_Address2, "
                             "EE_City, EE_State, EE_Zip) "
                             "SELECT COMPANY.NAME, COMPANY.NAME2, COMPANY.ADDRESS1, COMPANY.ADDRESS2, "
                             "COMPANY.CITY, COMPANY.STATE, COMPANY.ZIP, PERSON.PERSID, PERSON.COMPANYID, "
                             "COMPANY.COMP_ID, PERSON.SSN, PERSON.LNAME, PERSON.MNAME, PERSON.FNAME, "
                             "PERSON.SUFFIX, PERSON.ADDRESS1, PERSON.ADDRESS2, PERSON.CITY, PERSON.STATE, "
                             "PERSON.ZIP FROM COMPANY INNER JOIN PERSON ON COMPANY.COMPANYID = PERSON.COMPANYID "
                             "WHERE PERSON.PERSID = ? AND COMPANY.COMPANYID = ?"),
                         {key, *state.payerKey}, QStringLiteral("Create TempInfo"));
            // LoadRecipient comes last, after the TempInfo row is written and the screen emptied.
            // The insert pairs its 20 target columns with the 20 selected ones by position, so a
            // column added to one list needs its partner at the same place in the other.
            if (entryScreen) {
                entryScreen->SetTin(QString::number(key));
                entryScreen->FullClear();
                entryScreen->LoadRecipient();
            }
            pause();
            if (entryScreen) {
                // Only a recipient without a W-2C gets here, so picking one who already has it
                // does not insert again.
                entryScreen->Insert();
                entryScreen->FocusBox(QStringLiteral("txtAYear"));
            }
        } else {
            if (entryScreen) {
                entryScreen->SetTin(QString::number(key));
                entryScreen->BindRecord();
            }
            pause();
            if (entryScreen)
                entryScreen->FocusBox(QStringLiteral("txtAYear"));
        }
        // Done for a new and a found W-2C alike, but not when the query failed to open.
        if (FirstTabReset* tabs = Offered<FirstTabReset>(entryScreen))
            tabs->ShowFirstTab();
    }
    recipientButtons(entryScreen);
}

// Shared end of a recipient pick. The panel's Delete goes off, the opposite of what
// finishedLoading does for a finished return.
void NavigatorPicks::recipientClosing()
{
    NavigatorState& state = m_navigator.MutableState();
    state.saveReadsEdit = false;
    state.deleteEnabled = false;
    m_navigator.ShowFormCount();
    // Follows ShowFormCount so that the position caption is the one that stays. Only the upper
    // counter changes; the lower one is passed back as it is. Row 2 of 15 lines shows position 3.
    m_navigator.SetCounts(positionCaption(m_navigator.RecipientSelection(), m_navigator.RecipientLines().size(),
                                          state.formKey),
                          m_navigator.Count2());
}

// ---- Finished-return loading --------------------------------------------------------------

void NavigatorPicks::lstFinishedW2_Click()
{
    runGuarded(&NavigatorPicks::finishedLoading);
}

// Takes up the chosen line of the lower list. Like recipientChoice it checks for unsaved edits
// before it changes the selection state, but it compares with finishedIndex, the row of the last
// return taken up.
void NavigatorPicks::finishedLoading()
{
    NavigatorState& state = m_navigator.MutableState();
    if (!state.payerKey)
        return;   // no payer: a pick changes nothing
    chooseSide(SearchSide::Bottom);
    pause();
    // No line of the upper list is being worked on from here on.
    state.workingIndex.reset();
    m_proceed = true;

    if (summaryKey()) {
        m_navigator.SetFinishedSelection(std::nullopt, false);
        return;
    }
    state.deleteEnabled = true;
    clearTempInfo();
    const std::optional<qsizetype> row = m_navigator.FinishedSelection();
    if (!row)
        return;
    // Copied, since the pauses below can let the list change.
    const ListLine chosen = m_navigator.FinishedLines()[static_cast<std::size_t>(*row)];

    // Emptied before finishedMember hands the index to the screen, which otherwise would get the
    // row of an earlier recipient pick.
    m_indexForScreen.reset();
    std::vector<ListLine> recipients;
    // The upper list gets its full content back, so a search made there no longer narrows it.
    RestoreRecipientList(recipients, m_navigator.hiddenRecipients);
    m_navigator.SetRecipientLines(std::move(recipients));
    pause();
    if (!state.bottomList)
        return;   // a click during the pause made the upper list the active side

    const QString formKey = state.formKey;
    const PickFacts* facts = pickFacts(formKey);
    const bool returnKey = facts || formKey == kW2C;
    const std::optional<qsizetype> previous = state.finishedIndex;
    if (previous && *previous >= 0) {
        // The filled TIN is part of the test: after a payer choice has cleared it, the same row
        // number is loaded and not taken for the return on the screen.
        if (*previous == *row && !state.recipientTin.isEmpty())
            return;   // the return on that line is the one shown
        if (returnKey) {
            // The W-2C is included here through returnKey. Since it has no table row, facts is
            // tested separately before use.
            ReturnEntryScreen* entryScreen = screen();
            if (entryScreen && facts && facts->enablesDeleteBeforeQuestion)
                entryScreen->EnableDelete();
            if (entryScreen && entryScreen->DataEdited()) {
                m_proceed = false;
                // Puts the selection back on the row whose return is still on the screen;
                // finishedIndex was not changed yet.
                m_navigator.SetFinishedSelection(*previous, false);
                return;
            }
            state.recipientTin.clear();
        }
    }
    m_proceed = true;

    const BusyWhileLoading busy(m_busyPointer);
    m_navigator.SetRecipientSelection(std::nullopt, false);
    state.finishedIndex = *row;
    state.recipientTin = chosen.tin;
    m_currentTin = chosen.tin;
    pause();
    // PERSID and ID_CLIENT are taken over together, for finishedMember needs both to name one
    // return.
    if (chosen.persId) {
        state.persId = chosen.persId;
        state.clientId = chosen.clientId;
        m_currentPersId = chosen.persId;
    }

    ReturnEntryScreen* entryScreen = screen();
    if (formKey == kW2C)
        finishedMemberW2C(entryScreen);
    else if (facts)
        finishedMember(entryScreen);
    finishedClosing();
}

// Loads one particular finished return. Unlike recipientMember it has no branch for a missing row:
// the screen's data then stays as it is, and only the closing steps run. The form key must have a
// row in kPickFacts, as the lookups are not tested.
void NavigatorPicks::finishedMember(ReturnEntryScreen* entryScreen)
{
    NavigatorState& state = m_navigator.MutableState();
    const PickFacts& facts = *pickFacts(state.formKey);
    const FormType& type = *FormTypes::byKey(state.formKey);
    if (entryScreen && facts.finishedCorrected == CorrectedStep::FirstAndClosing)
        entryScreen->EnableCorrected();

    if (state.persId && state.clientId) {
        const QString sql = QStringLiteral("SELECT ") % type.TinColumn % QStringLiteral(" FROM [") % type.Table
                            % QStringLiteral("] WHERE ") % type.TinColumn
                            % QStringLiteral(" = ? AND PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?");
        // ID_CLIENT tells apart several returns of one recipient with the same payer, which TIN
        // and PERSID cannot do. It is bound as text, while PERSID and the payer key are bound as
        // numbers.
        const std::optional<bool> exists =
            rowExists(sql, {state.recipientTin, *state.persId, QString::number(*state.clientId), *state.payerKey});
        if (exists) {
            if (*exists) {
                if (entryScreen) {
                    entryScreen->SetTin(m_currentTin);
                    entryScreen->BindRecord();
                    if (facts.dateAfterFinishedLoad)
                        entryScreen->DisplayDate();
                }
                pause();
                // Tests the first character of the name: the empty name of the W-2, W-2G and 1095
                // rows begins with the terminating zero and so sets no focus.
                if (entryScreen && *facts.finishedFocus)
                    entryScreen->FocusBox(QLatin1String(facts.finishedFocus));
            }
        }
    }

    // The screen's closing steps, whether or not the return was loaded.
    if (entryScreen) {
        // finishedLoading has emptied m_indexForScreen by now, so the screen's index box is
        // blanked for a finished return.
        if (facts.finishedIndexStep)
            entryScreen->SetIndexText(m_indexForScreen ? QString::number(*m_indexForScreen) : QString());
        if (facts.finishedCorrected != CorrectedStep::Never)
            entryScreen->EnableCorrected();
    }
    finishedButtons(entryScreen, facts.finishedEnablesNew);
}

// Goes by PERSID and payer alone, like recipientMemberW2C, and leaves the screen unloaded when no
// row is found. payerKey is dereferenced untested because finishedLoading has checked it.
void NavigatorPicks::finishedMemberW2C(ReturnEntryScreen* entryScreen)
{
    NavigatorState& state = m_navigator.MutableState();
    std::optional<bool> exists;
    if (state.persId)
        exists = rowExists(QStringLiteral("SELECT PERSID FROM W2C WHERE PERSID = ? AND COMPFEDID = ?"),
                           {*state.persId, *state.payerKey});
    if (exists) {
        if (*exists) {
            if (entryScreen) {
                entryScreen->SetTin(QString::number(*state.persId));
                entryScreen->BindRecord();
            }
            pause();
            if (entryScreen)
                entryScreen->FocusBox(QStringLiteral("txtAYear"));
        }
        if (FirstTabReset* tabs = Offered<FirstTabReset>(entryScreen))
            tabs->ShowFirstTab();
    }
    finishedButtons(entryScreen, false);
}

// The mirror of recipientClosing: the upper counter is passed back unchanged and the lower one
// shows the position.
void NavigatorPicks::finishedClosing()
{
    NavigatorState& state = m_navigator.MutableState();
    state.saveReadsEdit = false;
    m_navigator.ShowFormCount();
    m_navigator.SetCounts(m_navigator.Count1(),
                          positionCaption(m_navigator.FinishedSelection(), m_navigator.FinishedLines().size(),
                                          state.formKey));
}

// ---- Option buttons ------------------------------------------------------------------------

void NavigatorPicks::optTop_Click()
{
    // Not held back by m_running, so it can take effect during a pause of a running pick.
    // finishedLoading tests bottomList after its pause for that reason.
    chooseSide(SearchSide::Top);
    m_navigator.NotifyChanged();
}

void NavigatorPicks::optBottom_Click()
{
    chooseSide(SearchSide::Bottom);
    m_navigator.NotifyChanged();
}

// ---- Search --------------------------------------------------------------------------------

void NavigatorPicks::cmdSearch_Click()
{
    runGuarded(&NavigatorPicks::search);
}

// Searches the active side's full list. One match is loaded like a click, several narrow the list,
// and none leaves the refilled list as it is. It runs inside runGuarded, with the running flag
// already up.
void NavigatorPicks::search()
{
    const NavigatorState& state = m_navigator.State();
    if (!NavigatorState::namesPayer(state.payerText)) {
        m_prompter.msgBox(QStringLiteral("Please select a payer (company)."), 48, QStringLiteral("Tax Form"));
        return;
    }
    // The prompt standing in the box counts as no search text.
    if (m_searchText.trimmed().isEmpty() || m_searchText == SearchPrompt())
        return;

    const QString formKey = state.formKey;
    const FormType* type = FormTypes::byKey(formKey);
    const bool returnKey = type && !type->Summary;
    ReturnEntryScreen* entryScreen = returnKey ? screen() : nullptr;
    // Yes ends the search so that the user can save; No carries on. The W-2C is left out of this
    // question.
    if (returnKey && formKey != kW2C && entryScreen && entryScreen->bChange()) {
        const MsgResult answer = m_prompter.msgBox(
            QStringLiteral("you have unsaved data.  Click Update on the form screen to save your data and continue."),
            4 + 32, type->Caption);
        if (answer == MsgResult::Yes)
            return;
    }

    const QString text = m_searchText;
    // The refill comes before matching, so that each search goes over the whole list and not over
    // what an earlier one left. The search text was copied beforehand and stays the same whatever
    // the refill does.
    m_navigator.cboSort_Click();

    const std::vector<ListLine>& hidden =
        m_side == SearchSide::Top ? m_navigator.hiddenRecipients : m_navigator.hiddenFinished;
    std::vector<qsizetype> matches;
    // Without a chosen payer there are no matches, whatever the hidden lists hold.
    if (gNavigatorPayerChosen) {
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            // Matching ignores case and may start anywhere: "smi" finds a line with "Smith".
            // Digits that occur only in the last ten characters are not found.
            if (matchedPart(hidden[i]).contains(text, Qt::CaseInsensitive))
                matches.push_back(static_cast<qsizetype>(i));
        }
    }

    if (matches.size() == 1) {
        // One match is taken up as if the user had clicked it.
        if (m_side == SearchSide::Top) {
            // The match is a row of the hidden copy. It serves as a row of the visible list
            // because the refill has just made that list whole again.
            m_navigator.SetRecipientSelection(matches.front(), false);
            // Called directly and not through lstEmployee_Click, whose runGuarded would return at
            // once while this search is running. As the search text is still filled,
            // recipientChoice does not refill the lists a second time.
            recipientChoice();
        } else {
            m_navigator.SetFinishedSelection(matches.front(), false);
            finishedLoading();
        }
        return;
    }
    if (matches.size() > 1) {
        std::vector<ListLine> narrowed;
        narrowed.reserve(matches.size());
        for (const qsizetype i : matches)
            narrowed.push_back(hidden[static_cast<std::size_t>(i)]);
        if (m_side == SearchSide::Top) {
            // Recorded before the lines are set, so that the next changed signal recognizes them
            // as the search's result. Otherwise followList would overwrite the full hidden list
            // with the few matches.
            m_narrowedTop = narrowed;
            m_navigator.SetRecipientLines(std::move(narrowed));
        } else {
            m_narrowedBottom = narrowed;
            m_navigator.SetFinishedLines(std::move(narrowed));
        }
    }
    pause();
    m_navigator.ShowFormCount();
    const NavigatorFormOptions* options = NavigatorFormOptions::byKey(formKey);
    // Reached for several matches and for none, as no single return is chosen then. A single match
    // has returned above, which keeps its loaded screen from being emptied.
    if (entryScreen && options && options->listsClearScreen) {
        const PickFacts* facts = pickFacts(formKey);
        if (facts && facts->clearsRecipientOnly)
            entryScreen->RecipientClear();
        else
            entryScreen->FullClear();
    }
}

void NavigatorPicks::txtSearch_GotFocus()
{
    // Only an empty box gets the prompt; text the user has entered stays.
    if (m_searchText.isEmpty())
        m_searchText = SearchPrompt();
    m_navigator.NotifyChanged();
}

void NavigatorPicks::txtSearch_KeyPress(int keyAscii)
{
    // ASCII 8 is the backspace key. Other keys change nothing here, and neither does a backspace
    // during a running pick or search.
    if (keyAscii != 8 || m_running)
        return;
    // The flag is taken directly and not through runGuarded, so an Undelete offer is not withdrawn
    // and an exception goes on to the caller.
    RunScope running(m_running);
    m_navigator.cboSort_Click();
    pause();
    m_navigator.ShowFormCount();
    m_navigator.NotifyChanged();
}

void NavigatorPicks::txtSearch_KeyDown(int keyCode)
{
    // The pause comes first and for any key. m_running is read after it, so a pick still running
    // at that point keeps the refill out.
    pause();
    if (keyCode != 46 || m_running)
        return;
    RunScope running(m_running);
    refillRecipients();
    m_navigator.ShowFormCount();
    m_navigator.NotifyChanged();
}

// Refills the upper list only, where cboSort_Click serves both lists. If the listing reports
// failure the hidden copy is left alone; on success it is set at once, without waiting for the
// changed signal.
void NavigatorPicks::refillRecipients()
{
    // The whole list again, the search's narrowing gone, and the screen cleared.
    if (m_navigator.ListRecipientsAndClear())
        m_navigator.hiddenRecipients = m_navigator.RecipientLines();
}
