#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 5498-SA": the entry screen of Form 5498-SA, HSA, Archer MSA or Medicare
// Advantage MSA Information, beside the return navigator. The shared entry screen makes
// its boxes from the 5498-SA box table, runs them and lays them out at the paper form's
// twips (its face); this class keeps the screen's member names (Clear5498MSA is the full
// clear, Clear54MSA the return's boxes, ...). The TIN kind box is the user's to tick:
// a click only toggles it, and the check before saving reads it.
class frm5498MSA : public EntryScreenWidget {
    Q_OBJECT
public:
    frm5498MSA(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm5498MSA() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update5498MSA() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; recipient and return.
    void Clear5498MSA() { FullClear(); }
    void Clear54MSA() { ReturnClear(); }
    void Clear5498MSAEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under (strSSN).
    void SetSSN5498MSA(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj5498MSA() { BindRecord(); }
    // The payer block, and the payer and recipient blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert5498MSA() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted5498MSA() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify5498MSA() { return verifyReturn(); }
    // Empties the three Box 6 account-type marks.
    void ClearAccountTypeMarks();

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txt_EE_Address, *txt_EE_CSZ,
        *txtAcct;
    QLineEdit *txtMSA, *txt2000, *txt2001, *txtRollover, *txtMarket, *txtHSA, *txtArcher, *txtChoice;
    // The two description lines, carried through loading and saving but never shown.
    QLineEdit *txtDesc1, *txtDesc2;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtIndex, *txtCity, *txtSt, *txtZip, *txtEE_City,
        *txtEE_State, *txtEE_Zip, *txt_EE_Address2;
};
