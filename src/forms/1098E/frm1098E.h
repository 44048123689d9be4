#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1098-E": the entry screen of Form 1098-E, Student Loan Interest Statement,
// laid out like the paper form beside the return navigator. The lender is the payer, the
// borrower the recipient. The shared entry screen makes its boxes from the 1098-E box
// table, runs them and lays them out at the paper form's twips (its face); this class keeps
// the screen's member names (Clear1098E is the full clear, Clear98E the return's boxes, ...).
class frm1098E : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1098E(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1098E() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1098E() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; borrower and return.
    void Clear1098E() { FullClear(); }
    void Clear98E() { ReturnClear(); }
    void Clear1098EEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1098E(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1098E() { BindRecord(); }
    // The lender block, and the lender and borrower blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1098E() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the list of the borrower's returns (cboAmount, hidden on this screen).
    void Display1098ECount() { showTransactionLines(); }
    void Tax1098ECount() {}
    void HideAmount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1098E() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1098E() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txt_EE_Address, *txt_EE_CSZ,
        *txtAcct;
    QLineEdit *txtInterest, *txtFee;
    // The two dark red blocks of the paper layout: above the title, and under Box 1.
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

protected:
    // A loaded or saved return whose borrower TIN has the EIN's form is told the TIN
    // should be an SSN.
    void afterFormat() override;
};
