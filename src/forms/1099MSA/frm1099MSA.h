#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QComboBox;
class QLineEdit;

// "Tax Form 1099-SA": the entry screen of Form 1099-SA, Distributions From an HSA, Archer
// MSA, or Medicare Advantage MSA (form key 1099MSA), laid out like the paper form beside
// the return navigator. The shared entry screen makes its boxes from the 1099-SA box
// table and runs them; this class places them, keeps the screen's member names
// (Clear1099MSA is the full clear, SetLineObj1099MSA the record binder, ...) and adds
// what is the 1099-SA's own: the hidden copy of the box 3 code.
class frm1099MSA : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099MSA(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099MSA() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099MSA() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099MSA() { FullClear(); }
    void Clear99MSA() { ReturnClear(); }
    void Clear1099MSAEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099MSA(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099MSA() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099MSA() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the list of the recipient's returns (cboAmount, hidden on this screen).
    void Display1099MSACount() { showTransactionLines(); }
    void Tax1099MSACount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099MSA() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099MSA() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtDistribution, *txtExcess, *txtFMV, *txtHSA, *txtArcher, *txtChoice;
    QComboBox* cboCode;
    // Hidden keys and work boxes; txtCode holds the code last picked in cboCode.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex, *txtCode;

    // The payer, and the payer and recipient, from the hand-over; each ends by copying
    // the code shown into txtCode, as the load of a saved return does.
    void LoadPayer() override;
    void LoadRecipient() override;

protected:
    void afterBoxClicked(const QString& box) override;
    void afterLoad() override;

private:
    void buildLayout();
    // Copies the code shown in cboCode into txtCode; true when that changed txtCode.
    bool copyCode();
};
