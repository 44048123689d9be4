#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-S": the entry screen of Form 1099-S, Proceeds From Real Estate
// Transactions, laid out like the paper form beside the return navigator. The filer is
// the payer, the transferor the recipient. The shared entry screen makes its boxes from
// the 1099-S box table and runs them; this class places them, adds the tax clear and
// keeps the screen's member names (Clear1099S is the full clear, ...).
class frm1099S : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099S(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099S() override;

    // --- the screen's public members ---
    // Refills the list of the transferor's dated returns (cboAmount, hidden).
    void DisplayAmount() { showTransactionLines(); }
    // Writes the return: true once its row has been stored.
    bool Update1099S() { return updateReturn(); }
    // The clears: everything; the return's own boxes; transferor and return; and the
    // return's boxes with the account number, for another return of the same transferor.
    void Clear1099S() { FullClear(); }
    void Clear99S() { ReturnClear(); }
    void Clear1099SEmp() { RecipientClear(); }
    void Clear1099STax()
    {
        TaxClear();
        Tax1099SCount();
    }
    void Tax1099SCount() {}
    void ShowAmount() {}
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099S(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names (Box 1 with the rest).
    void SetLineObj1099S() { BindRecord(); }
    // Box 1 was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // The filer block, and the filer and transferor blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099S() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099S() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099S() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtDate, *txtProceeds, *txtNote1, *txtNote2, *txtNote3, *txtNote4, *txtConsiderations,
        *txtRealEstate;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

private:
    void buildLayout();
};
