/*
 * Keeps the windows of the workspace: it loads, places, shows, hides and closes them, and carries
 * requests between them and the navigator panel. A request names a window such as "frm1099MISC";
 * typeOfScreen finds its form type, and the registry gives the screen or window for that type's
 * key, while the navigator panel and the print screen are held in guarded pointers of the class.
 * New windows pass through placeInWorkspace, which also connects the activation signal that drives
 * workspaceActivated. Methods that write navigator state end with NotifyChanged, and those that
 * must have the panel get it from loadDataList. Carried-over calls enter through RunProcedure,
 * which checks that the panel is loaded before a handler uses it.
 */
#include "NavigatorScreens.h"

#include "CoverageParts1095B.h"
#include "DBObj.h"
#include "EntryScreenFactories.h"
#include "EntryScreenHost.h"
#include "FormSweep.h"
#include "FormTypes.h"
#include "NavigatorGlobals.h"
#include "NavigatorData.h"
#include "NavigatorLists.h"
#include "GuidanceWindows.h"
#include "frmTaxPrint.h"
#include "PayerScreenGlobals.h"
#include "ReturnEntryScreen.h"
#include "WorkspaceWindow.h"
#include "ShowOnceFlags.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"
#include "frmDataList.h"
#include "SummaryEntryScreen.h"
#include "SummaryProcedures.h"
#include "ScreenActivation.h"
#include "WaitMs.h"
#include "W3StateSummary.h"
#include "W3WithoutTotals.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

namespace {

// These two windows do not come from the registry, so ShowScreen, HideScreen and UnloadScreen
// compare a name with them before looking among the form types.
const QString kDataList = QStringLiteral("frmDataList");
const QString kTaxPrint = QStringLiteral("frmTaxPrint");

// The form type whose entry screen has that window name ("frm1099MISC").
const FormType* typeOfScreen(const QString& screen)
{
    // The match is exact, capitals included, and the first form type with the name wins.
    for (const FormType& type : FormTypes::all()) {
        if (type.EntryScreen == screen)
            return &type;
    }
    // Callers take null as a name that belongs to no form type: RunScreenMember answers Refused,
    // ScreenBoxText an empty string, and ShowScreen does nothing.
    return nullptr;
}

} // namespace

// The registry starts without a main window (the nullptr among its services), because that window
// is looked for later: loadDataList and Screen hand it over before they go on.
NavigatorScreens::NavigatorScreens(DBObj& db, Prompter& prompter, SummaryProcedures& summaries)
    : m_db(db)
    , m_prompter(prompter)
    , m_summaries(summaries)
    , m_registry(EntryScreenServices{db, prompter, nullptr})
{
    // The placer captures this object, which is sound because the registry is a member and goes
    // when the object goes. It is set before the factories are registered, so a window built from
    // any of them finds it in place.
    m_registry.SetPlacer([this](QWidget& window) { placeInWorkspace(window); });
    RegisterEntryScreens(m_registry);
}

NavigatorScreens::~NavigatorScreens() = default;

// The search runs anew on each call and nothing is cached, so a main window created after this
// object is found, and a destroyed one is not returned. The first match wins.
QWidget* NavigatorScreens::mainWindow() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (dynamic_cast<WorkspaceWindow*>(window))
            return window;
    }
    return nullptr;
}

WorkspaceWindow* NavigatorScreens::hostWindow() const
{
    return dynamic_cast<WorkspaceWindow*>(mainWindow());
}

// Null stands for no main window; callers test for it and then work with plain top-level windows.
QMdiArea* NavigatorScreens::workspace() const
{
    WorkspaceWindow* main = hostWindow();
    return main ? main->workspaceArea() : nullptr;
}

// QMdiArea wraps a widget added to it in a QMdiSubWindow that becomes its parent, so the parent
// tells whether the window lies in the workspace. Null means that it stands on its own, and
// callers then move, show or close the window itself.
QMdiSubWindow* NavigatorScreens::subWindowOf(QWidget* window) const
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

void NavigatorScreens::placeInWorkspace(QWidget& window)
{
    // A placed window is deleted when it closes, with a frame or without one. That is why
    // m_dataList and m_taxPrint are QPointers: they turn null by themselves, and the next request
    // that needs the window builds a new one.
    window.setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = workspace()) {
        // Connected before the window is added, so that an activation caused by adding it is heard
        // as well.
        hookActivation(*area);
        QMdiSubWindow* subWindow = area->addSubWindow(&window);
        subWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
}

