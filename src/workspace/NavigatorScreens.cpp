#include "NavigatorScreens.h"

#include "EntryScreenFactories.h"
#include "FormSweep.h"
#include "FormTypes.h"
#include "NavigatorGlobals.h"
#include "NavigatorLists.h"
#include "GuidanceWindows.h"
#include "PayerScreenGlobals.h"
#include "WorkspaceWindow.h"
#include "ShowOnceFlags.h"
#include "frmRollOverMsg.h"
#include "frmTutorial.h"
#include "frmDataList.h"
#include "mod1094.h"
#include "mod1096.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

namespace {

const QString kDataList = QStringLiteral("frmDataList");

// The form type whose entry screen has that window name ("frm1099MISC").
const FormType* typeOfScreen(const QString& screen)
{
    for (const FormType& type : FormTypes::all()) {
        if (type.EntryScreen == screen)
            return &type;
    }
    return nullptr;
}

} // namespace

NavigatorScreens::NavigatorScreens(DBObj& db, Prompter& prompter)
    : m_db(db)
    , m_prompter(prompter)
    , m_registry(EntryScreenServices{db, prompter, nullptr})
{
    m_registry.SetPlacer([this](QWidget& window) { placeInWorkspace(window); });
    RegisterEntryScreens(m_registry);
}

NavigatorScreens::~NavigatorScreens() = default;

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

QMdiArea* NavigatorScreens::workspace() const
{
    WorkspaceWindow* main = hostWindow();
    return main ? main->workspaceArea() : nullptr;
}

QMdiSubWindow* NavigatorScreens::subWindowOf(QWidget* window) const
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

void NavigatorScreens::placeInWorkspace(QWidget& window)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = workspace()) {
        QMdiSubWindow* subWindow = area->addSubWindow(&window);
        subWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
}

frmDataList* NavigatorScreens::loadDataList()
{
    if (m_dataList)
        return m_dataList;
    m_registry.SetMainWindow(mainWindow());
    auto* panel = new frmDataList(m_db, m_prompter, *this, this);
    m_dataList = panel;
    placeInWorkspace(*panel);
    if (QMdiSubWindow* subWindow = subWindowOf(panel))
        subWindow->move(0, 0);
    if (QMdiArea* area = workspace(); area && !m_activationHooked) {
        connect(area, &QMdiArea::subWindowActivated, this, &NavigatorScreens::workspaceActivated);
        m_activationHooked = true;
    }
    connect(&panel->navigator(), &Navigator::changed, this, &NavigatorScreens::rememberPayer);
    try {
        panel->Form_Load();
    } catch (const std::exception&) {
        // The payer list could not be read; the panel stays with an empty one.
    }
    return panel;
}

void NavigatorScreens::workspaceActivated(QMdiSubWindow* subWindow)
{
    QMdiSubWindow* panelWindow = m_dataList ? subWindowOf(m_dataList) : nullptr;
    QMdiSubWindow* previous = m_activeSubWindow;
    m_activeSubWindow = subWindow;
    if (!panelWindow || previous == subWindow)
        return;
    try {
        if (previous == panelWindow && subWindow)
            m_dataList->Form_Deactivate();
        if (subWindow == panelWindow)
            m_dataList->Form_Activate();
    } catch (const std::exception&) {
        // The payer list could not be read again; the panel keeps the one it has.
    }
}

void NavigatorScreens::rememberPayer()
{
    if (!m_dataList)
        return;
    const NavigatorState& state = m_dataList->navigator().State();
    if (state.payerKey)
        m_lastPayer = NavigatorPayer{state.payerText, *state.payerKey};
}

// ---- WorkspaceScreens: the navigator ----------------------------------------------------

QString NavigatorScreens::NavigatorFormKey() const
{
    return m_dataList ? m_dataList->navigator().State().formKey : QString();
}

void NavigatorScreens::SetNavigatorFormKey(const QString& formKey)
{
    Navigator& navigator = loadDataList()->navigator();
    navigator.MutableState().formKey = formKey;
    navigator.NotifyChanged();
}

void NavigatorScreens::ShowDataList()
{
    frmDataList* panel = loadDataList();
    if (QMdiSubWindow* subWindow = subWindowOf(panel)) {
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
        if (key ? entries[i].payerKey == *key : entries[i].text == text)
            index = static_cast<qsizetype>(i);
    }
    navigator.SetPayerComboIndex(index);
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
    const NavigatorState& state = navigator.State();
    if (auto lines = ListRecipients(m_db, state.formKey, state.payerKey, ListSortFromText(navigator.SortText())))
        navigator.SetRecipientLines(std::move(*lines));
    navigator.NotifyChanged();
}

void NavigatorScreens::ListNavigatorFinished(const QString& formKey)
{
    if (!m_dataList)
        return;
    Navigator& navigator = m_dataList->navigator();
    try {
        if (auto lines = ListFinished(m_db, formKey, navigator.State().payerKey,
                                      ListSortFromText(navigator.SortText())))
            navigator.SetFinishedLines(std::move(*lines));
    } catch (const std::exception&) {
        // The returns could not be read; the list keeps what it shows.
    }
    navigator.NotifyChanged();
}

void NavigatorScreens::SearchNavigator(const QString& tin)
{
    if (!m_dataList)
        return;
    m_dataList->navigator().MutableState().workingIndex = -1;
    NavigatorPicks& picks = m_dataList->picks();
    picks.SetSearchText(tin);
    picks.cmdSearch_Click();
}

