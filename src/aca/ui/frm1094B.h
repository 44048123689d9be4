#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "TransmittalScreen.h"

class QLabel;

// "Tax Form 1094-B": one filer's 1094-B transmittal beside the navigator. The filer's
// name, EIN, address and count come from the payer through the work row Temp1094B
// (Load1094B); the title is read from the stored [1094B] row; the contact name,
// telephone and title are saved straight into [1094B].
class frm1094B : public TransmittalScreen {
    Q_OBJECT
public:
    frm1094B(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);

    // --- the summary-form contract ---
    void FullClear() override { Clear1094B(); }
    void BindRecord() override { SetLineObj1094B(); }
    bool Update() override { return Update1094B(); }
    void SetSummaryName(const QString& payerEntry) override { SetName1094B(payerEntry); }
    std::optional<std::vector<ListLine>> FillSummaryList() override { return SearchEmployee1094B(); }
    void SetFilingMethod(const QString&) override {}

    void Form_Load() override;
    // The workspace's activation steps: a transmittal has no returns for the navigator's
    // New and Delete; leaving it for the navigator, its commands act for the 1094-B.
    void Form_Activate() override { disableNavigatorNewAndDelete(); }
    void Form_Deactivate() override { nameFormOnNavigator(); }
    void Clear1094B();
    // Keeps the payer's name, as the navigator's payer choice gives it.
    void SetName1094B(const QString& strNameIn) { m_payerName = strNameIn; }
    void SetLineObj1094B();
    std::optional<std::vector<ListLine>> SearchEmployee1094B();
    // The checks and the save; True once stored.
    bool Update1094B();
    QString payerName() const { return m_payerName; }

protected:
    bool transmittalShown() const override;

private:
    QString m_payerName;
};
