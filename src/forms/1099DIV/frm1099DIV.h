#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLabel;
class QLineEdit;

// "Tax Form 1099-DIV": the 1099-DIV entry screen, laid out like the paper form, beside
// the return navigator. The shared entry screen makes its boxes from the 1099-DIV box
// table and runs them; this class places them, adds the box 4 and box 1b rules on
// leaving and keeps the screen's member names (Clear1099DIV is the full clear,
// SetLineObj1099DIV the record binder, ...).
class frm1099DIV : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099DIV(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099DIV() override;

    // --- the screen's public members ---
    // Writes the return (Update1099DIV): true once its row has been stored.
    bool Update1099DIV() { return updateReturn(); }
    // The three clears: everything; recipient and return; the return's own boxes.
    void Clear1099DIV() { FullClear(); }
    void Clear1099DIVEmp() { RecipientClear(); }
    void Clear99DIV() { ReturnClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099DIV(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099DIV() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099DIV() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099DIVCount() { showTransactionLines(); }
    void Tax1099DIVCount() {}
    void ShowAmount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099DIV() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099DIV() { return verifyReturn(); }
    // The amounts shown formatted and the TIN kind set from the recipient TIN.
    void FormatAmounts() { formatAmounts(); }
    // The notice about a second state line.
    void StateInfoMessage1099();
    // The TIN remembered by SetSSN1099DIV (strSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtFATCA, *txtTIN;
    QLineEdit *txtDividends, *txtQualifiedDiv, *txtTotalGain, *txt1250Gain, *txt1202Gain, *txt28Percent,
        *txtNonDist, *txtFedTax, *txtExpenses, *txtForeign, *txtPossession, *txtLiquidation, *txtNonLiquidation,
        *txtExempt_INT, *txtBond_INT;
    QLineEdit *txtState, *txtStateID, *txtStateTax, *txtState2, *txtStateID2, *txtStateTax2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    // Notes of the screen.
    QLabel* lblEfileMsg;

protected:
    // Box 4 against box 1a, box 1b against box 1a.
    void afterBoxLeft(const QString& box) override;

private:
    void buildLayout();
};
