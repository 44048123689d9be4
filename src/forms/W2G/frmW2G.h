#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QComboBox;
class QLineEdit;

// "Tax Form W-2G": the entry screen of Form W-2G, Certain Gambling Winnings, laid out
// like the paper form beside the return navigator. The shared entry screen makes its
// boxes from the W-2G box table and runs them; this class places them and keeps the
// screen's member names (ClearW2G is the full clear, Clear2G the return's boxes, ...).
class frmW2G : public EntryScreenWidget {
    Q_OBJECT
public:
    frmW2G(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frmW2G() override;

    // --- the screen's public members ---
    bool UpdateW2G() { return updateReturn(); }
    void ClearW2G() { FullClear(); }
    void Clear2G() { ReturnClear(); }
    void ClearW2GEmp() { RecipientClear(); }
    void SetSSNW2G(const QString& strSSNIn) { SetTin(strSSNIn); }
    void SetLineObjW2G() { BindRecord(); }
    // The date won was loaded with the return; the load counts as no edit.
    void DisplayDate() override { SetBChange(false); }
    // Refills the list of the winner's returns (cboAmount, hidden).
    void DisplayW2GCount() { showTransactionLines(); }
    void TaxW2GCount() {}
    void HideAmount() {}
    void ShowAmount() {}
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void InsertW2G() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    bool DataEdittedW2G() { return askAboutUnsavedData(); }
    bool VerifyW2G() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit* txtCorrected;
    QLineEdit *txtFullName, *txtPayer2, *txtAddress, *txtAddress2, *txtState_Zip, *txtPhone, *txtFed_ID;
    QLineEdit *txtWinnerFirst, *txtMI, *txtWinnerLast, *txtWinnerAddress, *txtWinnerState_Zip, *txtWinnerID;
    QLineEdit *txtAmt, *txtDate, *txtFed_Tax, *txtTransaction, *txtRace, *txtIdentical, *txtCashier, *txtWindow,
        *txtFirstID, *txtSecondID, *txtState, *txtStateID, *txtStateIncome, *txtStateTax, *txtLocalIncome,
        *txtLocalTax, *txtLocalName;
    QComboBox* cboWagerCode;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtTYPE, *txtWinnerAddress2, *txtCity, *txtSt,
        *txtZip, *txtEE_City, *txtEE_State, *txtEE_Zip;

private:
    void buildLayout();
};
