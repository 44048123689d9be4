#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1099-OID": the 1099-OID entry screen beside the return navigator. The shared
// entry screen makes its boxes from the 1099-OID box table, runs them and lays them out at
// the paper form's twips (its face); this class keeps the screen's member names
// (Clear1099OID is the full clear, SetLineObj1099OID the record binder, ...).
class frm1099OID : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099OID(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099OID() override;

    // --- the screen's public members ---
    // Writes the return (Update1099OID): true once its row has been stored.
    bool Update1099OID() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099OID() { FullClear(); }
    void Clear99OID() { ReturnClear(); }
    void Clear1099OIDEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099OID(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099OID() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099OID() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099OIDCount() { showTransactionLines(); }
    void Tax1099OIDCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099OID() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099OID() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtFATCA, *txtTIN2;
    QLineEdit *txtDiscount2000, *txtInterest, *txtPenalty, *txtFedTax, *txtMarket, *txtAcquisition, *txtDesc1,
        *txtDesc2, *txtTreasury, *txtExpenses;
    QLineEdit *txtState, *txtStateID, *txtStateTax, *txtState2, *txtStateID2, *txtStateTax2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
};