void NavigatorScreens::hookActivation(QMdiArea& area)
{
    // This runs for every window placed. Without the test a third window would leave three
    // connections, and one activation would run the steps three times.
    if (m_activationHooked == &area)
        return;
    // A different area takes the place of the old one. If the old area was destroyed, the pointer
    // is null and Qt has already dropped its connection.
    if (m_activationHooked)
        disconnect(m_activationHooked, &QMdiArea::subWindowActivated, this, &NavigatorScreens::workspaceActivated);
    connect(&area, &QMdiArea::subWindowActivated, this, &NavigatorScreens::workspaceActivated);
    m_activationHooked = &area;
}

frmDataList* NavigatorScreens::loadDataList()
{
    // One panel exists at a time; it is built again after a close has deleted it.
    if (m_dataList)
        return m_dataList;
    m_registry.SetMainWindow(mainWindow());
    auto* panel = new frmDataList(m_db, m_prompter, *this, m_summaries, this);
    // Stored before the panel is placed and loaded, so that a call coming back to loadDataList
    // meanwhile finds this panel and does not build a second one.
    m_dataList = panel;
    placeInWorkspace(*panel);
    if (QMdiSubWindow* subWindow = subWindowOf(panel)) {
        // A side panel of its own width is neither made small nor large: its title bar
        // keeps the room of those buttons for its title, which then shows whole.
        subWindow->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        subWindow->move(0, 0);
    }
    // Lets eventFilter see the panel's close event before the panel does.
    panel->installEventFilter(this);
    // Connected ahead of Form_Load, so that a change signalled during loading already reaches
    // rememberPayer.
    connect(&panel->navigator(), &Navigator::changed, this, &NavigatorScreens::rememberPayer);
    try {
        panel->Form_Load();
    } catch (const std::exception&) {
        // The payer list could not be read; the panel stays with an empty one.
    }
    return panel;
}

namespace {

// The activation steps of a workspace window's screen; null when it has none.
ScreenActivation* activationOf(QMdiSubWindow* subWindow)
{
    return subWindow ? dynamic_cast<ScreenActivation*>(subWindow->widget()) : nullptr;
}

// No event-loop pass while the steps run: the click that activated a window would
// otherwise have its button released before it was pressed, and be lost.
class NoEventPass {
public:
    // The destructor ends the block, so it is lifted on every way out of the scope, also when a
    // step throws.
    NoEventPass() { BeginNoEventProcessing(); }
    ~NoEventPass() { EndNoEventProcessing(); }
    NoEventPass(const NoEventPass&) = delete;
    NoEventPass& operator=(const NoEventPass&) = delete;
};

} // namespace

void NavigatorScreens::workspaceActivated(QMdiSubWindow* subWindow)
{
    // The main window letting go of its windows (for a message box or another program)
    // moves nothing between them, and neither does the same window again.
    if (!subWindow || subWindow == m_activeSubWindow)
        return;
    // Read before the member is overwritten on the next line; otherwise the window being left
    // would be lost and its deactivation steps could not run.
    const QPointer<QMdiSubWindow> previous = m_activeSubWindow;
    // Recorded even when the data file is closed and no steps follow, so that the next activation
    // still knows which window is being left.
    m_activeSubWindow = subWindow;
    // A guarded pointer, because the steps of the window left may close the window that is coming;
    // activationOf then gets null and its steps are skipped.
    const QPointer<QMdiSubWindow> coming = subWindow;
    // A command that closes the data file closes the screens first: the windows that
    // become active meanwhile, and any activation once the file is closed, run no steps.
    if (!m_db.IsReady())
        return;
    try {
        const NoEventPass steps;
        // The window left finishes before the activated one begins. Both calls share one try
        // block, so when Form_Deactivate throws, Form_Activate is not run.
        if (ScreenActivation* leaving = activationOf(previous))
            leaving->Form_Deactivate();
        if (ScreenActivation* activated = activationOf(coming))
            activated->Form_Activate();
    } catch (const std::exception&) {
        // A step could not read its data; the windows keep what they show.
    }
}

