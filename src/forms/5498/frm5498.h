#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 5498": the entry screen of Form 5498, IRA Contribution Information, laid out
// at the paper form's twips beside the return navigator. The trustee or issuer is the
// payer, the participant the recipient. The shared entry screen makes its boxes from the
// 5498 box table and runs them; this class keeps the screen's member names (Clear5498 is
// the full clear, Clear54 the return's boxes, ...), the leave rules of the year and code
// boxes with their hint labels, and the load of the Box 12a date.
class frm5498 : public EntryScreenWidget {
    Q_OBJECT
public:
    frm5498(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm5498() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update5498() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; participant and return.
    void Clear5498() { FullClear(); }
    void Clear54() { ReturnClear(); }
    void Clear5498Emp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN5498(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj5498() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert5498() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the list of the participant's returns (cboAmount, hidden on this screen).
    void Display5498Amount() { showTransactionLines(); }
    // Count and amount members of the 5498 screen, empty: nothing counts its returns here.
    void Display5498Count() {}
    void Tax5498Count() {}
    void ShowAmount() {}
    // Shows the stored Box 12a of the open return; the screen is unedited afterwards.
    void DisplayDate() override;
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted5498() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify5498() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtIRA, *txtRollover, *txtRoth, *txtRe_Contrib, *txtMarket, *txtInsurance, *chkIRA, *chkSEP,
        *chkSIMPLE, *chkRoth, *txtSEP, *txtSIMPLE, *txtRothIRA, *txtRMD, *txtDate, *txtRMDamount, *txt13a, *txt13b,
        *txt13c, *txt14a, *txt14b, *txt15a, *txt15b;
    // The Roth conversion mark, carried through loading and saving but never shown.
    QLineEdit* chkRothConv;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    // The hints beside Boxes 14b and 15b.
    QLabel *lblBox14b, *lblBox15b;

protected:
    void afterBoxEntered(const QString& box) override;
    void afterBoxLeft(const QString& box) override;
    void afterLoad() override;
};
