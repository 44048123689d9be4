#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QComboBox;
class QLineEdit;

// "Tax Form W-2G": the entry screen of Form W-2G, Certain Gambling Winnings, laid out
// like the paper form beside the return navigator. The shared entry screen makes its
// boxes from the W-2G box table and runs them; this class places them, keeps the
// wager list's chosen text in txtTYPE and keeps the screen's member names (ClearW2G is
// the full clear, Clear2G the return's boxes, ClearW2GEmp the winner and return).
class frmW2G : public EntryScreenWidget {
    Q_OBJECT
public:
    frmW2G(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frmW2G() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool UpdateW2G() { return updateReturn(); }
    void ClearW2G() { FullClear(); }
    void Clear2G() { ReturnClear(); }
    void ClearW2GEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under (strSSN).
    void SetSSNW2G(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObjW2G() { BindRecord(); }
    // The date won was loaded with the return; the load counts as no edit.
    // Box 2 shows the loaded date won only when it reads as a date.
    void DisplayDate() override;
    // Refills the list of the winner's returns with a Box 1 (cboAmount, hidden).
    void DisplayW2GCount() { showTransactionLines(); }
    void TaxW2GCount() {}
    void HideAmount() override {}
    void ShowAmount() {}
    // The payer block, and the payer and winner blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    // Box 13 from the payer's state ID numbers: the winner's state, or the payer's when
    // the winner has none.
    void SetStateID();
    void InsertW2G() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEdittedW2G() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool VerifyW2G() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtCorrected, *txtFullName, *txtPayer2, *txtAddress, *txtAddress2, *txtState_Zip, *txtFed_ID, *txtPhone;
    QLineEdit *txtWinnerID, *txtWinnerFirst, *txtMI, *txtWinnerLast, *txtWinnerAddress, *txtWinnerState_Zip;
    QLineEdit *txtAmt, *txtDate, *txtFed_Tax, *txtTransaction, *txtRace, *txtIdentical, *txtCashier, *txtWindow,
        *txtFirstID, *txtSecondID, *txtState, *txtStateID, *txtStateIncome, *txtStateTax, *txtLocalIncome,
        *txtLocalTax, *txtLocalName;
    QComboBox* cboWagerCode;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtTransIndex, *txtTYPE, *txtCity, *txtSt,
        *txtZip, *txtEE_City, *txtEE_State, *txtEE_Zip, *txtWinnerAddress2;

protected:
    void afterBoxClicked(const QString& box) override;
    // Leaving box 13's state code with a code puts the payer's state ID number for it,
    // when there is one, into the ID part.
    void afterBoxLeft(const QString& box) override;
    void afterLoad() override;

private:
    void buildLayout();
    void copyWagerText();
    // The payer's state ID number for the state puts the state and the number into box
    // 13; a state the payer has no number for leaves box 13 as it is.
    void fillBox13(const QString& state);
};
