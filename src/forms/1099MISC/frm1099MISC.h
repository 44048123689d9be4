#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-MISC": the 1099-MISC entry screen, laid out like the paper form, beside
// the return navigator. The shared entry screen makes its boxes from the 1099-MISC box
// table and runs them; this class places them and keeps the screen's member names
// (Clear1099MISC is the full clear, SetLineObj1099MISC the record binder, ...).
class frm1099MISC : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099MISC(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099MISC() override;

    // --- the screen's public members ---
    // Writes the return (Update1099MISC): true once its row has been stored.
    bool Update1099MISC() { return updateReturn(); }
    // The three clears: everything; recipient and return; the return's own boxes.
    void Clear1099MISC() { FullClear(); }
    void Clear99MISC() { ReturnClear(); }
    void Clear1099MISCEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099MISC(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099MISC() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099MISC() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099MISCCount() { showTransactionLines(); }
    void ShowAmount() {}
    void Tax1099MISCCount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099MISC() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message, with the
    // focus in its box.
    bool Verify1099MISC() { return verifyReturn(); }
    // Fills each state line's state number from the payer's StateID row of its state.
    void SetStateID() { setStateIds(); }
    // The TIN remembered by SetSSN1099MISC (strCurrentSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtFATCA, *txtTIN;
    QLineEdit *txtRent, *txtRoyal, *txtOther, *txtFedTax, *txtBoat, *txtMedPay, *txtCompen, *txtSubt, *txtSales,
        *txtCrop, *txtForeign, *txtPossession, *txtParachute, *txtAttorney, *txt409Deferrals, *txt409Income;
    QLineEdit *txtStateTx1, *txtState1, *txtStateID1, *txtStateInc1;
    QLineEdit *txtStateTx2, *txtState2, *txtStateID2, *txtStateInc2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    // Notes of the screen.
    QLabel* lblEfileMsg;
    QLabel* lblAddressMsg;
    QLabel* lblUSaddress;

private:
    void buildLayout();
};
