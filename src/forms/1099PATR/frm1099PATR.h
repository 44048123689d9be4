#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-PATR": the entry screen of Form 1099-PATR, Taxable Distributions Received
// From Cooperatives, laid out like the paper form beside the return navigator. The shared
// entry screen makes its boxes from the 1099-PATR box table and runs them; this class
// places them and keeps the screen's member names (Clear1099PATR is the full clear, ...).
class frm1099PATR : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099PATR(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099PATR() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099PATR() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099PATR() { FullClear(); }
    void Clear99PATR() { ReturnClear(); }
    void Clear1099PATREmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099PATR(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099PATR() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099PATR() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the list of the recipient's returns (cboAmount, hidden on this screen).
    void Display1099PATRCount() { showTransactionLines(); }
    void Tax1099PATRCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099PATR() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099PATR() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtTIN;
    QLineEdit *txtPatDividends, *txtNonDist, *txtPreunit, *txtFedTax, *txtRedemption, *txtBlank6, *txtInvestment,
        *txtWorkCred, *txtPatron, *txtBlank, *txtBox10;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtTransIndex;
    // The two shaded cells of the paper form.
    QLineEdit *Label5, *Label7;

private:
    void buildLayout();
};
