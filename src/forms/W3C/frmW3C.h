#pragma once

#include <QString>

#include "CorrectedYearChoice.h"
#include "OwnReturnDelete.h"
#include "TransmittalScreen.h"

class QComboBox;

// "Tax Form W-3C": the W-3C transmittal beside the navigator, one row per payer and
// corrected year. The year list (cboYear) picks the row; the state list (cboState) shows
// the state part worked out from the W-2Cs (box d, boxes g and j, boxes 16 to 19). Save
// and delete are modW3C's.
class frmW3C : public TransmittalScreen, public OwnReturnDelete, public CorrectedYearChoice {
    Q_OBJECT
public:
    frmW3C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frmW3C() override;

    // --- the contract ---
    void FullClear() override { ClearW3C(); }
    void BindRecord() override { SetLineObjW3C(); }
    bool Update() override { return UpdateW3C(); }
    void SetSummaryName(const QString& payerEntry) override { SetNameW3C(payerEntry); }
    std::optional<std::vector<ListLine>> FillSummaryList() override { return std::nullopt; }
    void SetFilingMethod(const QString& method) override { (void)method; }
    bool DeleteReturn() override { return DeleteW3C(); }
    QString CorrectedYear() const override;
    void ClearYearChoice() override;

    // --- the screen's members ---
    void ClearW3C();
    void ListYearsW3C();
    void SetLineObjW3C();
    bool UpdateW3C();
    // False when the data file did not take the delete (told; the screen stays as it was).
    bool DeleteW3C();
    void StateListW3C();
    // The filing date of the chosen year's W-3C when it is a valid date, else nothing.
    void DisplayDate();
    // Keeps the payer's name the year choice reads.
    void SetNameW3C(const QString& strNameIn) { m_payerName = strNameIn; }
    // The state part of the state chosen (all states with the blank choice): boxes d, g
    // and j and the state and local amounts, from the payer's W-2Cs of the year.
    void DisplayStateIncomeW3C();
    // The question at Print and at the close box: True when the user stays to save.
    bool DataEdittedW3C();
    // Becoming the active window of the workspace (after the user worked in the
    // navigator, say): the status panel names the form and the year list is made afresh,
    // no year chosen.
    void Form_Activate() override;

    QComboBox* cboYear = nullptr;
    QComboBox* cboState = nullptr;

public Q_SLOTS:
    void cboYear_Click();
    void cboState_Click();

protected:
    bool transmittalShown() const override;
    void markChosen(QLineEdit* mark) override;
    bool leftBox(QLineEdit* box) override;
    // A W-3C box shows and stores a zero of its totals as "-0-".
    bool zeroMarkTaken() const override { return true; }
    // Each showing lists the payer's years afresh, none chosen.
    void showEvent(QShowEvent* event) override;

private:
    void buildBoxes();
    void showStatus();
    void ClearPayerKindW3C();
    void ClearEmployerKindW3C();
    void ClearYesNoW3C();
    QString m_payerName;
};
