#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-R": the 1099-R entry screen, laid out at the paper form's twips, beside
// the return navigator. The shared entry screen makes its boxes from the 1099-R box table
// and runs them; this class keeps the screen's member names (Clear1099R is the full clear,
// SetLineObj1099R the record binder, ...) and adds what is the 1099-R's own: the leave
// rules of boxes 9a and 11, the SSN/FID switch and SetStateID.
class frm1099R : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099R(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099R() override;

    // --- the screen's public members ---
    // Writes the return (Update1099R): true once its row has been stored.
    bool Update1099R() { return updateReturn(); }
    // The three clears: everything; recipient and return; the return's own boxes.
    void Clear1099R() { FullClear(); }
    void Clear99R() { ReturnClear(); }
    void Clear1099REmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099R(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099R() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    // Line 1's state and number from the payer's StateID row of the recipient's state
    // (the payer's when the recipient has none).
    void SetStateID();
    void Insert1099R() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, never shown).
    void Display1099RCount() { showTransactionLines(); }
    void Tax1099RCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099R() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099R() { return verifyReturn(); }
    // The TIN remembered by SetSSN1099R (strSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtGrossDist, *txt2a, *txt2b_1, *txt2b_2, *txt3, *txtFedTax, *txt5, *txt6, *txt7, *txtIRA, *txt8,
        *txt8Percent, *txt9aPercent, *txt9b, *txtBlank2, *txtBlank1, *txtDate;
    QLineEdit *txt10_1, *txtState_1, *txtStateLn_1, *txt12_1, *txt10_2, *txtState_2, *txtStateLn_2, *txt12_2;
    QLineEdit *txt13_1, *txt14_1, *txt15_1, *txt13_2, *txt14_2, *txt15_2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    QLabel* lblEfileMsg;

public Q_SLOTS:
    // Shows the recipient TIN as an SSN (ticked) or an EIN; "APPLIED FOR" stays.
    void chkSSN_Click();

protected:
    void afterBoxLeft(const QString& box) override;
};
