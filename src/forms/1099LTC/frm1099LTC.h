#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1099-LTC": the entry screen of Form 1099-LTC, Long-Term Care and Accelerated
// Death Benefits, laid out like the paper form beside the return navigator. The insurer
// is the payer, the policyholder the recipient; the insured's block is the return's own.
// The shared entry screen makes its boxes from the 1099-LTC box table and runs them;
// this class places them and keeps the screen's member names (Clear1099LTC is the full
// clear, SetLineObj1099LTC the record binder, ...).
class frm1099LTC : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099LTC(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099LTC() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099LTC() { return updateReturn(); }
    // The three clears: everything; the return's own boxes (the insured's among them);
    // policyholder and return.
    void Clear1099LTC() { FullClear(); }
    void Clear99LTC() { ReturnClear(); }
    void Clear1099LTCEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099LTC(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names (the date certified with the rest).
    void SetLineObj1099LTC() { BindRecord(); }
    // The payer block, and the payer and policyholder blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099LTC() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // The date certified was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the policyholder's returns (cboAmount, hidden on this screen).
    void Display1099LTCCount() { showTransactionLines(); }
    void Tax1099LTCCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099LTC() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099LTC() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtLTCBenefit, *txtDeath, *txtDiem, *txtReimbursed;
    QLineEdit *txtINS_SSN, *txtINS_Name, *txtINS_Name2, *txtINS_Address, *txtINS_City;
    QLineEdit *txtContract, *txtChronical, *txtTerminal, *txtDate;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

private:
    void buildLayout();
};
