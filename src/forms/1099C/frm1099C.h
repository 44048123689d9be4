#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QComboBox;
class QLabel;
class QLineEdit;

// "Tax Form 1099-C": the entry screen of Form 1099-C, Cancellation of Debt, laid out like
// the paper form beside the return navigator. The creditor is the payer, the debtor the
// recipient. The shared entry screen makes its boxes from the 1099-C box table and runs
// them; this class places them, shows the name of the chosen event code, warns of an
// interest above the debt and keeps the screen's member names.
class frm1099C : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099C(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099C() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099C() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; debtor and return.
    void Clear1099C() { FullClear(); }
    void Clear99C() { ReturnClear(); }
    void Clear1099CEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099C(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names (box 1 with the rest).
    void SetLineObj1099C() { BindRecord(); }
    // The creditor block, and the creditor and debtor blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099C() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Box 1 was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the debtor's returns (cboAmount).
    void Display1099CCount() { showTransactionLines(); }
    void Tax1099CCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099C() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099C() { return verifyReturn(); }
    // Shows the name of the code in cboCode beside it; hidden for no code or a code the
    // table does not know.
    void ShowCodeName();

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ;
    QLineEdit *txtDate, *txtDebt, *txtInterest, *txtDesc1, *txtDesc2, *txtYesChk, *txtNoChk, *txtMarket, *txtAcct;
    QComboBox* cboCode;
    QLineEdit* txtCodeName;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

protected:
    void afterBoxLeft(const QString& box) override;
    void afterClear(ClearDepth depth) override;
    void afterLoad() override;

private:
    void buildLayout();
    // Gives the code's name box the width of the longest name of the codes listed.
    void fitCodeNames();
};