// ---- WorkspaceScreens: the screens ------------------------------------------------------

void NavigatorScreens::ShowScreen(const QString& screen, bool navigatorHeight)
{
    if (screen == kDataList) {
        ShowDataList();
        return;
    }
    const FormType* type = typeOfScreen(screen);
    if (!type || !Screen(type->Key))
        return;   // a screen that is not built yet
    QWidget* window = m_registry.LoadedWindow(type->Key);
    if (!window)
        return;
    QWidget* shown = subWindowOf(window) ? subWindowOf(window) : window;
    if (m_dataList) {
        QWidget* panel = subWindowOf(m_dataList);
        if (!panel)
            panel = m_dataList.data();
        shown->move(panel->geometry().right() + 1, 0);
        if (navigatorHeight)
            shown->resize(shown->width(), panel->height());
    }
    shown->show();
    shown->raise();
}

void NavigatorScreens::RunScreenMember(const QString& screen, const QString& member)
{
    const FormType* type = typeOfScreen(screen);
    if (!type || member != type->ClearMember)
        return;
    EntryScreen* entryScreen = Screen(type->Key);
    if (!entryScreen)
        return;
    // The 1095 forms' clear member empties the holder or employee, the recipient clear.
    if (type->Key == QLatin1String("1095B") || type->Key == QLatin1String("1095C"))
        entryScreen->RecipientClear();
    else
        entryScreen->FullClear();
}

void NavigatorScreens::RunProcedure(const QString& procedure)
{
    if (!m_dataList)
        return;
    const NavigatorState& state = m_dataList->navigator().State();
    if (procedure == QLatin1String("BuildTemp1096"))
        BuildTemp1096(m_db, state.payerKey, state.summarisedFormKey);
    else if (procedure == QLatin1String("Build1094B"))
        Build1094B(m_db, state.payerKey);
    else if (procedure == QLatin1String("Build1094C"))
        Build1094C(m_db, state.payerKey);
    // The transmittal screens' own procedures come with those screens.
}

QString NavigatorScreens::ScreenBoxText(const QString& screen, const QString& box) const
{
    const FormType* type = typeOfScreen(screen);
    EntryScreen* entryScreen = type ? LoadedScreen(type->Key) : nullptr;
    return entryScreen ? entryScreen->BoxText(box) : QString();
}

void NavigatorScreens::HideScreen(const QString& screen)
{
    QWidget* window = nullptr;
    if (screen == kDataList)
        window = m_dataList;
    else if (const FormType* type = typeOfScreen(screen))
        window = m_registry.LoadedWindow(type->Key);
    if (window && window->isVisible())
        (subWindowOf(window) ? subWindowOf(window) : window)->hide();
}

void NavigatorScreens::UnloadScreen(const QString& screen)
{
    QWidget* window = nullptr;
    if (screen == kDataList)
        window = m_dataList;
    else if (const FormType* type = typeOfScreen(screen))
        window = m_registry.LoadedWindow(type->Key);
    if (!window)
        return;
    if (QMdiSubWindow* subWindow = subWindowOf(window))
        subWindow->close();
    else
        window->close();
}

// ---- EntryScreenSource --------------------------------------------------------------------

EntryScreen* NavigatorScreens::Screen(const QString& formKey)
{
    m_registry.SetMainWindow(mainWindow());
    EntryScreen* entryScreen = m_registry.Screen(formKey);
    if (entryScreen && m_dataList)
        entryScreen->AttachNavigator(&m_dataList->navigator());
    return entryScreen;
}

EntryScreen* NavigatorScreens::LoadedScreen(const QString& formKey) const
{
    return m_registry.LoadedScreen(formKey);
}

// ---- DataListHost ---------------------------------------------------------------------------

void NavigatorScreens::ShowTutorialOnLoad()
{
    WorkspaceWindow* main = hostWindow();
    if (!main)
        return;
    ShowTutorialIfFlagged(main->guidance());
    if (!gTutorialClosed)
        main->guidance().turnTutorialTo(3);
}

void NavigatorScreens::SetPayerPanel(const QString& text)
{
    if (WorkspaceWindow* main = hostWindow())
        main->setPayerPanel(text);
}

void NavigatorScreens::SetStatusPanel(const QString& text)
{
    if (WorkspaceWindow* main = hostWindow())
        main->setStatusPanel(text);
}

void NavigatorScreens::SetFormCaptions(const QString& formCaption, const QString& formLink)
{
    gFormCaption = formCaption;
    gFormLink = formLink;
}

void NavigatorScreens::UnloadOtherWindows()
{
    const QStringList keep = {QStringLiteral("frmMain"), QStringLiteral("frmBackground"),
                              QStringLiteral("frmTutorial"), QStringLiteral("frmQuickHelp"), kDataList};
    if (QMdiArea* area = workspace()) {
        const QList<QMdiSubWindow*> subWindows = area->subWindowList();
        for (QMdiSubWindow* subWindow : subWindows) {
            if (!subWindow->widget() || !keep.contains(subWindow->widget()->objectName()))
                subWindow->close();
        }
    }
    CloseOtherForms(keep);
}

void NavigatorScreens::RememberPayerIndex(qsizetype index)
{
    if (WorkspaceWindow* main = hostWindow())
        main->setCompanyIndex(QString::number(index));
}

void NavigatorScreens::SetPayerEditFlags(bool fromForm, bool fromMaster)
{
    gPayerEditFromForm = fromForm;
    gPayerEditFromMaster = fromMaster;
}