bool NavigatorScreens::eventFilter(QObject* watched, QEvent* event)
{
    // Events still come while the panel is destroyed, when it is a panel no longer: only
    // a close, which comes while it is whole, is matched against it.
    if (event->type() == QEvent::Close && watched == m_dataList.data() && !ClosedByProgram(m_dataList)
        && !ScreensMayClose()) {
        // Ignoring the event keeps the window open, and returning true keeps the event from the
        // panel itself; both are needed to refuse the close. ScreensMayClose stands last in the
        // condition because it can bring a screen to the front, which must not happen for other
        // events or for a close made by the program.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NavigatorScreens::rememberPayer()
{
    // With the panel gone the remembered payer stays as it was, so CurrentPayer can still answer
    // after the navigator is closed.
    if (!m_dataList)
        return;
    // The payer last chosen while the navigator holds one; none once it is back at
    // "Select Payer", so no later screen takes an older payer for the current one.
    const NavigatorState& state = m_dataList->navigator().State();
    // The key is dereferenced under payerShown, and text and key are stored as one value, so the
    // two cannot come from different payers.
    if (state.payerShown())
        m_lastPayer = NavigatorPayer{state.payerText, *state.payerKey};
    else
        m_lastPayer.reset();
}

// ---- WorkspaceScreens: the navigator ----------------------------------------------------

QString NavigatorScreens::NavigatorFormKey() const
{
    // Reading does not load the panel: without one the answer is an empty string, the same as for
    // a navigator with no form chosen.
    return m_dataList ? m_dataList->navigator().State().formKey : QString();
}

void NavigatorScreens::SetNavigatorFormKey(const QString& formKey)
{
    // Writing, unlike reading, loads the panel when it is missing, but does not show it. The state
    // is changed directly through MutableState, so NotifyChanged has to follow for the change to
    // be announced; the other setters keep the same order.
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().formKey = formKey;
    navigator.NotifyChanged();
}

void NavigatorScreens::ShowDataList()
{
    frmDataList* panel = loadDataList();
    if (QMdiSubWindow* subWindow = subWindowOf(panel)) {
        // Put back in the corner at every show, since ShowScreen places entry screens from the
        // panel's right edge.
        subWindow->move(0, 0);
        subWindow->show();
    } else {
        panel->show();
    }
}

QString NavigatorScreens::NavigatorPayerText() const
{
    return m_dataList ? m_dataList->navigator().State().payerText : QString();
}

void NavigatorScreens::SetNavigatorPayerText(const QString& text)
{
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().payerText = text;
    navigator.NotifyChanged();
}

void NavigatorScreens::SelectNavigatorPayer(const QString& text, std::optional<qint64> key)
{
    Navigator& navigator = loadDataList()->navigator();
    const std::vector<PayerComboEntry>& entries = navigator.PayerEntries();
    std::optional<qsizetype> index;
    for (std::size_t i = 0; i < entries.size() && !index; ++i) {
        // A key, when given, decides alone and the text is not tried as a second chance. With
        // entries keyed 3, 7 and 9, key 7 gives index 1 whatever the text says, and key 5 gives
        // none. Without a key the first entry with the same text is taken.
        if (key ? entries[i].payerKey == *key : entries[i].text == text)
            index = static_cast<qsizetype>(i);
    }
    navigator.SetPayerComboIndex(index);
    // A payer that is not in the list has no entry to choose, so its text is put in the box as it
    // was given.
    if (!index)
        navigator.SetPayerComboText(text);
    navigator.NotifyChanged();
}

void NavigatorScreens::SetNavigatorPayerKey(qint64 key)
{
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().payerKey = key;
    navigator.NotifyChanged();
}

void NavigatorScreens::SetTransmitterPayerCaption(const QString& caption)
{
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().transmitterPayer = caption;
    navigator.NotifyChanged();
}

void NavigatorScreens::SetSummarisedFormKey(const QString& formKey)
{
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().summarisedFormKey = formKey;
    navigator.NotifyChanged();
}

void NavigatorScreens::ClearNavigatorLists()
{
    // Lists of a panel that is not loaded need no clearing, so the panel is not built for it.
    if (!m_dataList)
        return;
    Navigator& navigator = m_dataList->navigator();
    navigator.SetRecipientLines({});
    navigator.SetFinishedLines({});
    navigator.NotifyChanged();
}

void NavigatorScreens::EnableNavigatorSave()
{
    if (!m_dataList)
        return;
    Navigator& navigator = m_dataList->navigator();
    navigator.MutableState().saveEnabled = true;
    navigator.NotifyChanged();
}

std::optional<NavigatorPayer> NavigatorScreens::CurrentPayer() const
{
    return m_lastPayer;
}

// ---- WorkspaceScreens: the navigator for the recipient screen ---------------------------

QString NavigatorScreens::NavigatorRecipientTin() const
{
    return m_dataList ? m_dataList->navigator().State().recipientTin : QString();
}

QString NavigatorScreens::NavigatorDeleteCaption() const
{
    return m_dataList ? m_dataList->navigator().DeleteCaption() : QString();
}

void NavigatorScreens::SelectNavigatorTopList()
{
    if (m_dataList)
        m_dataList->picks().optTop_Click();
}

void NavigatorScreens::ListNavigatorRecipients()
{
    if (!m_dataList)
        return;
    Navigator& navigator = m_dataList->navigator();
    navigator.ListRecipientLines();
    navigator.NotifyChanged();
}

void NavigatorScreens::ListNavigatorFinished(const QString& formKey)
{
    if (!m_dataList)
        return;
    Navigator& navigator = m_dataList->navigator();
    // The finished list belongs to the form the navigator is on. A request for "W2" while it is on
    // "1096" is dropped, or returns of one form would be listed under another.
    if (formKey != navigator.State().formKey)
        return;
    try {
        navigator.ListFinishedReturns();
    } catch (const std::exception&) {
        // The returns could not be read; the list keeps what it shows.
    }
    navigator.NotifyChanged();
}

void NavigatorScreens::SearchNavigator(const QString& tin)
{
    if (!m_dataList)
        return;
    // Set before the click handler is run, so that the search starts from this index and not from
    // the line worked on last.
    m_dataList->navigator().MutableState().workingIndex = -1;
    NavigatorPicks& picks = m_dataList->picks();
    picks.SetSearchText(tin);
    picks.cmdSearch_Click();
}

void NavigatorScreens::RefreshEntryScreenPayer(const QString& formKey, bool issuerPart)
{
    if (!m_dataList)
        return;
    // With both list flags set the top list wins, and with neither the source is None. The
    // information is collected before the screen is touched, so the screen refills its payer
    // afterwards.
    const NavigatorState& state = m_dataList->navigator().State();
    const CollectSource source = state.topList      ? CollectSource::RecipientList
                                 : state.bottomList ? CollectSource::FinishedList
                                                    : CollectSource::None;
    CollectInfo(m_db, state.payerKey, state.recipientTin, source);
    // LoadedScreen and not Screen: a refresh must not build a screen that nobody has opened.
    EntryScreen* screen = LoadedScreen(formKey);
    if (issuerPart) {
        if (auto* coverage = Offered<CoverageParts1095B>(screen))
            coverage->PopulatePayerInPartIII();
    } else if (auto* entry = Offered<ReturnEntryScreen>(screen)) {
        entry->LoadPayer();
    }
}

// ---- WorkspaceScreens: the screens ------------------------------------------------------

void NavigatorScreens::ShowScreen(const QString& screen, bool navigatorHeight)
{
    if (screen == kDataList) {
        ShowDataList();
        return;
    }
    if (screen == kTaxPrint) {
        showTaxPrint();
        return;
    }
    const FormType* type = typeOfScreen(screen);
    // Screen is called here for its effect too: it loads the screen, so that LoadedWindow below
    // has a window to return.
    if (!type || !Screen(type->Key))
        return;   // a screen that is not built yet
    QWidget* window = m_registry.LoadedWindow(type->Key);
    if (!window)
        return;
    // Inside the workspace the frame is what must be moved, sized and raised; moving the inner
    // window would shift it within its own frame.
    QWidget* shown = subWindowOf(window) ? subWindowOf(window) : window;
    if (m_dataList) {
        QWidget* panel = subWindowOf(m_dataList);
        if (!panel)
            panel = m_dataList.data();
        // The right edge of a QRect is its last column, hence the added 1: a panel at x 0 and 300
        // wide has right edge 299, and the screen starts at 300. With no panel loaded the screen
        // keeps its position.
        shown->move(panel->geometry().right() + 1, 0);
        if (navigatorHeight)
            shown->resize(shown->width(), panel->height());
    }
    // As it is shown, its frame takes the height its form needs within the workspace.
    shown->show();
    shown->raise();
}

void NavigatorScreens::showTaxPrint()
{
    // An open print screen is used again with what it holds. The pointer is null on first use and
    // after a close, and the screen is then built, for which the main window must exist because it
    // supplies the print host.
    if (!m_taxPrint) {
        WorkspaceWindow* main = hostWindow();
        if (!main)
            return;
        m_taxPrint = new frmTaxPrint(m_db, m_prompter, main->printScreenHost());
        placeInWorkspace(*m_taxPrint);
    }
    QWidget* shown = m_taxPrint;
    if (QMdiSubWindow* subWindow = subWindowOf(m_taxPrint))
        shown = subWindow;
    shown->show();
    shown->raise();
}

ScreenCallResult NavigatorScreens::RunScreenMember(const QString& screen, const ScreenMember& member)
{
    const FormType* type = typeOfScreen(screen);
    // Refused means that the request names nothing known here, while NoScreen below means a known
    // form type whose screen could not be had.
    if (!type)
        return ScreenCallResult::Refused;
    EntryScreen* entryScreen = Screen(type->Key);
    if (!entryScreen)
        return ScreenCallResult::NoScreen;
    switch (member.role) {
    case ScreenMemberRole::FullClear:
        entryScreen->FullClear();
        return ScreenCallResult::Done;
    }
    return ScreenCallResult::Refused;
}

ScreenCallResult NavigatorScreens::RunProcedure(CarryOverCall call)
{
    // The handler is looked up before the panel is tested, so an unknown call is Refused even when
    // no panel is loaded.
    const CallHandler handler = handlerOf(call);
    if (!handler)
        return ScreenCallResult::Refused;
    // The handlers use m_dataList without a test of their own and rely on this one, so a new
    // caller of a handler has to make the same check.
    if (!m_dataList)
        return ScreenCallResult::NoScreen;
    return (this->*handler)();
}

NavigatorScreens::CallHandler NavigatorScreens::handlerOf(CarryOverCall call)
{
    switch (call) {
    case CarryOverCall::BuildTemp1096: return &NavigatorScreens::buildTemp1096;
    case CarryOverCall::Create1096Totals: return &NavigatorScreens::create1096Totals;
    case CarryOverCall::List1096Payees: return &NavigatorScreens::list1096Payees;
    case CarryOverCall::Load1094B: return &NavigatorScreens::load1094B;
    case CarryOverCall::SearchEmployee1094B: return &NavigatorScreens::searchEmployee1094B;
    case CarryOverCall::Load1094C: return &NavigatorScreens::load1094C;
    case CarryOverCall::SearchEmployee1094C: return &NavigatorScreens::searchEmployee1094C;
    case CarryOverCall::CreateW3All: return &NavigatorScreens::createW3All;
    case CarryOverCall::SearchEmployeeW3: return &NavigatorScreens::searchEmployeeW3;
    case CarryOverCall::StateListW3: return &NavigatorScreens::stateListW3;
    case CarryOverCall::StateDupeRemove: return &NavigatorScreens::stateDupeRemove;
    case CarryOverCall::DisplayStateInfoAll: return &NavigatorScreens::displayStateInfoAll;
    }
    return nullptr;
}

// ---- the carried-over calls: the navigator is loaded ------------------------------------

ScreenCallResult NavigatorScreens::buildTemp1096()
{
    const NavigatorState& state = m_dataList->navigator().State();
    // The progress callback holds a guarded pointer and not this object's member: if the panel is
    // closed while the build runs, further messages are dropped.
    const QPointer<frmDataList> panel = m_dataList;
    m_summaries.BuildTemp1096(m_db, state.payerKey, state.summarisedFormKey, [panel](const QString& text) {
        if (panel)
            panel->ShowProgress(text);
    });
    return ScreenCallResult::Done;
}

ScreenCallResult NavigatorScreens::create1096Totals()
{
    const NavigatorState& state = m_dataList->navigator().State();
    // The totals are built first, as an argument of the call, so the work row exists by the time
    // loadSummaryRow binds the screen to it.
    const ScreenCallResult result = loadSummaryRow(
        QStringLiteral("1096"), m_summaries.Create1096Totals(m_db, m_prompter, state.payerKey, state.summarisedFormKey));
    // The totals are those of every filing: the filing-method list says "All" and lets
    // the user choose another, as it does once a payer is chosen beside the 1096.
    if (auto* summary = Offered<SummaryEntryScreen>(Screen(QStringLiteral("1096"))))
        summary->SetFilingMethod(QStringLiteral("All"));
    return result;
}

ScreenCallResult NavigatorScreens::list1096Payees()
{
    Navigator& navigator = m_dataList->navigator();
    // The lists follow the payer the 1096 screen shows: beside an empty 1096 they are
    // empty too, whatever payer the navigator holds.
    EntryScreen* form1096 = Screen(QStringLiteral("1096"));
    if (!form1096 || form1096->BoxText(QStringLiteral("txtCompFedID")).isEmpty()) {
        navigator.SetRecipientLines({});
        navigator.SetFinishedLines({});
    } else {
        navigator.ShowPayees1096();
    }
    navigator.NotifyChanged();
    return ScreenCallResult::Done;
}

ScreenCallResult NavigatorScreens::load1094B()
{
    Navigator& navigator = m_dataList->navigator();
    // The payer key is read here, so DropPayer has to wait until the load is done. The payer is
    // let go on a failed load even when the screen itself is not available.
    const bool loaded = m_summaries.Load1094B(m_db, m_prompter, navigator.State().payerKey);
    const ScreenCallResult result = loadSummaryRow(QStringLiteral("1094B"), loaded);
    // A filer without a 1094-B is let go, as the navigator's own payer choice does.
    if (!loaded)
        navigator.DropPayer();
    return result;
}

ScreenCallResult NavigatorScreens::searchEmployee1094B()
{
    return summaryList(QStringLiteral("1094B"));
}

ScreenCallResult NavigatorScreens::load1094C()
{
    return loadSummaryRow(QStringLiteral("1094C"),
                          m_summaries.Load1094C(m_db, m_prompter, m_dataList->navigator().State().payerKey));
}

ScreenCallResult NavigatorScreens::loadSummaryRow(const QString& formKey, bool loaded)
{
    // The screen is asked for after the row was built; when there is none, the built row stays
    // unshown and the caller learns it from NoScreen.
    EntryScreen* entryScreen = Screen(formKey);
    if (!entryScreen)
        return ScreenCallResult::NoScreen;
    // The screen shows the work row just built, or nothing when the payer has none.
    if (loaded)
        entryScreen->BindRecord();
    else
        entryScreen->FullClear();
    return ScreenCallResult::Done;
}

ScreenCallResult NavigatorScreens::searchEmployee1094C()
{
    return summaryList(QStringLiteral("1094C"));
}

ScreenCallResult NavigatorScreens::createW3All()
{
    Navigator& navigator = m_dataList->navigator();
    const bool shown = m_summaries.CreateW3All(m_db, m_prompter, navigator.State().payerKey);
    EntryScreen* entryScreen = Screen(QStringLiteral("W3"));
    // Leaves before DropPayer, so without a W-3 screen the navigator keeps its payer, unlike in
    // load1094B.
    if (!entryScreen)
        return ScreenCallResult::NoScreen;
    auto* summary = Offered<SummaryEntryScreen>(entryScreen);
    if (shown) {
        entryScreen->BindRecord();
        if (summary)
            summary->SetFilingMethod(QStringLiteral("All"));
    } else {
        // No finished W-2: the screen is emptied and the navigator lets the payer go.
        if (W3WithoutTotals* none = Offered<W3WithoutTotals>(entryScreen))
            none->ShowWithoutTotals();
        else
            entryScreen->FullClear();
        navigator.DropPayer();
    }
    return ScreenCallResult::Done;
}

ScreenCallResult NavigatorScreens::searchEmployeeW3()
{
    return summaryList(QStringLiteral("W3"));
}

ScreenCallResult NavigatorScreens::stateListW3()
{
    return w3States(&W3StateSummary::FillStateList);
}

ScreenCallResult NavigatorScreens::stateDupeRemove()
{
    return w3States(&W3StateSummary::RemoveDuplicateStates);
}

ScreenCallResult NavigatorScreens::displayStateInfoAll()
{
    return w3States(&W3StateSummary::DisplayStateInfoAll);
}

ScreenCallResult NavigatorScreens::summaryList(const QString& formKey)
{
    // Screen also ties the screen to the navigator before its list is asked for. A screen that
    // exists but offers no summary part is Refused, not NoScreen.
    EntryScreen* entryScreen = Screen(formKey);
    if (!entryScreen)
        return ScreenCallResult::NoScreen;
    auto* summary = Offered<SummaryEntryScreen>(entryScreen);
    if (!summary)
        return ScreenCallResult::Refused;
    Navigator& navigator = m_dataList->navigator();
    navigator.ShowSummaryList(*summary);
    navigator.NotifyChanged();
    return ScreenCallResult::Done;
}

ScreenCallResult NavigatorScreens::w3States(void (W3StateSummary::*member)())
{
    // The three state calls differ in the member they run, so it is passed as a pointer and the
    // checks are written once: stateDupeRemove, for one, passes RemoveDuplicateStates.
    EntryScreen* entryScreen = Screen(QStringLiteral("W3"));
    if (!entryScreen)
        return ScreenCallResult::NoScreen;
    auto* states = Offered<W3StateSummary>(entryScreen);
    if (!states)
        return ScreenCallResult::Refused;
    (states->*member)();
    return ScreenCallResult::Done;
}

QString NavigatorScreens::ScreenBoxText(const QString& screen, const QString& box) const
{
    const FormType* type = typeOfScreen(screen);
    // Reading a box does not load a screen. An empty string can therefore mean an unknown name, a
    // screen not loaded or a box with nothing in it, and callers cannot tell these apart.
    EntryScreen* entryScreen = type ? LoadedScreen(type->Key) : nullptr;
    return entryScreen ? entryScreen->BoxText(box) : QString();
}

void NavigatorScreens::ActivateScreen(const QString& screen)
{
    const FormType* type = typeOfScreen(screen);
    QWidget* window = type ? m_registry.LoadedWindow(type->Key) : nullptr;
    auto* activation = dynamic_cast<ScreenActivation*>(window);
    // Runs the steps without moving the activation: m_activeSubWindow stays as it is and no other
    // window gets its deactivation steps. As in workspaceActivated, nothing runs while the data
    // file is closed.
    if (!activation || !m_db.IsReady())
        return;
    try {
        const NoEventPass steps;
        activation->Form_Activate();
    } catch (const std::exception&) {
        // A step could not read its data; the screen keeps what it shows.
    }
}

void NavigatorScreens::HideScreen(const QString& screen)
{
    QWidget* window = nullptr;
    if (screen == kDataList)
        window = m_dataList;
    else if (screen == kTaxPrint)
        window = m_taxPrint;
    else if (const FormType* type = typeOfScreen(screen))
        window = m_registry.LoadedWindow(type->Key);
    // The frame is hidden with its contents, since hiding the inner window would leave an empty
    // frame. The window stays loaded and keeps its data, unlike after UnloadScreen.
    if (window && window->isVisible())
        (subWindowOf(window) ? subWindowOf(window) : window)->hide();
}

void NavigatorScreens::UnloadScreen(const QString& screen)
{
    QWidget* window = nullptr;
    if (screen == kDataList)
        window = m_dataList;
    else if (screen == kTaxPrint)
        window = m_taxPrint;
    else if (const FormType* type = typeOfScreen(screen))
        window = m_registry.LoadedWindow(type->Key);
    if (!window)
        return;
    // The frame, when there is one, is closed through CloseByProgram, so the window goes together
    // with its frame.
    if (QMdiSubWindow* subWindow = subWindowOf(window))
        CloseByProgram(subWindow);
    else
        CloseByProgram(window);
}

bool NavigatorScreens::ScreensMayClose()
{
    for (const FormType& type : FormTypes::all()) {
        EntryScreen* entryScreen = LoadedScreen(type.Key);
        if (!entryScreen)
            continue;
        QWidget* window = m_registry.LoadedWindow(type.Key);
        QMdiSubWindow* subWindow = subWindowOf(window);
        // A screen stands in the way when it has edited data and neither its window nor its frame
        // has had its close accepted. With three screens loaded and the second edited, the second
        // comes to the front, the answer is false and the third is not looked at.
        if (CloseAccepted(window) || CloseAccepted(subWindow) || !entryScreen->DataEdited())
            continue;
        // The user stays to save: the screen comes to the front.
        if (QMdiArea* area = workspace(); area && subWindow)
            area->setActiveSubWindow(subWindow);
        else if (window)
            window->raise();
        return false;
    }
    return true;
}

// ---- EntryScreenSource --------------------------------------------------------------------

EntryScreen* NavigatorScreens::Screen(const QString& formKey)
{
    // Given at every request, because the main window may not have existed at the one before.
    m_registry.SetMainWindow(mainWindow());
    EntryScreen* entryScreen = m_registry.Screen(formKey);
    // Attached at every request and not once: a screen may have been loaded before the panel, or
    // the panel may have been closed and built again with a new navigator.
    if (entryScreen && m_dataList)
        entryScreen->AttachNavigator(&m_dataList->navigator());
    return entryScreen;
}

EntryScreen* NavigatorScreens::LoadedScreen(const QString& formKey) const
{
    // A plain lookup: it neither loads the screen nor attaches the navigator, which lets const
    // methods use it.
    return m_registry.LoadedScreen(formKey);
}

// ---- DataListHost ---------------------------------------------------------------------------

void NavigatorScreens::ShowTutorialOnLoad()
{
    WorkspaceWindow* main = hostWindow();
    if (!main)
        return;
    ShowTutorialIfFlagged(main->guidance());
    // Tested after the call above, so a change of the flag made there already counts.
    if (!gTutorialClosed)
        main->guidance().turnTutorialTo(3);
}

void NavigatorScreens::SetPayerPanel(const QString& text)
{
    // Without a main window the text is dropped and not kept for later; the other panel setters
    // and RememberPayerIndex do the same.
    if (WorkspaceWindow* main = hostWindow())
        main->setPayerPanel(text);
}

void NavigatorScreens::SetStatusPanel(const QString& text)
{
    if (WorkspaceWindow* main = hostWindow())
        main->setStatusPanel(text);
}

void NavigatorScreens::SetUpdatePanel(const QString& text)
{
    if (WorkspaceWindow* main = hostWindow())
        main->entryScreenHost().setUpdateStatus(text);
}

void NavigatorScreens::SetFormCaptions(const QString& formCaption, const QString& formLink)
{
    gFormCaption = formCaption;
    gFormLink = formLink;
}

void NavigatorScreens::UnloadOtherWindows()
{
    // Compared with the object name of the window inside a frame, so a window has to carry its
    // name as object name to be kept. The navigator panel is among them.
    const QStringList keep = {QStringLiteral("frmMain"), QStringLiteral("frmBackground"),
                              QStringLiteral("frmTutorial"), QStringLiteral("frmQuickHelp"), kDataList};
    if (QMdiArea* area = workspace()) {
        // A window's close may let events run, which delete the windows closed before it.
        QList<QPointer<QMdiSubWindow>> subWindows;
        for (QMdiSubWindow* subWindow : area->subWindowList())
            subWindows.append(subWindow);
        for (const QPointer<QMdiSubWindow>& subWindow : subWindows) {
            // The pointer is tested again at its turn, because an earlier close may have deleted
            // this window. A frame with nothing inside it has no name to keep it and is closed as
            // well.
            if (subWindow && (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName())))
                CloseByProgram(subWindow);
        }
    }
    // Runs with the same names to keep, also when there is no workspace area and the loop above
    // was skipped.
    CloseOtherForms(keep);
}

void NavigatorScreens::RememberPayerIndex(qsizetype index)
{
    if (WorkspaceWindow* main = hostWindow())
        main->setCompanyIndex(QString::number(index));
}

void NavigatorScreens::SetPayerEditFlags(bool fromForm, bool fromMaster)
{
    // Both flags are written on every call, so a true left from an earlier payer edit does not
    // linger beside the new value.
    gPayerEditFromForm = fromForm;
    gPayerEditFromMaster = fromMaster;
}
