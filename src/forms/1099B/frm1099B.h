#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QComboBox;
class QLabel;
class QLineEdit;

// "Tax Form 1099-B": the 1099-B entry screen, laid out like the paper form, beside the
// return navigator. The shared entry screen makes its boxes from the 1099-B box table
// and runs them; this class places them, shows the wording of the Form 8949 code and the
// meaning of the box 1f code, runs the checks of box 1c and box 11 on leaving them, and
// keeps the screen's member names (Clear1099B is the full clear, SetLineObj1099B the
// record binder, ...).
class frm1099B : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099B(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099B() override;

    // --- the screen's public members ---
    // Writes the return (Update1099B): true once its row has been stored.
    bool Update1099B() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099B() { FullClear(); }
    void Clear99B() { ReturnClear(); }
    void Clear1099BEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099B(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099B() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099B() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Refills the transaction list (cboAmount, hidden on this screen).
    void Display1099BCount() { showTransactionLines(); }
    void ShowAmount() {}
    void Tax1099BCount() {}
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099B() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099B() { return verifyReturn(); }
    // The TIN remembered by SetSSN1099B (strCurrentSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The three Form 8949 lines show the wording of the code in cbo8949.
    void Show8949Wording();
    // lbl1F's caption: the meaning of the code in cbo1F; other codes leave it as it is.
    void Show1FMeaning();
    // Empties both boxes of box 6.
    void ClearBox6Pair();
    // The next recipient number of the payer on the screen ("1" for the first).
    QString NewRecipientPersID() const;

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct, *txtTIN2, *txtCUSIP;
    QComboBox* cbo8949;
    QLineEdit *txt8949_1, *txt8949_2, *txt8949_3;
    QLineEdit *txtBox1A, *txtBox1B, *txtBox1C, *txtBox1D, *txtBox1E;
    QComboBox* cbo1F;
    QLineEdit *txtBox1G, *txtBox2_1, *txtBox2_2, *txtBox3, *txtBox4, *txtBox5, *txtBox6_1, *txtBox6_2, *txtBox7,
        *txtBox8, *txtBox9, *txtBox10, *txtBox11, *txtBox13;
    QLineEdit *txtBox14_1, *txtBox15_1, *txtBox16_1, *txtBox14_2, *txtBox15_2, *txtBox16_2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
    // The meaning of the box 1f code, hidden while the list shows the empty entry.
    QLabel* lbl1F;
    QLabel* lblEfileMsg;

protected:
    void afterClear(ClearDepth depth) override;
    void afterBoxLeft(const QString& box) override;
    void afterLoad() override;
    void afterBoxClicked(const QString& box) override;

private:
    void buildLayout();
};
