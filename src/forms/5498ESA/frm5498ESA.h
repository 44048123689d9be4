#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 5498-ESA": the entry screen of Form 5498-ESA, Coverdell ESA Contribution
// Information, laid out like the paper form beside the return navigator. The shared
// entry screen makes its boxes from the 5498-ESA box table and runs them; this class
// places them and keeps the screen's member names (Clear5498ESA is the full clear,
// Clear54ESA the return's boxes, ...).
class frm5498ESA : public EntryScreenWidget {
    Q_OBJECT
public:
    frm5498ESA(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm5498ESA() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update5498ESA() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear5498ESA() { FullClear(); }
    void Clear54ESA() { ReturnClear(); }
    void Clear5498ESAEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under (strCurrentSSN).
    void SetSSN5498ESA(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj5498ESA() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert5498ESA() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted5498ESA() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify5498ESA() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txt_EE_Address, *txt_EE_CSZ,
        *txtAcct;
    QLineEdit *txtESA, *txtRollover;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtCity, *txtSt, *txtZip, *txtEE_City,
        *txtEE_State, *txtEE_Zip, *txt_EE_Address2;

private:
    void buildLayout();
};
