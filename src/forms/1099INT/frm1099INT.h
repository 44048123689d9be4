#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1099-INT": the 1099-INT entry screen beside the return navigator. The shared
// entry screen makes its boxes from the 1099-INT box table, runs them and lays them out at
// the paper form's twips (its face); this class adds the box 4 and state tax rules on
// leaving and keeps the screen's member names (Clear1099INT is the full clear,
// SetLineObj1099INT the record binder, ...).
class frm1099INT : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099INT(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099INT() override;

    // --- the screen's public members ---
    // Writes the return (Update1099INT): true once its row has been stored.
    bool Update1099INT() { return updateReturn(); }
    // The three clears: everything; the return's own boxes (the account number too);
    // recipient and return.
    void Clear1099INT() { FullClear(); }
    void Clear99INT() { ReturnClear(); }
    void Clear1099INTEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099INT(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099INT() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099INT() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099INTCount() { showTransactionLines(); }
    void Tax1099INTCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099INT() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099INT() { return verifyReturn(); }
    // Drops the return binder and the hand-over binders.
    void ClearLineObjs() { releaseBindings(); }
    // The amounts shown formatted and the TIN kind set from the recipient TIN.
    void FormatAmounts() { formatAmounts(); }
    // The notice about a second state line.
    void StateInfoMessage1099();
    // The TIN remembered by SetSSN1099INT (strSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtFATCA, *txtTIN, *txtRTN;
    QLineEdit *txtInterest, *txtPenalty, *txtIntBond, *txtFedTax, *txtExpenses, *txtForeign, *txtPossession,
        *txtExempt, *txtPrivateBond, *txtMarket, *txtBond, *txtBondExempt, *txtCUSIP;
    QLineEdit *txtState, *txtStateID, *txtStateTax, *txtState2, *txtStateID2, *txtStateTax2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

protected:
    // Box 4 against box 1; each state tax against its line's state and number.
    void afterBoxLeft(const QString& box) override;
};
