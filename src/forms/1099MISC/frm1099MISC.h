#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>

#include "EntryScreenWidget.h"
#include "ReturnValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Tax Form 1099-MISC": the 1099-MISC entry screen, laid out like the paper form, beside
// the return navigator. The navigator drives it through the entry-screen contract, whose
// roles map onto the members below (Clear1099MISC is the full clear, SetLineObj1099MISC
// the record binder, ...). The members read the boxes into a ReturnValues, call the
// 1099-MISC record module and show what it answers; every message goes through the
// Prompter, titled "1099-MISC".
class frm1099MISC : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099MISC(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099MISC() override;

    // --- the entry-screen contract ---
    void FullClear() override { Clear1099MISC(); }
    void RecipientClear() override { Clear1099MISCEmp(); }
    void ReturnClear() override { Clear99MISC(); }
    void SetTin(const QString& tin) override { SetSSN1099MISC(tin); }
    void BindRecord() override { SetLineObj1099MISC(); }
    void LoadPayer() override { SetCompInfo(); }
    void LoadRecipient() override { SetInfo(); }
    void Insert() override { Insert1099MISC(); }
    bool Update() override { return Update1099MISC(); }
    bool Verify() override { return Verify1099MISC(); }
    void SaveNew() override { SaveNewEmp(); }
    bool DataEdited() override { return DataEditted1099MISC(); }
    void HideAmount() override {}
    void TaxCount() override { Tax1099MISCCount(); }
    bool TaxCountShown() const override;
    void SetRecordNumberText(const QString& text) override;
    void SetIndexText(const QString& text) override;
    void EnableCorrected() override;

    // --- the screen's public members ---
    // Writes the return (Update1099MISC): true once its row has been stored.
    bool Update1099MISC();
    // The three clears: everything; recipient and return; the return's own boxes.
    void Clear1099MISC();
    void Clear99MISC();
    void Clear1099MISCEmp();
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099MISC(const QString& strSSNIn);
    // Shows the saved return the navigator names.
    void SetLineObj1099MISC();
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo();
    void SetInfo();
    void Insert1099MISC();
    void SaveNewEmp();
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099MISCCount();
    void ShowAmount() {}
    void Tax1099MISCCount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099MISC();
    // The checks before saving; false after the first failure's message, with the
    // focus in its box.
    bool Verify1099MISC();
    // Fills each state line's state number from the payer's StateID row of its state.
    void SetStateID();

    // The screen's values as the record module reads them.
    ReturnValues valuesFromScreen() const;
    // The TIN remembered by SetSSN1099MISC (strCurrentSSN).
    const QString& currentSsn() const { return currentTin(); }

    // Top row.
    QLineEdit* txtVoid;
    QLineEdit* txtCorrected;
    QLabel* lblFormYear;
    // Payer block.
    QLineEdit* txtPayer;
    QLineEdit* txtPayer2;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txt_E_CSZ;
    QLineEdit* txt_E_Phone;
    QLineEdit* txtFedID;
    // Recipient block.
    QLineEdit* txt_EE_SSN;
    QLineEdit* txt_EE_FName;
    QLineEdit* txtMI;
    QLineEdit* txt_EE_LName;
    QLineEdit* txtSuffix;
    QLineEdit* txtName2;
    QLineEdit* txt_EE_Address;
    QLineEdit* txt_EE_CSZ;
    QLineEdit* txtAcct;
    QLineEdit* txtFATCA;
    QLineEdit* txtTIN;
    QLabel* lblSSNMessage;
    // Boxes 1 to 18.
    QLineEdit* txtRent;
    QLineEdit* txtRoyal;
    QLineEdit* txtOther;
    QLineEdit* txtFedTax;
    QLineEdit* txtBoat;
    QLineEdit* txtMedPay;
    QLineEdit* txtCompen;
    QLineEdit* txtSubt;
    QLineEdit* txtSales;
    QLineEdit* txtCrop;
    QLineEdit* txtForeign;
    QLineEdit* txtPossession;
    QLineEdit* txtParachute;
    QLineEdit* txtAttorney;
    QLineEdit* txt409Deferrals;
    QLineEdit* txt409Income;
    QLineEdit* txtStateTx1;
    QLineEdit* txtState1;
    QLineEdit* txtStateID1;
    QLineEdit* txtStateInc1;
    QLineEdit* txtStateTx2;
    QLineEdit* txtState2;
    QLineEdit* txtStateID2;
    QLineEdit* txtStateInc2;
    // Messages, links and the transaction list.
    QLabel* lblTaxCount;
    QLabel* lblSelect;
    QComboBox* cboAmount;
    QLabel* lblEfileMsg;
    QLabel* lblInstruction;
    QLabel* lblAddressMsg;
    QLabel* lblUSaddress;
    // Hidden keys and work boxes.
    QLineEdit* txtCompanyID;
    QLineEdit* txtPersID;
    QLineEdit* lblIDClient;
    QCheckBox* chkSSN;
    QLineEdit* txtCity;
    QLineEdit* txtSt;
    QLineEdit* txtZip;
    QLineEdit* txtEE_City;
    QLineEdit* txtEE_State;
    QLineEdit* txtEE_Zip;
    QLineEdit* txt_EE_Address2;
    QLineEdit* txtIndex;
    QLineEdit* txtTransIndex;

public Q_SLOTS:
    void Form_Load();
    void Form_Activate();
    void cmdCompPrint_Click();
    void lblInstruction_Click();
    void txtVoid_Click();
    void txtCorrected_Click();

protected:
    void boxClicked(QLineEdit* box) override;
    bool amountLeaveSkipped(const QLineEdit* box) const override;
    bool stateCodeLeft(QLineEdit* box) override;
    void stateNumberLeft(QLineEdit* box) override;
    QString addedNoticeText() const override;
    // The notice about a state outside the combined filing program (frmACAmsg, modal).
    virtual void showStateNotice();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    void LoadRecord1099();
    void FormatAmounts();
    void ClearLineObjs();
    QLineEdit* stateNumberBoxOf(const QLineEdit* stateCodeBox) const;
    QLineEdit* stateCodeBoxOf(const QLineEdit* stateNumberBox) const;
    void afterSave(const ReturnValues& values) { afterReturnSave(values); }
    void saveFailed() { returnSaveFailed(); }
};
