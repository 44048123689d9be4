#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1099-G": the entry screen of Form 1099-G, Certain Government Payments, laid
// out like the paper form beside the return navigator. The shared entry screen makes its
// boxes from the 1099-G box table and runs them; this class places them, keeps the
// screen's member names (Clear1099G is the full clear, SetLineObj1099G the record
// binder, ...) and adds what is the 1099-G's own: the box 3 year.
class frm1099G : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1099G(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1099G() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1099G() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear1099G() { FullClear(); }
    void Clear99G() { ReturnClear(); }
    void Clear1099GEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1099G(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1099G() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1099G() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1099G() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1099G() { return verifyReturn(); }
    // The TIN remembered by SetSSN1099G (strSSN).
    const QString& currentSsn() const { return currentTin(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txtName2, *txt_EE_Address,
        *txt_EE_CSZ, *txtAcct;
    QLineEdit *txtUnemployment, *txtLocalTax, *txtBox2, *txtFedTax, *txtATAA, *txtGrants, *txtAgriculture,
        *txtChkBox, *txtMarket;
    QLineEdit *txtState, *txtStateID, *txtStateTax, *txtState2, *txtStateID2, *txtStateTax2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex;

protected:
    void afterBoxLeft(const QString& box) override;
    void afterFormat() override;

private:
    void buildLayout();
};
