#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1099-CAP": the entry screen of Form 1099-CAP, Changes in Corporate Control
// and Capital Structure, beside the return navigator. The corporation is the payer, the
// shareholder the recipient. The shared entry screen makes its boxes from the 1099-CAP box
// table, runs them and lays them out at the paper form's twips (its face); this class keeps
// the screen's member names (Clear1099CAP is the full clear, SetLineObj1099CAP the record
// binder, ...).
class frm1099CAP : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099CAP(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099CAP() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099CAP() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; shareholder and return.
    void Clear1099CAP() { FullClear(); }
    void Clear99CAP() { ReturnClear(); }
    void Clear1099CAPEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099CAP(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names (box 1 with the rest).
    void SetLineObj1099CAP() { BindRecord(); }
    // The corporation block, and the corporation and shareholder blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099CAP() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Box 1 was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the shareholder's returns (cboAmount, hidden on this screen).
    void Display1099CAPCount() { showTransactionLines(); }
    void Tax1099CAPCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099CAP() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099CAP() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txt_EE_Address, *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtDate, *txtAggregate, *txtShares, *txtClasses, *txtDesc1, *txtDesc2, *txtLoss;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;

protected:
    void afterBoxLeft(const QString& box) override;
};
