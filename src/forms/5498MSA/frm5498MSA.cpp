/*
 * Builds the Form 5498-SA entry screen on the shared EntryScreenWidget. The constructor binds the
 * named members to the shared screen's boxes, has FormPlaces lay the screen out from the form's
 * face, sets the title and runs Form_Load last.
 */
#include "frm5498MSA.h"

#include <QLineEdit>

#include "Boxes5498MSA.h"
#include "FormPlaces.h"

frm5498MSA::frm5498MSA(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form5498MSA(), parent)
{
    // Must match names below entry by entry: position 17 holds txtMSA in both. A box added to one
    // list alone shifts the later members onto wrong boxes or leaves one unset.
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txt_EE_Address, &txt_EE_CSZ,
        &txtAcct, &txtMSA, &txt2000, &txt2001, &txtRollover, &txtMarket, &txtHSA, &txtArcher, &txtChoice,
        &txtDesc1, &txtDesc2, &txtCompanyID, &txtPersID, &lblIDClient, &txtIndex, &txtCity, &txtSt, &txtZip,
        &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtMSA", "txt2000", "txt2001", "txtRollover", "txtMarket", "txtHSA", "txtArcher",
        "txtChoice", "txtDesc1", "txtDesc2", "txtCompanyID", "txtPersID", "lblIDClient", "txtIndex", "txtCity",
        "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 5498-SA --- This software does not support E-File for this form type."));
    Form_Load();
}

frm5498MSA::~frm5498MSA() = default;

void frm5498MSA::ClearAccountTypeMarks()
{
    // Uses the bound pointers, so it may run only after the constructor's loop has set them.
    for (QLineEdit* mark : {txtHSA, txtArcher, txtChoice})
        mark->clear();
}
