#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 3921": the entry screen of Form 3921, Exercise of an Incentive Stock Option
// under Section 422(b), beside the return navigator. The shared entry screen makes its
// boxes from the 3921 box table, runs them and lays them out at the paper form's twips (its
// face); this class keeps the screen's member names (Clear3921 is the full clear, Clear21
// the return's boxes, ...).
class frm3921 : public EntryScreenWidget {
    Q_OBJECT
public:
    frm3921(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm3921() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update3921() { return updateReturn(); }
    // The clears: everything; the return's own boxes; employee and return; the boxes of
    // the return the navigator's new-return question empties.
    void Clear3921() { FullClear(); }
    void Clear21() { ReturnClear(); }
    void Clear3921Emp() { RecipientClear(); }
    void Clear3921Tax() { TaxClear(); }
    // Remembers the TIN the return on the screen is stored under (strSSN).
    void SetSSN3921(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj3921() { BindRecord(); }
    // The two dates were loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the employee's returns with a Box 1 date (cboAmount, hidden).
    void DisplayAmount() { showTransactionLines(); }
    void Tax3921Count() {}
    void HideAmount() {}
    void ShowAmount() {}
    // The transferor block, and the transferor and employee blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert3921() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted3921() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify3921() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtDate, *txtDateExercised, *txtSharePrice, *txtFMV, *txtShares, *txtNote1, *txtNote2, *txtNote3,
        *txtNote4;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtTransIndex, *txtCity, *txtSt, *txtZip,
        *txtEE_City, *txtEE_State, *txtEE_Zip, *txt_EE_Address2;
};
