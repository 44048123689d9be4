#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1098": the entry screen of Form 1098, Mortgage Interest Statement, laid out
// like the paper form beside the return navigator. The lender is the payer, the borrower
// the recipient. The shared entry screen makes its boxes from the 1098 box table and runs
// them; this class places them and keeps the screen's member names (Clear1098 is the
// full clear, ...) and its FormButtons.
class frm1098 : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1098(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1098() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1098() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; borrower and return.
    void Clear1098() { FullClear(); }
    void Clear98() { ReturnClear(); }
    void Clear1098Emp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1098(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1098() { BindRecord(); }
    // The lender block, and the lender and borrower blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1098() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the list of the borrower's returns (cboAmount, hidden on this screen).
    void Display1098Count() { showTransactionLines(); }
    void Tax1098Count() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1098() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1098() { return verifyReturn(); }
    // Enables or disables the screen's Delete, Print, New and Save buttons, in that order.
    void FormButtons(bool enable);

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtInterest, *txtPointPaid, *txtOverPaid, *txtInsurance, *txtDesc1, *txtDesc2;
    // The dark red block near the top of the form, as the paper form prints it: never
    // typed into, never a tab stop.
    QLineEdit* Text1 = nullptr;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    // The recipient's list line, kept through every clear, and an empty index label: both
    // hidden holders nothing on this screen shows.
    QLineEdit* txtNameList;
    QLabel* lblIndex;

private:
    void buildLayout();
};
