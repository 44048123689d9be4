#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-A": the entry screen of Form 1099-A, Acquisition or Abandonment of
// Secured Property, laid out like the paper form beside the return navigator. The lender
// is the payer, the borrower the recipient. The shared entry screen makes its boxes from
// the 1099-A box table and runs them; this class places them and keeps the screen's
// member names (Clear1099A is the full clear, SetLineObj1099A the record binder, ...).
class frm1099A : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099A(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099A() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099A() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; borrower and return.
    void Clear1099A() { FullClear(); }
    void Clear99A() { ReturnClear(); }
    void Clear1099AEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099A(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names (box 1 with the rest).
    void SetLineObj1099A() { BindRecord(); }
    // The lender block, and the lender and borrower blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099A() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Box 1 was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the borrower's returns (cboAmount, hidden on this screen).
    void Display1099ACount() { showTransactionLines(); }
    void Tax1099ACount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099A() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099A() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ;
    QLineEdit *txtDate, *txtBalance, *txtMarket, *txtYesChk, *txtNoChk, *txtDesc1, *txtDesc2, *txtDesc3, *txtAcct;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

private:
    void buildLayout();
};
