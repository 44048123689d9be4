#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "Rules1094C.h"
#include "TransmittalScreen.h"

class QTabWidget;
class QPushButton;

// "Tax Form 1094-C": one filer's 1094-C transmittal beside the navigator, the
// uncorrected or the corrected one, on four tabs: Part I (the filer and the designated
// government entity, lines 17 to 19), Part II (lines 20 to 22 and the title), Part III
// (the monthly table, lines 23 to 35 by columns (a) to (e)) and Part IV (the other
// members of the aggregated group, lines 36 to 65). Every box is named after its line
// ("txt23Yes", "txt35E", "txt36EIN"); the rules live in Rules1094C, the rebuilds and
// loads in mod1094 and the save in Save1094; the screen applies what they answer.
class frm1094C : public TransmittalScreen {
    Q_OBJECT
public:
    frm1094C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);

    // --- the summary-form contract ---
    void FullClear() override { Clear1094C(); }
    void BindRecord() override { SetLineObj1094C(); }
    bool Update() override { return Update1094C(); }
    bool Verify() override { return Verify1094C(); }
    void SetSummaryName(const QString& payerEntry) override { SetName1094C(payerEntry); }
    // Keeps the payer name the navigator's payer choice hands over.
    void SetName1094C(const QString& strNameIn) { m_payerName = strNameIn; }
    // The unsaved-edits question of a close by the user and of Print: True when the user
    // answered Yes (stay on the screen). Without a filer shown nothing is asked.
    bool DataEdited() override { return DataEditted1094C(); }
    bool DataEditted1094C() { return confirmUnsaved(editsAreShown()); }
    std::optional<std::vector<ListLine>> FillSummaryList() override { return SearchEmployee1094C(); }
    void SetFilingMethod(const QString&) override {}

    void Form_Load() override;
    // The workspace's activation steps: a transmittal has no returns for the navigator's
    // New and Delete; leaving it for the navigator, its commands act for the 1094-C.
    void Form_Activate() override { disableNavigatorNewAndDelete(); }
    void Form_Deactivate() override { nameFormOnNavigator(); }
    void Clear1094C();
    void Clear1094C_Line22();
    void Clear1094C_Part3();
    void Clear1094C_Part4();
    // Binds the boxes to the payer's Temp1094C row and loads it, then the display step.
    void SetLineObj1094C();
    // The payer's finished 1095-C returns of the shown kind (uncorrected or corrected).
    std::optional<std::vector<ListLine>> SearchEmployee1094C();
    // The checks before a save; False after the first failure's message.
    bool Verify1094C();
    // Writes the shown row; True once stored.
    bool Update1094C();
    QString payerName() const { return m_payerName; }

    // The verdicts of the last checks, and the enabled state of Parts III and IV.
    Part3Verdicts part3Verdicts() const { return m_part3; }
    const std::array<bool, kMemberLines>& part4Verdicts() const { return m_part4; }
    bool bPart3() const { return m_bPart3; }
    bool bPart4() const { return m_bPart4; }
    bool bInvalidEIN() const { return m_invalidEin; }

    QTabWidget* tab1094C = nullptr;
    QWidget* Picture1 = nullptr;   // Part I
    QWidget* Picture3 = nullptr;   // Part II
    QWidget* Picture2 = nullptr;   // Part III
    QWidget* Picture4 = nullptr;   // Part IV
    QPushButton* picInfo = nullptr;

public Q_SLOTS:
    void txtCorrected_Click();
    void picInfo_Click();

protected:
    bool transmittalShown() const override;
    // The title's edits and the unsaved-data question: a member's name is shown.
    bool editsAreShown() const override;
    bool keyTyped(QWidget* box, QChar typed) override;
    TypingStep typingStep(QLineEdit* box, const BoxTyping& at, QStringView character) const override;
    void boxClicked(QWidget* box) override;
    bool leftBox(QLineEdit* box) override;
    void beforePrint() override {}

private:
    void buildPartOne(QWidget* page);
    void buildPartTwo(QWidget* page);
    void buildPartThree(QWidget* page);
    void buildPartFour(QWidget* page);
    void apply(const BoxChanges& changes);
    void apply(const PanelStep& step);
    void EnablePart2(bool enable);
    void EnablePart3(bool enable);
    void EnablePart4(bool enable);
    // Loads the payer's work row into the bound boxes, runs the display step and marks
    // the screen unchanged.
    void LoadRecord1094C();
    void ShowLoaded1094C();
    std::optional<qint64> payerKey() const;

    QString m_payerName;
    Part3Verdicts m_part3;
    std::array<bool, kMemberLines> m_part4{};
    bool m_bPart3 = false;
    bool m_bPart4 = false;
    bool m_invalidEin = false;
};
