#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 3922": the entry screen of Form 3922, Transfer of Stock Acquired Through an
// Employee Stock Purchase Plan under Section 423(c), laid out like the paper form beside
// the return navigator. The shared entry screen makes its boxes from the 3922 box table
// and runs them; this class places them and keeps the screen's member names (Clear3922
// is the full clear, Clear22 the return's boxes, ...).
class frm3922 : public EntryScreenWidget {
    Q_OBJECT
public:
    frm3922(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm3922() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update3922() { return updateReturn(); }
    // The clears: everything; the return's own boxes; employee and return; the boxes of
    // a further return of the same employee.
    void Clear3922() { FullClear(); }
    void Clear22() { ReturnClear(); }
    void Clear3922Emp() { RecipientClear(); }
    void Clear3922Tax() { TaxClear(); }
    void Tax3922Count() {}
    void HideAmount() {}
    void ShowAmount() {}
    // Remembers the TIN the return on the screen is stored under (CurSSN).
    void SetSSN3922(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj3922() { BindRecord(); }
    // The three dates were loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the employee's returns (cboAmount, hidden).
    void DisplayAmount() { showTransactionLines(); }
    // The corporation block, and the corporation and employee blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert3922() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted3922() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify3922() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtBox1, *txtBox2, *txtBox3, *txtBox4, *txtBox5, *txtBox6, *txtBox7, *txtBox8;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtTransIndex, *txtCity, *txtSt, *txtZip,
        *txtEE_City, *txtEE_State, *txtEE_Zip, *txt_EE_Address2;

private:
    void buildLayout();
};
