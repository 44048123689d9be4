#pragma once

#include "BusyPointer.h"
#include "Navigator.h"
#include "NavigatorPicks.h"
#include "NavigatorView.h"
#include "ScreenActivation.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class DBObj;
class DataListHost;
class EntryScreenSource;
class Prompter;
class SummaryProcedures;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The return navigator "Payer and Recipient Selection": the side panel beside the entry
// screen of the current form type. It owns the Navigator (payer choice, sort, counters,
// New, Save, Delete) and the NavigatorPicks (recipient choice, finished-return loading,
// search), draws its controls from their state and forwards the user's actions to them.
// The transmittal procedures come from the SummaryProcedures it is given.
class frmDataList : public QWidget, public NavigatorView, public ScreenActivation {
    Q_OBJECT
public:
    frmDataList(DBObj& db, Prompter& prompter, EntryScreenSource& screens, SummaryProcedures& summaries,
                DataListHost* host = nullptr, QWidget* parent = nullptr);
    ~frmDataList() override;

    Navigator& navigator() { return *m_navigator; }
    NavigatorPicks& picks() { return *m_picks; }
    // lblFormLink: the form key handed to the print and 1096 screens.
    QString formLink() const { return m_navigator->State().formLink; }
    // sPrintPayee: the recipient TIN taken at the last deactivation or unload.
    QString printPayee() const { return m_printPayee; }

    // The window's life: created, made the active window, left for another window, unloaded.
    void Form_Load();
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload();

    // NavigatorView.
    void Yield() override;
    void WaitMs(int milliseconds) override;
    void ShowProgress(const QString& text) override;
    void RememberPayerIndex(qsizetype index) override;
    void FocusPayerCombo() override;
    void ShowPayerBox(bool visible) override;
    void ShowBusyPointer(bool shown) override;
    int TextWidth(const QString& text) const override;
    void SetListExtent(bool finishedList, int pixels) override;

    QLabel* lblCompany;
    QComboBox* cboCompany;
    QLineEdit* txtCompany;
    QLabel* Label2;
    QComboBox* cboSort;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QRadioButton* optTop;
    QRadioButton* optBottom;
    QLabel* lblEmployees;
    QListWidget* lstEmployee;
    QLabel* pnlCount1;
    QLabel* Label1;
    QListWidget* lstFinishedW2;
    QLabel* pnlCount2;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;

public Q_SLOTS:
    void cboCompany_Click(int index);
    void cboSort_Click(int index);
    void lstEmployee_Click();
    void lstFinishedW2_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdSearch_Click();
    void optTop_Click();
    void optBottom_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    // Draws every control from the navigator's and the picks' state.
    void refresh();
    // Draws them again once the event that chose a line of a list has ended.
    void redrawOnceTheChoiceIsOver();
    void drawList(QListWidget& list, const std::vector<ListLine>& lines, std::optional<qsizetype> selection,
                  QStringList& drawn);
    void SizeComboDropDown(QComboBox& combo);
    // A command may start: nothing else runs.
    bool idle() const;

    DBObj& m_db;
    EntryScreenSource& m_screens;
    SummaryProcedures& m_summaries;
    DataListHost* m_host;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<NavigatorPicks> m_picks;
    std::optional<BusyPointer> m_busyPointer;   // while a pick, a search or New loads
    QString m_printPayee;
    QStringList m_drawnPayers;
    QStringList m_drawnRecipients;
    QStringList m_drawnFinished;
    bool m_drawing = false;
    bool m_unloaded = false;
};
