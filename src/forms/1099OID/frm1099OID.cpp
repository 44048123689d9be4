/*
 * Builds the 1099-OID entry screen on the shared entry screen. The base constructor is given the
 * form's facts; the body then points the class's box members at the boxes found by name, lays them
 * out, sets the title and loads the form. The members are unset until the loop has run, so
 * anything that uses them belongs after it.
 */
#include "frm1099OID.h"

#include <QLineEdit>

#include "Boxes1099OID.h"
#include "FormPlaces.h"

frm1099OID::frm1099OID(DBObj& db, Prompter& prompter, QWidget* parent)
    : EntryScreenWidget(db, prompter, Form1099OID(), parent)
{
    // These are the addresses of the members, so the loop can write through them. Entry i pairs
    // with entry i of names, and both lists must change together: members[20] is &txtDiscount2000
    // and names[20] is "txtDiscount2000".
    QLineEdit** const members[] = {
        &txtVoid, &txtCorrected, &txtPayer, &txtPayer2, &txtAddress1, &txtAddress2, &txt_E_CSZ, &txt_E_Phone,
        &txtFedID, &txt_EE_SSN, &txt_EE_FName, &txtMI, &txt_EE_LName, &txtSuffix, &txtName2, &txt_EE_Address,
        &txt_EE_CSZ, &txtAcct, &txtFATCA, &txtTIN2, &txtDiscount2000, &txtInterest, &txtPenalty, &txtFedTax,
        &txtMarket, &txtAcquisition, &txtDesc1, &txtDesc2, &txtTreasury, &txtExpenses, &txtState, &txtStateID,
        &txtStateTax, &txtState2, &txtStateID2, &txtStateTax2, &txtCompanyID, &txtPersID, &lblIDClient, &txtCity,
        &txtSt, &txtZip, &txtEE_City, &txtEE_State, &txtEE_Zip, &txt_EE_Address2, &txtIndex, &txtTransIndex};
    const QStringList names = {
        "txtVoid", "txtCorrected", "txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone",
        "txtFedID", "txt_EE_SSN", "txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2", "txt_EE_Address",
        "txt_EE_CSZ", "txtAcct", "txtFATCA", "txtTIN2", "txtDiscount2000", "txtInterest", "txtPenalty", "txtFedTax",
        "txtMarket", "txtAcquisition", "txtDesc1", "txtDesc2", "txtTreasury", "txtExpenses", "txtState", "txtStateID",
        "txtStateTax", "txtState2", "txtStateID2", "txtStateTax2", "txtCompanyID", "txtPersID", "lblIDClient",
        "txtCity", "txtSt", "txtZip", "txtEE_City", "txtEE_State", "txtEE_Zip", "txt_EE_Address2", "txtIndex",
        "txtTransIndex"};
    for (qsizetype i = 0; i < names.size(); ++i)
        *members[i] = box(names.at(i));
    FormPlaces::layOut(*this);
    // The window names the form's missing e-file; the status panel keeps the short title.
    setWindowTitle(QStringLiteral("Tax Form 1099-OID --- This software does not support E-File for this form type."));
    // Kept last, so that whatever loading runs finds the members set and the boxes laid out.
    Form_Load();
}

frm1099OID::~frm1099OID() = default;
