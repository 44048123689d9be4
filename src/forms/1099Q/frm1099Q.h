#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class CodeListBox;
class QLabel;
class QLineEdit;

// "Tax Form 1099-Q": the 1099-Q entry screen, laid out like the paper form, beside the
// return navigator. The shared entry screen makes its boxes from the 1099-Q box table
// and runs them; this class places them, looks up the name of a chosen distribution
// code and keeps the screen's member names (Clear1099Q is the full clear, ...).
class frm1099Q : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099Q(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099Q() override;

    // --- the screen's public members ---
    // Writes the return (Update1099Q): true once its row has been stored.
    bool Update1099Q() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099Q() { FullClear(); }
    void Clear99Q() { ReturnClear(); }
    void Clear1099QEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under (mKeySSN).
    void SetSSN1099Q(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099Q() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099Q() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099Q() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099Q() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtGross, *txtEarnings, *txtBasis, *txtTrustee, *txtPrivate, *txtState, *txtESA, *txtBeneficiary,
        *txtFMV;
    CodeListBox* cboCode;
    // The name of the chosen code, shown on two lines.
    QLabel* lblDistribution;
    // Hidden keys, work boxes and the holder of the chosen code.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtCode;

public Q_SLOTS:
    // A code chosen from the list (a code typed into it is no choice): with a payer shown
    // it needs a fair market value, then its name is looked up and shown beside it.
    void cboCode_Click();

private:
    void buildLayout();
};
