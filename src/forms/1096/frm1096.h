#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "TransmittalScreen.h"

class QLabel;

// The 1096 screen: one payer's 1096 of one form type beside the navigator, for paper,
// e-file or all filings, with its form-type boxes, payer block, contact data, totals and
// final-return mark. Its rules live in the 1096 module (mod1096, Record1096); the
// screen holds the boxes and thin members.
class frm1096 : public TransmittalScreen {
    Q_OBJECT
public:
    frm1096(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);

    // --- the summary-form contract ---
    void FullClear() override { Clear1096(); }
    void BindRecord() override;
    bool Update() override { return Update1096(); }
    void SetSummaryName(const QString& payerEntry) override { SetName1096(payerEntry); }
    std::optional<std::vector<ListLine>> FillSummaryList() override { return std::nullopt; }
    void SetFilingMethod(const QString& method) override;

    void Form_Load() override;
    // Leaving the screen for the navigator: the navigator hands the print screen the form
    // type of the marked form-type box (the last one in DeactivateOrder1096); with none
    // marked it keeps the key it holds.
    void Form_Deactivate() override;
    void SetLineObj1096();
    bool Update1096();
    void Clear1096();
    void ClearFormTypeBoxes();
    void SetName1096(const QString& name) { m_payerName = name; }
    QString payerName() const { return m_payerName; }
    void DisplayPayeeCount();
    void Select1096FormBox();
    // A click on (or a key typed into) a live form-type box.
    void SelectFormType(const QString& boxName);
    // The key of the last marked form-type box in the order the screen hands it to the
    // print screen; empty when none is marked.
    QString printFormKey() const;

    QLabel* lblWarning = nullptr;

public Q_SLOTS:
    void cboMethod_Click();

protected:
    bool transmittalShown() const override;
    // ConfirmUnsaved1096 asks only while a TIN is on the screen.
    bool editsAreShown() const override;
    void markChosen(QLineEdit* mark) override;
    bool leftBox(QLineEdit* box) override;
    // The 1096 totals take up to sixteen digits before the point.
    int amountDigits() const override { return 16; }
    Message amountRefusal() const override;
    void enteredBox(QLineEdit* box) override;
    bool keyTyped(QWidget* box, QChar typed) override;
    TypingStep typingStep(QLineEdit* box, const BoxTyping& at, QStringView character) const override;
    // A click into the final-return box marks it; a click never empties it.
    void boxClicked(QWidget* box) override;
    void beforePrint() override;

private:
    void buildBoxes();
    void showTotalsOrWarning(bool shown);
    void refreshLists();
    void formatAmounts();

    QString m_payerName;
};
