#pragma once

#include <QString>

#include <memory>

#include "CoverageParts1095B.h"
#include "HealthScreen.h"

class BoxSteps1095B;
class CodeListBox;
class QLineEdit;

// "Tax Form 1095-B": the Form 1095-B entry screen beside the return navigator, on three
// tabs: Parts I to III (the policy holder with line 8, the employer, the issuer), Part IV
// (covered lines 23-28) and its continuation (lines 29-40). The rules live in the 1095-B
// record module, its checks and hand-overs and the grid rules (src/aca); the screen
// reads its boxes into a ReturnValues, calls them and shows what they answer.
class frm1095B : public HealthScreen, public CoverageParts1095B {
    Q_OBJECT
public:
    frm1095B(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1095B() override;

    // --- EntryScreen ---
    QString FormKey() const override { return QStringLiteral("1095B"); }
    void FullClear() override { Clear1095Bform(); }
    void BindRecord() override;
    bool Update() override { return Update1095B(); }
    bool Verify() override { return Verify1095B(); }
    // --- ReturnEntryScreen ---
    void RecipientClear() override { Clear1095Bholder(); }
    void ReturnClear() override { Clear1095B_Part234(); }
    void SetTin(const QString& tin) override { SetSSN1095B(tin); }
    void LoadPayer() override { PopulatePayerInPartIII(); }
    void LoadRecipient() override { SetInfo(); }
    bool Insert() override { return Insert1095B(); }
    bool SaveNew() override { return SaveNewEmp(); }
    bool DataEdited() override { return DataEditted1095B(); }
    void TaxCount() override { Tax1095bCount(); }
    QString PayerBoxText() const override;
    // --- CoverageParts1095B ---
    void PopulatePayerInPartIII() override;
    void ClearEmployerPart() override { Clear1095B_Part2(); }
    void ClearIssuerPart() override { Clear1095B_Part3(); }

    // --- the screen's members ---
    void SetSSN1095B(const QString& strSSNIn) { m_selectedSsn = strSSNIn; }
    // The saved return the navigator names: the [1095B] row, then the [1095B2] row and
    // the tidy-up. A return the navigator names but the file lacks empties the screen.
    void SetLineObj1095B();
    void SetLineObj1095B2();
    // The policy holder of a new return from the hand-over table, and line 23.
    void SetInfo();
    // The first return of a holder on file; false when nothing was stored.
    bool Insert1095B();
    // A new return (and its holder when not on file); false when nothing was stored.
    bool SaveNewEmp();
    // The clears: everything; the holder's return (issuer and payer key kept); Parts II
    // to IV; one part each.
    void Clear1095Bform();
    void Clear1095Bholder();
    void Clear1095B_Part234();
    void Clear1095B_Part1();
    void Clear1095B_Part2();
    void Clear1095B_Part3();
    void Clear1095B_Part4();
    void EnablePartII(bool enabled);
    // Members of the family this screen keeps empty.
    void Display1095bCount() {}
    void Tax1095bCount() {}
    void ShowCoveredList() {}
    void HideCoveredList() {}
    // Writes the return; true once stored. On a failure the user is told, nothing was
    // stored and the edits stay unsaved.
    bool Update1095B();
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1095B();
    // The checks before saving; false after the first failure's messages.
    bool Verify1095B();

    QTabWidget* tab1095B = nullptr;
    CodeListBox* cboCode = nullptr;
    QLineEdit *txt_FName = nullptr, *txt_LName = nullptr, *txt_DOB = nullptr, *txtSHOP = nullptr,
              *txtCompName = nullptr, *txtCompEIN = nullptr, *txtIssuerName = nullptr, *txtIssuerPostal = nullptr;

public Q_SLOTS:
    void Form_Load();
    void cboCode_Click();
    void txtVoid_Click();
    void txtCorrected_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool askUnsaved() override { return DataEditted1095B(); }
    ReturnValues emptyValues() const override;
    void lineMade(const QString& name, QLineEdit* line) override;

private:
    // The second half of SetInfo: the holder from the hand-over row and PERSON, then the tidy-up.
    void LoadHolderFromTempInfo1095B(qint64 payerKey, qint64 persId);
    friend class BoxSteps1095B;
    friend class ScreenLayout1095B;

    // The dirty mark: a change counts while the holder's SSN or date of birth holds text.
    void changed();
    // NormalizeScreen1095B: Part III from the filer when the issuer is empty, then the
    // shown texts tidied.
    void NormalizeScreen1095B();
    void clearBoxes(const QStringList& names);

    std::unique_ptr<BoxSteps1095B> m_steps;
};
