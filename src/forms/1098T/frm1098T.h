#pragma once

#include <QString>

#include "EntryScreenWidget.h"

class QLineEdit;

// "Tax Form 1098-T": the entry screen of Form 1098-T, Tuition Statement, beside the return
// navigator. The filer is the payer, the student the recipient. The shared entry screen
// makes its boxes from the 1098-T box table, runs them and lays them out at the paper
// form's twips (its face); this class keeps the screen's member names (Clear1098T is the
// full clear, Clear98T the return's boxes, ...).
class frm1098T : public EntryScreenWidget {
    Q_OBJECT
public:
    frm1098T(DBObj& db, Prompter& prompter, QWidget* parent = nullptr);
    ~frm1098T() override;

    // --- the screen's public members ---
    // Writes the return: true once its row has been stored.
    bool Update1098T() { return updateReturn(); }
    // The three clears: everything; the return's own boxes; student and return.
    void Clear1098T() { FullClear(); }
    void Clear98T() { ReturnClear(); }
    void Clear1098TEmp() { RecipientClear(); }
    // Remembers the TIN the return on the screen is stored under.
    void SetSSN1098T(const QString& strSSNIn) { SetTin(strSSNIn); }
    // Shows the saved return the navigator names.
    void SetLineObj1098T() { BindRecord(); }
    // The filer block, and the filer and student blocks, from TempInfo.
    void SetCompInfo() { LoadPayer(); }
    void SetInfo() { LoadRecipient(); }
    void Insert1098T() { insertFirstReturn(); }
    void SaveNewEmp() { saveNewReturn(); }
    // Asks about unsaved data; true when the user stays to save.
    bool DataEditted1098T() { return askAboutUnsavedData(); }
    // The checks before saving; false after the first failure's message.
    bool Verify1098T() { return verifyReturn(); }

    // The boxes, made by the shared screen from the box table.
    QLineEdit *txtVoid, *txtCorrected;
    QLineEdit *txtPayer, *txtPayer2, *txtAddress1, *txtAddress2, *txt_E_CSZ, *txt_E_Phone, *txtFedID;
    QLineEdit *txt_EE_SSN, *txt_EE_FName, *txtMI, *txt_EE_LName, *txtSuffix, *txt_EE_Address, *txt_EE_CSZ,
        *txtAcct;
    QLineEdit *txtTuition, *txtRelatedPay, *txtMethod, *txtBox3, *txtGrants, *txtBox5, *txtBox6, *txtDesc1,
        *txtDesc2, *txtBox7;
    // The service provider, carried through loading and saving but never shown.
    QLineEdit* txtProvider;
    // Hidden keys and work boxes.
    QLineEdit *txtCompanyID, *txtPersID, *lblIDClient, *txtCity, *txtSt, *txtZip, *txtEE_City, *txtEE_State,
        *txtEE_Zip, *txt_EE_Address2, *txtIndex, *txtTransIndex;
};
