#pragma once

#include "DataListHost.h"
#include "EntryScreen.h"
#include "EntryScreenRegistry.h"
#include "WorkspaceScreens.h"
#include "frmDataList.h"

#include <QObject>
#include <QPointer>

class DBObj;
class Prompter;
class SummaryProcedures;
class W3StateSummary;
class QMdiArea;
class QMdiSubWindow;
class WorkspaceWindow;
class frmTaxPrint;

// The screens of the main window's workspace: the navigator panel (frmDataList) and the
// entry screens, which the panel reaches through the entry-screen registry. A form type
// whose screen is not registered has none: showing it does nothing. The main window is
// found among the program's windows when first needed. The transmittal procedures come
// from the SummaryProcedures it is given; the Tax Forms items' members and carried-over
// calls each have one handler here.
class NavigatorScreens : public QObject,
                         public WorkspaceScreens,
                         public EntryScreenSource,
                         public DataListHost {
    Q_OBJECT
public:
    NavigatorScreens(DBObj& db, Prompter& prompter, SummaryProcedures& summaries);
    ~NavigatorScreens() override;

    EntryScreenRegistry& Registry() { return m_registry; }
    // The navigator panel when it is loaded.
    frmDataList* DataList() const { return m_dataList.data(); }

    // WorkspaceScreens.
    QString NavigatorFormKey() const override;
    void SetNavigatorFormKey(const QString& formKey) override;
    void ShowDataList() override;
    QString NavigatorPayerText() const override;
    void SetNavigatorPayerText(const QString& text) override;
    void SelectNavigatorPayer(const QString& text, std::optional<qint64> key) override;
    void SetNavigatorPayerKey(qint64 key) override;
    void SetTransmitterPayerCaption(const QString& caption) override;
    void SetSummarisedFormKey(const QString& formKey) override;
    void ClearNavigatorLists() override;
    void EnableNavigatorSave() override;
    std::optional<NavigatorPayer> CurrentPayer() const override;
    QString NavigatorRecipientTin() const override;
    QString NavigatorDeleteCaption() const override;
    void SelectNavigatorTopList() override;
    void ListNavigatorRecipients() override;
    void ListNavigatorFinished(const QString& formKey) override;
    void SearchNavigator(const QString& tin) override;
    void RefreshEntryScreenPayer(const QString& formKey, bool issuerPart) override;
    void ShowScreen(const QString& screen, bool navigatorHeight) override;
    ScreenCallResult RunScreenMember(const QString& screen, const ScreenMember& member) override;
    ScreenCallResult RunProcedure(CarryOverCall call) override;
    QString ScreenBoxText(const QString& screen, const QString& box) const override;
    void ActivateScreen(const QString& screen) override;
    void HideScreen(const QString& screen) override;
    void UnloadScreen(const QString& screen) override;
    bool ScreensMayClose() override;

    // EntryScreenSource: the registry's screens, tied to the navigator panel.
    EntryScreen* Screen(const QString& formKey) override;
    EntryScreen* LoadedScreen(const QString& formKey) const override;

    // DataListHost.
    void ShowTutorialOnLoad() override;
    void SetPayerPanel(const QString& text) override;
    void SetStatusPanel(const QString& text) override;
    void SetUpdatePanel(const QString& text) override;
    void SetFormCaptions(const QString& formCaption, const QString& formLink) override;
    void UnloadOtherWindows() override;
    void SetPayerEditFlags(bool fromForm, bool fromMaster) override;
    void RememberPayerIndex(qsizetype index) override;

protected:
    // The navigator closed by the user (its close box, Ctrl+F4) closes the entry screens
    // with it: they ask their unsaved-data questions first, and an answer that keeps a
    // screen keeps the navigator too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main window among the program's windows (null when there is none), and what
    // the workspace asks of it.
    QWidget* mainWindow() const;
    WorkspaceWindow* hostWindow() const;
    QMdiArea* workspace() const;
    // The panel, loaded (not shown) when it is not.
    frmDataList* loadDataList();
    QMdiSubWindow* subWindowOf(QWidget* window) const;
    void placeInWorkspace(QWidget& window);
    // Every move from one window of the workspace to another runs the activation steps
    // of the window left and of the window activated.
    void hookActivation(QMdiArea& area);
    void workspaceActivated(QMdiSubWindow* subWindow);
    void rememberPayer();

    // The dispatch table of the carried-over calls: one handler per call. A call left
    // out is a compiler warning here and Refused when run.
    using CallHandler = ScreenCallResult (NavigatorScreens::*)();
    static CallHandler handlerOf(CarryOverCall call);
    ScreenCallResult buildTemp1096();
    ScreenCallResult create1096Totals();
    ScreenCallResult list1096Payees();
    ScreenCallResult load1094B();
    ScreenCallResult searchEmployee1094B();
    ScreenCallResult load1094C();
    ScreenCallResult searchEmployee1094C();
    ScreenCallResult createW3All();
    ScreenCallResult searchEmployeeW3();
    ScreenCallResult stateListW3();
    ScreenCallResult stateDupeRemove();
    ScreenCallResult displayStateInfoAll();
    // A transmittal screen shows the work row its load built (`loaded`), or is emptied.
    ScreenCallResult loadSummaryRow(const QString& formKey, bool loaded);
    // A transmittal screen's list filler into the navigator's lists.
    ScreenCallResult summaryList(const QString& formKey);
    // A member of the W-3 screen's state part.
    ScreenCallResult w3States(void (W3StateSummary::*member)());

    DBObj& m_db;
    Prompter& m_prompter;
    SummaryProcedures& m_summaries;
    EntryScreenRegistry m_registry;
    QPointer<frmDataList> m_dataList;
    // The print screen while it is loaded.
    QPointer<frmTaxPrint> m_taxPrint;
    void showTaxPrint();
    QPointer<QMdiSubWindow> m_activeSubWindow;
    std::optional<NavigatorPayer> m_lastPayer;
    QPointer<QMdiArea> m_activationHooked;
};
