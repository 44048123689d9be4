#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "TransmittalScreen.h"
#include "W3StateSummary.h"
#include "W3WithoutTotals.h"

class QComboBox;
class QLabel;

// The W-3 screen: the payer's W-3 for paper, e-file or all filings beside the
// navigator, its kind boxes, contact block, state choice and totals. Its rules live in
// the W-3 module (modW3, W3Record); the screen holds the boxes and thin members.
class frmW3 : public TransmittalScreen, public W3StateSummary, public W3WithoutTotals {
    Q_OBJECT
public:
    frmW3(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);

    // --- the summary-form contract ---
    void FullClear() override { ClearW3(); }
    void BindRecord() override { SetLineObjW3(); }
    bool Update() override { return UpdateW3(); }
    void SetSummaryName(const QString& payerEntry) override { SetNameW3(payerEntry); }
    std::optional<std::vector<ListLine>> FillSummaryList() override;
    void SetFilingMethod(const QString& method) override;
    // --- the state part ---
    void DisplayStateInfoAll() override;
    void FillStateList() override { StateListW3(); }
    void RemoveDuplicateStates() override { StateDupeRemove(); }
    // --- a payer without a finished W-2 ---
    void ShowWithoutTotals() override;

    // Form_Load: the method list for the navigator's payer, the state choice and the
    // payer's e-file W-3 rebuilt.
    void Form_Load() override;
    // Becoming the active window of the workspace: the status panel names the form.
    void Form_Activate() override;
    // Leaving it for the navigator: the navigator's commands act for the W-3.
    void Form_Deactivate() override { nameFormOnNavigator(); }
    void ClearW3();
    void SetLineObjW3();
    bool UpdateW3();
    void SetNameW3(const QString& strNameIn) { m_payerName = strNameIn; }
    QString payerName() const { return m_payerName; }
    void StateListW3();
    void StateDupeRemove();
    void DisplayStateInfoFiling();
    // Boxes c and 16 to 19 of the state chosen: under Paper or E-File its own W-2s of
    // that filing, otherwise (all states, or All) as DisplayStateInfoAll shows them.
    void DisplayStateIncome();
    void RebuildW3Efile();
    const QStringList& lstState() const { return m_lstState; }

    QComboBox* cboState = nullptr;

public Q_SLOTS:
    void cboMethod_Click();
    void cboState_Click();

protected:
    bool transmittalShown() const override;
    void markChosen(QLineEdit* mark) override;
    bool leftBox(QLineEdit* box) override;
    void enteredBox(QLineEdit* box) override;

private:
    void buildBoxes();
    void showStateBoxes(const QString& method);
    void formatAmounts();
    std::optional<qint64> payerKey() const;

    QString m_payerName;
    QStringList m_lstState;
};
